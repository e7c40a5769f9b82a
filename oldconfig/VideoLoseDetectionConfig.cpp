#include "oldconfig/VideoLoseDetectionConfig.h"

#include "oldconfig/OldXmlEventElements.h"
#include "oldconfig/OldXmlValue.h"

namespace {

const char kEventNode[] = "VideoLoseDetectionEvent";

}  // namespace

VideoLoseDetectionConfig::VideoLoseDetectionConfig()
    : m_pTool(new XmlConfigureTool())
    , m_frame(*m_pTool)
{
}

VideoLoseDetectionConfig::~VideoLoseDetectionConfig()
{
    close();
}

bool VideoLoseDetectionConfig::open(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode)
{
    if (mode == XmlConfigureTool::MODE_CREATE) {
        m_pTool->setRootNodeName(kEventNode);
    }
    return m_frame.openOnly(path, charset, mode);
}

bool VideoLoseDetectionConfig::close()
{
    return m_frame.close();
}

bool VideoLoseDetectionConfig::getVideoLoseDetectionEventList(std::vector<VideoLoseDetectionEvent>& list)
{
    return OldXmlEventElements::readEventList(
        m_frame.isOpened(), *m_pTool, kEventNode, list,
        [this](const SafePointer<XmlConfigureNode>& node, VideoLoseDetectionEvent& event) {
            readVideoLoseDetectionEvent(node, event);
        });
}

void VideoLoseDetectionConfig::readVideoLoseDetectionEvent(const SafePointer<XmlConfigureNode>& node,
                                                           VideoLoseDetectionEvent& event)
{
    std::string deviceId;
    int cameraId = 0;
    bool enableFlag = false;
    OldXmlValue::readText(*node, "deviceId", deviceId);
    OldXmlValue::readInt(*node, "cameraId", cameraId);
    OldXmlValue::readBool(*node, "enableFlag", enableFlag);
    event.setDeviceId(deviceId.c_str());
    event.setCameraId(cameraId);
    event.setEnableFlag(enableFlag);

    std::vector<AlarmOutAction> outActions;
    readAlarmOutActionList(deviceId, node, outActions);
    event.setAlarmOutActionList(outActions);

    std::vector<AlarmPTZAction> ptzActions;
    readAlarmPTZActionList(deviceId, node, ptzActions);
    event.setAlarmPTZActionList(ptzActions);
}

bool VideoLoseDetectionConfig::readAlarmOutActionList(const std::string& deviceId,
                                                      const SafePointer<XmlConfigureNode>& node,
                                                      std::vector<AlarmOutAction>& list)
{
    return OldXmlEventElements::readAlarmOutActionList(deviceId, node, list);
}

bool VideoLoseDetectionConfig::readAlarmPTZActionList(const std::string& deviceId,
                                                      const SafePointer<XmlConfigureNode>& node,
                                                      std::vector<AlarmPTZAction>& list)
{
    return OldXmlEventElements::readAlarmPTZActionList(deviceId, node, list);
}
