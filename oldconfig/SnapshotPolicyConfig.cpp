#include "oldconfig/SnapshotPolicyConfig.h"

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlPolicyNodes.h"
#include "oldconfig/OldXmlReaderFrame.h"

namespace {

const char kSnapshotPolicy[] = "SnapshotPolicy";
const char kAlarmSnapshotPolicy[] = "AlarmSnapshotPolicy";
const char kAlarmEvent[] = "AlarmEvent";
const char kScheduleSnapshotPolicy[] = "ScheduleSnapshotPolicy";
const char kSnapshotParameter[] = "SnapshotParameter";
const char kScheduleTimeParam[] = "ScheduleTimeParam";
const char kSegmentTimeList[] = "SegmentTimeList";
const char kUploadPolicy[] = "UploadPolicy";
const char kVideoResolution[] = "VideoResolution";

typedef std::vector<SafePointer<XmlConfigureNode> > NodeList;
typedef std::vector<SafePointer<XmlConfigureItem> > ItemList;

// The segments are the items of "SegmentTimeList", their times read as
// unsigned numbers.
void readSegments(const SafePointer<XmlConfigureNode>& scheduleNode, std::vector<ScheduleTimeSegment>& segments)
{
    SafePointer<XmlConfigureNode> listNode;
    ItemList items;
    if (!scheduleNode->getConfigNode(kSegmentTimeList, listNode) || !listNode->getItemList(items)) {
        return;
    }
    for (const SafePointer<XmlConfigureItem>& item : items) {
        ScheduleTimeSegment segment;
        readOldXmlFields(*item, segment, OLD_XML_LENIENT,
                         OldXmlField("StartTime", &ScheduleTimeSegment::setBeginTime),
                         OldXmlField("EndTime", &ScheduleTimeSegment::setEndTime));
        segments.push_back(segment);
    }
}

}  // namespace

SnapshotPolicyConfig::SnapshotPolicyConfig(int mode, const std::string& path)
    : m_nMode(mode)
    , m_strPath(path)
{
}

SnapshotPolicyConfig::~SnapshotPolicyConfig()
{
}

bool SnapshotPolicyConfig::getSnapshotPolicyList(std::vector<SnapshotPolicy>& list)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    NodeList nodes;
    if (!tool.getConfigNodeList(kSnapshotPolicy, nodes)) {
        frame.close();
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        SnapshotPolicy policy;
        AlarmSnapshotPolicy alarm;
        ScheduleSnapshotPolicy schedule;
        UploadPolicy upload;
        using P = SnapshotPolicy;
        readOldXmlFields(*node, policy, OLD_XML_LENIENT, OldXmlField("CameraId", &P::setCameraId),
                         OldXmlField("SaveDays", &P::setSaveDays),
                         OldXmlField("CycleWriteFlag", &P::setCycleWriteFlag),
                         OldXmlField("IsRedundancy", &P::setIsRedundancy));
        readAlarmSnapshotPolicy(node, alarm);
        policy.setAlarmSnapshotPolicy(alarm);
        readScheduleSnapshotPolicy(node, schedule);
        policy.setScheduleSnapshotPolicy(schedule);
        readUploadPolicy(node, upload);
        policy.setUploadPolicy(upload);
        list.push_back(policy);
    }
    frame.close();
    return true;
}

bool SnapshotPolicyConfig::readAlarmSnapshotPolicy(SafePointer<XmlConfigureNode> node, AlarmSnapshotPolicy& policy)
{
    SafePointer<XmlConfigureNode> alarmNode;
    if (!oldXmlFirstChild(node, kAlarmSnapshotPolicy, alarmNode)) {
        return true;
    }
    // The two times are stored together or not at all.
    int pre = 0;
    int delay = 0;
    if (OldXmlValue::readInt(*alarmNode, "PreSnapshotTime", pre) &&
        OldXmlValue::readInt(*alarmNode, "DelaySnapshotTime", delay)) {
        policy.setSnapshotTime(pre, delay);
    }
    using A = AlarmSnapshotPolicy;
    readOldXmlFields(*alarmNode, policy, OLD_XML_LENIENT, OldXmlField("IsAlarmSnapshotFileLocked", &A::setFileLockFlag),
                     OldXmlField("IsAlarmSnapshotOpened", &A::setOpenFlag));
    SnapshotParameter parameter;
    if (readSnapshotParameter(alarmNode, parameter)) {
        policy.setSnapshotParameter(parameter);
    }

    std::vector<AlarmEvent> events;
    NodeList eventNodes;
    alarmNode->getConfigNodeList(kAlarmEvent, eventNodes);
    for (const SafePointer<XmlConfigureNode>& eventNode : eventNodes) {
        AlarmEvent event;
        ItemList items;
        eventNode->getItemList(items);
        for (const SafePointer<XmlConfigureItem>& item : items) {
            readOldXmlFields(*item, event, OLD_XML_LENIENT, OldXmlField("AlarmType", &AlarmEvent::setAlarmType),
                             OldXmlField("AlarmId", &AlarmEvent::setAlarmId));
        }
        events.push_back(event);
    }
    policy.setAlarmEventList(events);
    return true;
}

bool SnapshotPolicyConfig::readScheduleSnapshotPolicy(SafePointer<XmlConfigureNode> node,
                                                      ScheduleSnapshotPolicy& policy)
{
    ScheduleTimeParam schedule;
    SafePointer<XmlConfigureNode> scheduleNode;
    if (!oldXmlFirstChild(node, kScheduleSnapshotPolicy, scheduleNode)) {
        return true;
    }
    using S = ScheduleSnapshotPolicy;
    readOldXmlFields(*scheduleNode, policy, OLD_XML_LENIENT, OldXmlField("IsScheduleSnapshotOpened", &S::setOpenFlag),
                     OldXmlField("ScheduleSnapshotType", &S::setScheduleSnapshotType));
    SnapshotParameter parameter;
    if (readSnapshotParameter(scheduleNode, parameter)) {
        policy.setSnapshotParameter(parameter);
    }

    SafePointer<XmlConfigureNode> timeParamNode;
    if (oldXmlFirstChild(scheduleNode, kScheduleTimeParam, timeParamNode)) {
        // The ids are stored whether or not the file has them.
        std::string deviceId;
        int cameraId = 0;
        OldXmlValue::readText(*timeParamNode, "DeviceId", deviceId);
        OldXmlValue::readInt(*timeParamNode, "CameraId", cameraId);
        schedule.setDeviceId(deviceId.c_str());
        schedule.setCameraId(cameraId);
        schedule.getScheduleTimeSegmentList().clear();
        readSegments(timeParamNode, schedule.getScheduleTimeSegmentList());
        schedule.getScheduleWeekList().clear();
        readOldXmlScheduleWeeks(timeParamNode, schedule.getScheduleWeekList());
    }
    policy.setScheduleRecordTimeParam(schedule);
    return true;
}

bool SnapshotPolicyConfig::readUploadPolicy(SafePointer<XmlConfigureNode> node, UploadPolicy& policy)
{
    SafePointer<XmlConfigureNode> uploadNode;
    ItemList items;
    if (!oldXmlFirstChild(node, kUploadPolicy, uploadNode) || !uploadNode->getItemList(items)) {
        return true;
    }
    using U = UploadPolicy;
    readOldXmlFields(*items.front(), policy, OLD_XML_LENIENT, OldXmlField("UploadEnableFlag", &U::setUploadEnableFlag),
                     OldXmlField("UploadServerIP", &U::setUploadServerIP),
                     OldXmlField("UploadServerPort", &U::setUploadServerPort),
                     OldXmlField("IPProtoVer", &U::setIPProtoVer));
    return true;
}

bool SnapshotPolicyConfig::readSnapshotParameter(SafePointer<XmlConfigureNode> node, SnapshotParameter& parameter)
{
    SafePointer<XmlConfigureNode> parameterNode;
    if (!node->getConfigNode(kSnapshotParameter, parameterNode)) {
        return false;
    }
    using S = SnapshotParameter;
    readOldXmlFields(*parameterNode, parameter, OLD_XML_LENIENT, OldXmlField("Quality", &S::setQuality),
                     OldXmlField("interval", &S::setInterval), OldXmlField("duration", &S::setDuration),
                     OldXmlField("ShootTimes", &S::setShootTimes));
    VideoResolution resolution;
    readVideoResolution(parameterNode, resolution);
    parameter.setVideoResolution(resolution);
    return true;
}

bool SnapshotPolicyConfig::readVideoResolution(SafePointer<XmlConfigureNode> node, VideoResolution& resolution)
{
    SafePointer<XmlConfigureNode> resolutionNode;
    if (!oldXmlFirstChild(node, kVideoResolution, resolutionNode)) {
        return true;
    }
    using V = VideoResolution;
    readOldXmlFields(*resolutionNode, resolution, OLD_XML_LENIENT, OldXmlField("VideoHeight", &V::setVideoHeight),
                     OldXmlField("VideoWidth", &V::setVideoWidth),
                     OldXmlField("VideoResolution", &V::setResolutionName));
    return true;
}
