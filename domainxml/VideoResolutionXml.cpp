#include "domainxml/VideoResolutionXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool VideoResolutionXml::createDomainXmlNode(const VideoResolution& resolution, SafePointer<DomainXmlNode>& node)
{
    using R = VideoResolution;
    return writeAttributes(node, resolution,
        attribute("VideoHeight", &R::getVideoHeight),
        attribute("VideoWidth", &R::getVideoWidth),
        attribute("ResolutionName", &R::getResolutionName));
}
