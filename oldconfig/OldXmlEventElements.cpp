#include "oldconfig/OldXmlEventElements.h"

namespace {

const char kScheduleTimeParam[] = "ScheduleTimeParam";
const char kScheduleWeekList[] = "ScheduleWeekList";
const char kScheduleWeek[] = "ScheduleWeek";
const char kScheduleTimeSegmentList[] = "ScheduleTimeSegmentList";
const char kScheduleTimeSegment[] = "ScheduleTimeSegment";
const char kAlarmOutActionList[] = "AlarmOutActionList";
const char kAlarmOutAction[] = "AlarmOutAction";
const char kAlarmPTZActionList[] = "AlarmPTZActionList";
const char kAlarmPTZAction[] = "AlarmPTZAction";

// A missing attribute reads as 0.
int intOf(const SafePointer<XmlConfigureNode>& p_pNode, const char* p_szName)
{
    int value = 0;
    p_pNode->getProperty(p_szName, value);
    return value;
}

// The child nodes named p_szList / p_szEntry below p_pParent; false when
// either level is missing.
bool collectEntries(const SafePointer<XmlConfigureNode>& p_pParent, const char* p_szList, const char* p_szEntry,
                    std::vector<SafePointer<XmlConfigureNode> >& p_vecEntries)
{
    SafePointer<XmlConfigureNode> list;
    return p_pParent->getConfigNode(p_szList, list) && list->getConfigNodeList(p_szEntry, p_vecEntries);
}

}  // namespace

bool OldXmlEventElements::readScheduleTimeParam(const std::string& p_strDeviceId, int p_nCameraId,
                                                const SafePointer<XmlConfigureNode>& p_pEventNode,
                                                ScheduleTimeParam& p_oScheduleTimeParam)
{
    return readSchedule(p_pEventNode, &p_strDeviceId, p_nCameraId, p_oScheduleTimeParam);
}

bool OldXmlEventElements::readScheduleTimeParam(const SafePointer<XmlConfigureNode>& p_pNode,
                                                ScheduleTimeParam& p_oScheduleTimeParam)
{
    return readSchedule(p_pNode, nullptr, 0, p_oScheduleTimeParam);
}

bool OldXmlEventElements::readSchedule(const SafePointer<XmlConfigureNode>& p_pNode, const std::string* p_pDeviceId,
                                       int p_nCameraId, ScheduleTimeParam& p_oScheduleTimeParam)
{
    if (p_pNode.isNull()) {
        return false;
    }
    SafePointer<XmlConfigureNode> schedule;
    if (!p_pNode->getConfigNode(kScheduleTimeParam, schedule)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > weekNodes;
    if (!collectEntries(schedule, kScheduleWeekList, kScheduleWeek, weekNodes)) {
        return false;
    }

    if (p_pDeviceId != nullptr) {
        p_oScheduleTimeParam.setDeviceId(p_pDeviceId->c_str());
        p_oScheduleTimeParam.setCameraId(p_nCameraId);
    }

    std::vector<ScheduleWeek> weeks;
    readScheduleWeekList(weekNodes, weeks);
    p_oScheduleTimeParam.setScheduleWeekList(weeks);

    std::vector<SafePointer<XmlConfigureNode> > segmentNodes;
    if (collectEntries(schedule, kScheduleTimeSegmentList, kScheduleTimeSegment, segmentNodes)) {
        std::vector<ScheduleTimeSegment> segments;
        readScheduleTimeSegmentList(segmentNodes, segments);
        p_oScheduleTimeParam.setScheduleTimeSegmentList(segments);
    }
    return true;
}

void OldXmlEventElements::readScheduleWeekList(const std::vector<SafePointer<XmlConfigureNode> >& p_vecWeekNodes,
                                               std::vector<ScheduleWeek>& p_vecScheduleWeekList)
{
    for (const SafePointer<XmlConfigureNode>& node : p_vecWeekNodes) {
        ScheduleWeek week;
        week.setWeekDay(intOf(node, "WeekDay"));
        // Every named child is one time range, whatever its name.
        std::vector<SafePointer<XmlConfigureNode> > timeNodes;
        node->getAllConfigNodeList(timeNodes);
        std::vector<ScheduleTime> times;
        readScheduleTimeList(timeNodes, times);
        week.setScheduleTimeList(times);
        p_vecScheduleWeekList.push_back(week);
    }
}

void OldXmlEventElements::readScheduleTimeList(const std::vector<SafePointer<XmlConfigureNode> >& p_vecTimeNodes,
                                               std::vector<ScheduleTime>& p_vecScheduleTimeList)
{
    for (const SafePointer<XmlConfigureNode>& node : p_vecTimeNodes) {
        ScheduleTime time;
        time.setStartTime(intOf(node, "StartTime"));
        time.setEndTime(intOf(node, "EndTime"));
        p_vecScheduleTimeList.push_back(time);
    }
}

void OldXmlEventElements::readScheduleTimeSegmentList(
    const std::vector<SafePointer<XmlConfigureNode> >& p_vecSegmentNodes,
    std::vector<ScheduleTimeSegment>& p_vecScheduleTimeSegmentList)
{
    for (const SafePointer<XmlConfigureNode>& node : p_vecSegmentNodes) {
        ScheduleTimeSegment segment;
        segment.setBeginTime(static_cast<unsigned int>(intOf(node, "BeginTime")));
        segment.setEndTime(static_cast<unsigned int>(intOf(node, "EndTime")));
        p_vecScheduleTimeSegmentList.push_back(segment);
    }
}

bool OldXmlEventElements::readAlarmOutActionList(const std::string& p_strDeviceId,
                                                 const SafePointer<XmlConfigureNode>& p_pEventNode,
                                                 std::vector<AlarmOutAction>& p_vecAlarmOutActionList)
{
    std::vector<SafePointer<XmlConfigureNode> > actionNodes;
    if (p_pEventNode.isNull() || !collectEntries(p_pEventNode, kAlarmOutActionList, kAlarmOutAction, actionNodes)) {
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& node : actionNodes) {
        AlarmOutAction action;
        action.setDeviceId(p_strDeviceId.c_str());
        action.setAlarmOutId(intOf(node, "alarmOutId"));
        action.setAlarmOutFlag(intOf(node, "alarmOutFlag"));
        action.setEventTypeId(intOf(node, "eventTypeId"));
        p_vecAlarmOutActionList.push_back(action);
    }
    return true;
}

bool OldXmlEventElements::readAlarmPTZActionList(const std::string& p_strDeviceId,
                                                 const SafePointer<XmlConfigureNode>& p_pEventNode,
                                                 std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList)
{
    std::vector<SafePointer<XmlConfigureNode> > actionNodes;
    if (p_pEventNode.isNull() || !collectEntries(p_pEventNode, kAlarmPTZActionList, kAlarmPTZAction, actionNodes)) {
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& node : actionNodes) {
        AlarmPTZAction action;
        action.setDeviceId(p_strDeviceId.c_str());
        action.setCameraId(intOf(node, "cameraId"));
        action.setComId(intOf(node, "comId"));
        action.setPtzId(intOf(node, "ptzId"));
        std::string command;
        node->getProperty("ptzCommand", command);
        action.setPtzOperationCmd(command.data(), static_cast<int>(command.size()));
        action.setReserve(intOf(node, "reserve"));
        action.setEventTypeId(intOf(node, "eventTypeId"));
        p_vecAlarmPTZActionList.push_back(action);
    }
    return true;
}
