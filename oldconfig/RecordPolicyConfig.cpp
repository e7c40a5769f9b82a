#include "oldconfig/RecordPolicyConfig.h"

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlPolicyNodes.h"
#include "oldconfig/OldXmlReaderFrame.h"

namespace {

const char kRootName[] = "RecordPolicyList";
const char kRecordPolicy[] = "RecordPolicy";
const char kAlarmRecordPolicy[] = "AlarmRecordPolicy";
const char kAlarmEvent[] = "AlarmEvent";
const char kScheduleRecordPolicy[] = "ScheduleRecordPolicy";
const char kScheduleTimeParam[] = "ScheduleTimeParam";
const char kManualRecordPolicy[] = "ManualRecordPolicy";

typedef std::vector<SafePointer<XmlConfigureNode> > NodeList;
typedef std::vector<SafePointer<XmlConfigureItem> > ItemList;

bool required(int result)
{
    return result == kOldXmlStored;
}

// The schedule of a "ScheduleTimeParam" node: its weeks only.
ScheduleTimeParam readSchedule(const SafePointer<XmlConfigureNode>& scheduleNode)
{
    ScheduleTimeParam schedule;
    std::vector<ScheduleWeek>& weeks = schedule.getScheduleWeekList();
    weeks.clear();
    readOldXmlScheduleWeeks(scheduleNode, weeks);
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
    if (!oldXmlFirstChild(node, kAlarmRecordPolicy, alarmNode)) {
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
    if (!oldXmlFirstChild(node, kScheduleRecordPolicy, scheduleNode)) {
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
    policy.setScheduleRecordTimeParam(oldXmlFirstChild(scheduleNode, kScheduleTimeParam, timeParamNode)
                                          ? readSchedule(timeParamNode)
                                          : ScheduleTimeParam());
    return true;
}

bool RecordPolicyConfig::readManualRecordPolicy(SafePointer<XmlConfigureNode> node, ManualRecordPolicy& policy)
{
    SafePointer<XmlConfigureNode> manualNode;
    if (!oldXmlFirstChild(node, kManualRecordPolicy, manualNode)) {
        return false;
    }
    using M = ManualRecordPolicy;
    return required(readOldXmlFields(*manualNode, policy, OLD_XML_REQUIRED,
                                     OldXmlField("ManualRecordDuration", &M::setManualRecordDuration),
                                     OldXmlField("IsManualRecordFileLocked", &M::setIsManualRecordFileLocked)));
}
