#ifndef TESTS_OLDCONFIG_EVENTFILE_H
#define TESTS_OLDCONFIG_EVENTFILE_H

#include "tests/support/TempDir.h"

#include <string>

// An old-format configuration file: the declaration and a root "Configure"
// element named p_strRoot around the body.
inline std::string oldFormatFile(const std::string& p_strRoot, const std::string& p_strBody)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n<Configure name=\"" + p_strRoot +
           "\">\n" + p_strBody + "</Configure>\n";
}

// A node: <Configure name="..." attributes>children</Configure>.
inline std::string node(const std::string& p_strName, const std::string& p_strAttributes = "",
                        const std::string& p_strChildren = "")
{
    return "<Configure name=\"" + p_strName + "\"" + (p_strAttributes.empty() ? "" : " " + p_strAttributes) + ">" +
           p_strChildren + "</Configure>\n";
}

inline std::string item(const std::string& p_strAttributes)
{
    return "<ConfigItem " + p_strAttributes + " />";
}

// A complete strict schedule with one week of one time and one segment.
inline std::string scheduleNode()
{
    return node("ScheduleTimeParam", "DeviceId=\"dev\" CameraId=\"1\"",
                node("ScheduleWeekList", "",
                     node("ScheduleWeek", "WeekDay=\"1\"", item("StartTime=\"0\" EndTime=\"3600\""))) +
                    node("ScheduleTimeSegmentList", "", item("BeginTime=\"0\" EndTime=\"86399\"")));
}

// The four action lists, one action each, complete for strict reading.
inline std::string actionNodes()
{
    return node("AlarmOutActionList", "",
                item("DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"1\" EventTypeId=\"2\"")) +
           node("AlarmRecordActionList", "",
                item("DeviceId=\"dev\" CameraId=\"1\" PreRecordTime=\"5\" RecordTime=\"30\" EventTypeId=\"2\" "
                     "IsEnableRecordAudio=\"true\"")) +
           node("AlarmPTZActionList", "",
                item("EventTypeId=\"2\" DeviceId=\"dev\" CameraId=\"1\" ComId=\"1\" PtzId=\"3\" "
                     "PtzOperationCmd=\"AQID\" PtzOperationCmdLen=\"4\"")) +
           node("AlarmOverlayActionList", "",
                node("AlarmOverlayAction", "EventTypeId=\"2\" DeviceId=\"dev\" CameraId=\"1\"",
                     item("OSDType=\"3\" OSDEnableFlag=\"true\" TopX=\"16\" TopY=\"32\" Info=\"MOTION\"")));
}

#endif
