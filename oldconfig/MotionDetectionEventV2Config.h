#ifndef OLDCONFIG_MOTIONDETECTIONEVENTV2CONFIG_H
#define OLDCONFIG_MOTIONDETECTIONEVENTV2CONFIG_H

#include "records/AlarmOutAction.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmRecordAction.h"
#include "records/MotionDetectionEventV2.h"
#include "records/MotionDetectionParamV2.h"
#include "records/ScheduleTimeParam.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

#include <string>
#include <vector>

// Reader of the old motion detection event file: one MotionDetectionEvent
// node per event under the root, each with its detection parameters (the
// grid as base64 text), its schedule and its four action lists, all read
// strictly. The path is a device path (mapped through firmwarePath).
class MotionDetectionEventV2Config : public XmlConfigureTool {
public:
    static const char* const kDefaultPath;

    MotionDetectionEventV2Config();

    void setPath(const std::string& p_strPath);
    // 0, or -301 when the file cannot be opened.
    int open(int p_nFlag);
    // 0, or -302 when writing the document back fails.
    int close();

    // Appends one record per event node. 0; -513 when the file cannot be
    // opened or an event cannot be read (the events before it stay
    // appended); -302 from close.
    int readMotionDetectionEvent(std::vector<MotionDetectionEventV2>& p_vecEvents);
    // Reads the event node at that index; the output is untouched on false.
    bool readEvent(int p_nIndex, MotionDetectionEventV2& p_oEvent);
    bool readMotionDetectionParam(const SafePointer<XmlConfigureNode>& p_pEventNode,
                                  MotionDetectionParamV2& p_oParam);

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
