#include "oldconfig/RecordPolicyConfig.h"

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlReaderFrame.h"

namespace {

const char kRootName[] = "RecordPolicyList";
const char kRecordPolicy[] = "RecordPolicy";
const char kAlarmRecordPolicy[] = "AlarmRecordPolicy";
const char kAlarmEvent[] = "AlarmEvent";
const char kScheduleRecordPolicy[] = "ScheduleRecordPolicy";
const char kScheduleTimeParam[] = "ScheduleTimeParam";
const char kScheduleWeek[] = "ScheduleWeek";
const char kScheduleTime[] = "ScheduleTime";
const char kManualRecordPolicy[] = "ManualRecordPolicy";

typedef std::vector<SafePointer<XmlConfigureNode> > NodeList;
typedef std::vector<SafePointer<XmlConfigureItem> > ItemList;

// The first child node of that name; false when there is none.
bool firstChild(const SafePointer<XmlConfigureNode>& parent, const char* name, SafePointer<XmlConfigureNode>& child)
{
    NodeList nodes;
    if (!parent->getConfigNodeList(name, nodes)) {
        return false;
    }
    child = nodes.front();
    return true;
}

bool required(int result)
{
    return result == kOldXmlStored;
}

// Weeks stand directly below the schedule node; each "ScheduleTime" node is
// one range, its items overwriting the values they carry.
ScheduleTimeParam readSchedule(const SafePointer<XmlConfigureNode>& scheduleNode)
{
    ScheduleTimeParam schedule;
    std::vector<ScheduleWeek>& weeks = schedule.getScheduleWeekList();
    weeks.clear();
    NodeList weekNodes;
    scheduleNode->getConfigNodeList(kScheduleWeek, weekNodes);
    for (const SafePointer<XmlConfigureNode>& weekNode : weekNodes) {
        ScheduleWeek week;
        readOldXmlFields(*weekNode, week, OLD_XML_LENIENT, OldXmlField("WeekDay", &ScheduleWeek::setWeekDay));
        std::vector<ScheduleTime>& times = week.getScheduleTimeList();
        times.clear();
        NodeList timeNodes;
        weekNode->getConfigNodeList(kScheduleTime, timeNodes);
        for (const SafePointer<XmlConfigureNode>& timeNode : timeNodes) {
            ScheduleTime time;
            ItemList items;
            timeNode->getItemList(items);
            for (const SafePointer<XmlConfigureItem>& item : items) {
                readOldXmlFields(*item, time, OLD_XML_LENIENT, OldXmlField("StartTime", &ScheduleTime::setStartTime),
                                 OldXmlField("EndTime", &ScheduleTime::setEndTime));
            }
            times.push_back(time);
        }
        weeks.push_back(week);
    }
    return schedule;
}

}  // namespace

RecordPolicyConfig::RecordPolicyConfig(int mode, const std::string& path)
    : m_nMode(mode)
    , m_strPath(path)
{
}

RecordPolicyConfig::~RecordPolicyConfig()
{
}

bool RecordPolicyConfig::getRecordPolicyList(std::vector<RecordPolicy>& list)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOrCreate(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY, kRootName)) {
        return false;
    }
    NodeList nodes;
    tool.getConfigNodeList(kRecordPolicy, nodes);
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        RecordPolicy policy;
        AlarmRecordPolicy alarm;
        ScheduleRecordPolicy schedule;
        ManualRecordPolicy manual;
        using P = RecordPolicy;
        const int values = readOldXmlFields(
            *node, policy, OLD_XML_REQUIRED, OldXmlField("DeviceId", &P::setDeviceId),
            OldXmlField("CameraId", &P::setCameraId), OldXmlField("SaveDays", &P::setSaveDays),
            OldXmlField("AudioOpen", &P::setAudioOpenFlag), OldXmlField("CycleWriteFlag", &P::setCycleWriteFlag),
            OldXmlField("IsRedundancy", &P::setIsRedundancy), OldXmlField("DiskGroupId", &P::setDiskGroupId),
            OldXmlField("StreamId", &P::setStreamId));
        // A failure here leaves without closing: nothing is written.
        if (!required(values) || !readAlarmRecordPolicy(node, alarm)) {
            return false;
        }
        policy.setAlarmRecordPolicy(alarm);
        if (!readScheduleRecordPolicy(node, schedule)) {
            return false;
        }
        policy.setScheduleRecordPolicy(schedule);
        if (readManualRecordPolicy(node, manual)) {
            policy.setManualRecordPolicy(manual);
        }
        list.push_back(policy);
    }
    frame.close();
    return true;
}

bool RecordPolicyConfig::readAlarmRecordPolicy(SafePointer<XmlConfigureNode> node, AlarmRecordPolicy& policy)
{
    SafePointer<XmlConfigureNode> alarmNode;
    if (!firstChild(node, kAlarmRecordPolicy, alarmNode)) {
        return false;
    }
    // The two times are stored together or not at all.
    int delay = 0;
    int pre = 0;
    if (OldXmlValue::readInt(*alarmNode, "AlarmDelayRecordTime", delay) &&
        OldXmlValue::readInt(*alarmNode, "AlarmPreRecordTime", pre)) {
        policy.setRecordTime(pre, delay);
    }
    using A = AlarmRecordPolicy;
    if (!required(readOldXmlFields(*alarmNode, policy, OLD_XML_REQUIRED,
                                   OldXmlField("IsAlarmRecordFileLocked", &A::setAlarmFileLockFlag),
                                   OldXmlField("IsAlarmRecordOpened", &A::setAlarmFileOpenFlag)))) {
        return false;
    }

    std::vector<AlarmEvent> events;
    NodeList eventNodes;
    alarmNode->getConfigNodeList(kAlarmEvent, eventNodes);
    for (const SafePointer<XmlConfigureNode>& eventNode : eventNodes) {
        AlarmEvent event;
        ItemList items;
        eventNode->getItemList(items);
        for (const SafePointer<XmlConfigureItem>& item : items) {
            if (!required(readOldXmlFields(*item, event, OLD_XML_REQUIRED,
                                           OldXmlField("AlarmType", &AlarmEvent::setAlarmType),
                                           OldXmlField("MajorAlarmType", &AlarmEvent::setMajorAlarmType),
                                           OldXmlField("AlarmId", &AlarmEvent::setAlarmId)))) {
                return false;
            }
        }
        events.push_back(event);
    }
    policy.setAlarmEventList(events);
    return true;
}

bool RecordPolicyConfig::readScheduleRecordPolicy(SafePointer<XmlConfigureNode> node, ScheduleRecordPolicy& policy)
{
    SafePointer<XmlConfigureNode> scheduleNode;
    if (!firstChild(node, kScheduleRecordPolicy, scheduleNode)) {
        return false;
    }
    using S = ScheduleRecordPolicy;
    if (!required(readOldXmlFields(*scheduleNode, policy, OLD_XML_REQUIRED,
                                   OldXmlField("IsScheduleRecordOpened", &S::setScheduleRecordOpenFlag),
                                   OldXmlField("ScheduleRecordType", &S::setScheduleRecordType)))) {
        return false;
    }
    // Without a "ScheduleTimeParam" node the part gets an empty schedule.
    SafePointer<XmlConfigureNode> timeParamNode;
    policy.setScheduleRecordTimeParam(firstChild(scheduleNode, kScheduleTimeParam, timeParamNode)
                                          ? readSchedule(timeParamNode)
                                          : ScheduleTimeParam());
    return true;
}

bool RecordPolicyConfig::readManualRecordPolicy(SafePointer<XmlConfigureNode> node, ManualRecordPolicy& policy)
{
    SafePointer<XmlConfigureNode> manualNode;
    if (!firstChild(node, kManualRecordPolicy, manualNode)) {
        return false;
    }
    using M = ManualRecordPolicy;
    return required(readOldXmlFields(*manualNode, policy, OLD_XML_REQUIRED,
                                     OldXmlField("ManualRecordDuration", &M::setManualRecordDuration),
                                     OldXmlField("IsManualRecordFileLocked", &M::setIsManualRecordFileLocked)));
}
