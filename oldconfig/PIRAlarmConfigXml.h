#ifndef OLDCONFIG_PIRALARMCONFIGXML_H
#define OLDCONFIG_PIRALARMCONFIGXML_H

#include "records/AlarmOutAction.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmRecordAction.h"
#include "records/PIRAlarmEvent.h"
#include "records/ScheduleTimeParam.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

#include <string>
#include <vector>

// Reader of the old PIR alarm event file: one PIRAlarmEventConfig node per
// event directly under the root, each with six attributes, its schedule and
// its four action lists, all read strictly. Each event node read is traced
// on standard output. The path is a device path (mapped through firmwarePath).
class PIRAlarmConfigXml : public XmlConfigureTool {
public:
    static const char* const kDefaultPath;

    PIRAlarmConfigXml();

    void setPath(const std::string& p_strPath);
    // 0, or -101 when the file cannot be opened.
    int open(int p_nMode);
    // 0, or -101 when writing the document back fails.
    int close();

    // Appends one record per event node. 0; -513 when the file cannot be
    // opened or an event cannot be read (the events before it stay appended).
    int readPIRAlarmEvent(std::vector<PIRAlarmEvent>& p_vecEvents);
    // Reads the event node at position nLocation into the record; false when
    // an attribute or nested element is missing (the attributes read before
    // stay set).
    bool readEvent(int p_nLocation, PIRAlarmEvent& p_oEvent);

    bool readScheduleTimeParam(const SafePointer<XmlConfigureNode>& p_pParent, ScheduleTimeParam& p_oOut);
    bool readAlarmOutActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmOutAction>& p_vecOut);
    bool readAlarmRecordActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                   std::vector<AlarmRecordAction>& p_vecOut);
    bool readAlarmPTZActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                std::vector<AlarmPTZAction>& p_vecOut);
    bool readAlarmOverlayActionList(const SafePointer<XmlConfigureNode>& p_pParent,
                                    std::vector<AlarmOverlayAction>& p_vecOut);
    static bool isTrue(const std::string& p_strText);

private:
    std::string m_strPath;
};

#endif
