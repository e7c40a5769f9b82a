#include "domainxml/OriginalYUVConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool OriginalYUVConfigureXml::createDomainXmlNode(const OriginalYUVConfigure& config, SafePointer<DomainXmlNode>& node)
{
    using R = OriginalYUVConfigure;
    return writeAttributes(node, config,
        attribute("support", &R::getSupport),
        attribute("resolutionId", &R::getResolutionId),
        attribute("Width", &R::getWidth),
        attribute("Height", &R::getHeight),
        attribute("frameRate", &R::getFrameRate),
        attribute("VideoType", &R::getVideoType));
}
