#ifndef OLDCONFIG_ALARMEVENTFILEELEMENTS_H
#define OLDCONFIG_ALARMEVENTFILEELEMENTS_H

#include "records/AlarmOutAction.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmRecordAction.h"
#include "records/ScheduleTimeParam.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

#include <string>
#include <vector>

// The elements that the old alarm event files (motion detection, PIR, disk
// alarm, network alarm) share below an event node, and the rules by which
// their attribute texts become values:
//
//   ScheduleTimeParam (DeviceId, CameraId)
//     ScheduleWeekList / ScheduleWeek (WeekDay) / items (StartTime, EndTime)
//     ScheduleTimeSegmentList / items (BeginTime, EndTime)
//   AlarmRecordActionList / items (DeviceId, CameraId, PreRecordTime, RecordTime, EventTypeId, IsEnableRecordAudio)
//   AlarmOutActionList / items (DeviceId, AlarmOutId, AlarmOutFlag, EventTypeId)
//   AlarmOverlayActionList / AlarmOverlayAction (EventTypeId, DeviceId, CameraId)
//     first item (OSDType, OSDEnableFlag, TopX, TopY, Info)
//   AlarmPTZActionList / items (EventTypeId, DeviceId, CameraId, ComId, PtzId,
//                               PtzOperationCmd (base64), PtzOperationCmdLen (its characters))
//
// Strict reading fails an element on any missing node or value or a byte
// value that does not decode; lenient reading (the action lists of the disk
// and network alarm files) fails only on a missing list node and reads a
// missing number as 0, a missing text as empty, a bad command as none. The
// schedule and the overlay list are read strictly in both. The list
// operations append and never clear; nothing is printed.
class AlarmEventFileElements {
public:
    enum Policy { kStrict, kLenient };

    explicit constexpr AlarmEventFileElements(Policy p_ePolicy) : m_ePolicy(p_ePolicy) {}

    // Replaces the schedule on success; untouched on failure.
    bool readScheduleTimeParam(const SafePointer<XmlConfigureNode>& p_pParent, ScheduleTimeParam& p_oOut) const;
    bool readAlarmRecordActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                   std::vector<AlarmRecordAction>& p_vecOut) const;
    bool readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmOutAction>& p_vecOut) const;
    bool readAlarmOverlayActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                    std::vector<AlarmOverlayAction>& p_vecOut) const;
    bool readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmPTZAction>& p_vecOut) const;

    // Value rules of the old event files.
    // A flag is true for the exact text "true" only.
    static bool isTrue(const std::string& p_strText);
    // strtol base 10, saturated at the 32-bit limits; no digits give 0.
    static int number(const std::string& p_strText);
    // strtod, then into 0 .. 4294967295 (fraction dropped, negative and NaN 0).
    static unsigned int time(const std::string& p_strText);
    // Decodes the first p_nLength characters of a base64 text into p_vecBytes
    // (replaced). A length of 0 or less, or a span without data characters,
    // gives no bytes and true. False, with p_vecBytes untouched, when the
    // length is longer than the text or the span does not decode.
    static bool decodeBytes(const std::string& p_strText, int p_nLength, std::vector<unsigned char>& p_vecBytes);

    // Opens an event file read-only or in the given mode: sets the root name
    // a new file would get, maps the device path through firmwarePath and
    // opens it with the UTF-8 character set.
    static bool openFile(XmlConfigureTool& p_oTool, const char* p_szRootName, const std::string& p_strDevicePath,
                         int p_nMode);

    // The read loop of an event reader: opens its file read-only, reads every
    // node named p_szEventNode through the reader's readEvent into a fresh
    // record and appends it. 0; -513 when the file cannot be opened or an
    // event cannot be read (the events before it stay appended); else what
    // the reader's close returns.
    template <class Reader, class Event>
    static int readEvents(Reader& p_oReader, const char* p_szEventNode, std::vector<Event>& p_vecEvents)
    {
        if (p_oReader.open(XmlConfigureTool::MODE_READ_ONLY) != 0) {
            return -513;
        }
        std::vector<SafePointer<XmlConfigureNode> > vecNodes;
        p_oReader.getConfigNodeList(p_szEventNode, vecNodes);
        const int nCount = static_cast<int>(vecNodes.size());
        for (int i = 0; i < nCount; ++i) {
            Event oEvent;
            if (!p_oReader.readEvent(i, oEvent)) {
                return -513;
            }
            p_vecEvents.push_back(oEvent);
        }
        return p_oReader.close();
    }

private:
    Policy m_ePolicy;
};

#endif
