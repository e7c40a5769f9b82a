#include "domainxml/VideoCaptureConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool VideoCaptureConfigureXml::createDomainXmlNode(const VideoCaptureConfigure& config,
                                                   SafePointer<DomainXmlNode>& node)
{
    using R = VideoCaptureConfigure;
    // The user height comes before the user width.
    return writeAttributes(node, config,
        attribute("resolutionId", &R::getResolutionId),
        attribute("Mode", &R::getMode),
        attribute("CaptureId", &R::getCaptureId),
        attribute("VIPId", &R::getVIPId),
        attribute("VideoWidth", &R::getVideoWidth),
        attribute("VideoHeight", &R::getVideoHeight),
        attribute("UserVideoHeight", &R::getUserVideoHeight),
        attribute("UserVideoWidth", &R::getUserVideoWidth),
        attribute("Interlace", &R::getInterlace),
        attribute("DeviceName", &R::getDeviceName),
        attribute("BufferNumber", &R::getBufferNumber),
        attribute("Reserve", &R::getReserve),
        attribute("CaptureNum", &R::getCaptureNum));
}

bool VideoCaptureConfigureXml::createDomainXmlNode(const std::vector<VideoCaptureConfigure>& configs,
                                                   SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, configs, "VideoCaptureConfigure", out);
}
