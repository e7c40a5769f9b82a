#include "oldconfig/OcclusionDetectionConfig.h"

#include "oldconfig/OldXmlEventElements.h"
#include "oldconfig/OldXmlValue.h"

namespace {

const char kEventNode[] = "OcclusionDetectionEvent";
const char kParamNode[] = "OcclusionDetectionParam";
const char kAreaNode[] = "DetectionArea";

int intOf(const XmlConfigureNode& node, const char* name)
{
    int value = 0;
    OldXmlValue::readInt(node, name, value);
    return value;
}

}  // namespace

OcclusionDetectionConfig::OcclusionDetectionConfig()
    : m_pTool(new XmlConfigureTool())
    , m_frame(*m_pTool)
{
}

OcclusionDetectionConfig::~OcclusionDetectionConfig()
{
    close();
}

bool OcclusionDetectionConfig::open(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode)
{
    // A document created here keeps the tool's default root name.
    return m_frame.openOnly(path, charset, mode);
}

bool OcclusionDetectionConfig::close()
{
    return m_frame.close();
}

bool OcclusionDetectionConfig::getOcclusionDetectionEventList(std::vector<OcclusionDetectionEvent>& list)
{
    return OldXmlEventElements::readEventList(
        m_frame.isOpened(), *m_pTool, kEventNode, list,
        [this](const SafePointer<XmlConfigureNode>& node, OcclusionDetectionEvent& event) {
            readOcclusionDetectionEvent(node, event);
        });
}

void OcclusionDetectionConfig::readOcclusionDetectionEvent(const SafePointer<XmlConfigureNode>& node,
                                                           OcclusionDetectionEvent& event)
{
    std::string deviceId;
    bool enableFlag = false;
    OldXmlValue::readText(*node, "deviceId", deviceId);
    const int cameraId = intOf(*node, "cameraId");
    OldXmlValue::readBool(*node, "enableFlag", enableFlag);
    event.setDeviceId(deviceId.c_str());
    event.setCameraId(cameraId);
    event.setOcclusionDetectionEnableFlag(enableFlag);

    readOcclusionDetectionParam(node, event);

    ScheduleTimeParam schedule;
    readScheduleTimeParam(deviceId, cameraId, node, schedule);
    event.setScheduleTimeParam(schedule);

    std::vector<AlarmOutAction> outActions;
    readAlarmOutActionList(deviceId, node, outActions);
    event.setAlarmOutActionList(outActions);

    std::vector<AlarmPTZAction> ptzActions;
    readAlarmPTZActionList(deviceId, node, ptzActions);
    event.setAlarmPTZActionList(ptzActions);
}

bool OcclusionDetectionConfig::readOcclusionDetectionParam(const SafePointer<XmlConfigureNode>& node,
                                                           OcclusionDetectionEvent& event)
{
    SafePointer<XmlConfigureNode> paramNode;
    if (!node->getConfigNode(kParamNode, paramNode)) {
        return false;
    }
    // A present node without "sensitivity" gives 0, not the default.
    OcclusionDetectionParam param;
    param.setSensitivity(intOf(*paramNode, "sensitivity"));

    std::vector<SafePointer<XmlConfigureNode> > areaNodes;
    paramNode->getConfigNodeList(kAreaNode, areaNodes);
    std::vector<DetectionArea> areas;
    for (const SafePointer<XmlConfigureNode>& areaNode : areaNodes) {
        DetectionArea area;
        area.setTopX(intOf(*areaNode, "topX"));
        area.setTopY(intOf(*areaNode, "topY"));
        area.setWidth(intOf(*areaNode, "width"));
        area.setHigh(intOf(*areaNode, "height"));
        areas.push_back(area);
    }
    param.setDetectionAreaList(areas);
    event.setOcclusionDetectionParam(param);
    return true;
}

bool OcclusionDetectionConfig::readScheduleTimeParam(const std::string& deviceId, int cameraId,
                                                     const SafePointer<XmlConfigureNode>& node,
                                                     ScheduleTimeParam& schedule)
{
    return OldXmlEventElements::readScheduleTimeParam(deviceId, cameraId, node, schedule);
}

bool OcclusionDetectionConfig::readAlarmOutActionList(const std::string& deviceId,
                                                      const SafePointer<XmlConfigureNode>& node,
                                                      std::vector<AlarmOutAction>& list)
{
    return OldXmlEventElements::readAlarmOutActionList(deviceId, node, list);
}

bool OcclusionDetectionConfig::readAlarmPTZActionList(const std::string& deviceId,
                                                      const SafePointer<XmlConfigureNode>& node,
                                                      std::vector<AlarmPTZAction>& list)
{
    return OldXmlEventElements::readAlarmPTZActionList(deviceId, node, list);
}
