#include "domainxml/CameraConfigureExXml.h"

#include "domainxml/BlindAbilityConfigureXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/MotionDetectionAbilityConfigureXml.h"
#include "domainxml/OriginalYUVConfigureXml.h"
#include "domainxml/ROIConfigureXml.h"
#include "domainxml/SVCStreamConfigureXml.h"
#include "domainxml/SnapShotConfigXml.h"
#include "domainxml/StreamConfigureXml.h"
#include "domainxml/VideoCaptureConfigureXml.h"
#include "domainxml/VideoDisplayConfigureXml.h"

using namespace domainxml;

bool CameraConfigureExXml::createDomainXmlNode(const CameraConfigureEx& config, SafePointer<DomainXmlNode>& out)
{
    using R = CameraConfigureEx;
    return buildNode(out, [&](DomainXmlNode& n) {
        return setAttributes(n, config,
                   attribute("CameraId", &R::getCameraId),
                   attribute("videoSystem", &R::getVideoSystem),
                   attribute("audioChannelId", &R::getAudioChannelId),
                   attribute("Version", &R::getVersion),
                   attribute("DetectionEnvironment", &R::getDetectionEnvironment))
            && appendChild(n, "SnapShotConfig", SnapShotConfigXml(), config.getSnapShotConfig())
            && appendChild(n, "OriginalYUV", OriginalYUVConfigureXml(), config.getOriginalYUV())
            && appendChild(n, "VideoDisplay", VideoDisplayConfigureXml(), config.getVideoDisplay())
            && appendChild(n, "BlindAbility", BlindAbilityConfigureXml(), config.getBlindAbility())
            && appendChild(n, "MotionDetectionAbility", MotionDetectionAbilityConfigureXml(),
                           config.getMotionDetectionAbility())
            && appendChild(n, "VideoCapture", VideoCaptureConfigureXml(), config.getVideoCapture())
            && appendChild(n, "StreamConfig", StreamConfigureXml(), config.getStreamConfig())
            && appendChild(n, "ROIConfig", ROIConfigureXml(), config.getROIConfig())
            && appendChild(n, "SVCStreamConfigure", SVCStreamConfigureXml(), config.getSVCStreamConfigure());
    });
}
