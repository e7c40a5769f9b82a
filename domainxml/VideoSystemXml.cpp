#include "domainxml/VideoSystemXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool VideoSystemXml::createDomainXmlNode(const VideoSystem& system, SafePointer<DomainXmlNode>& node)
{
    using R = VideoSystem;
    return writeAttributes(node, system,
        attribute("VideoSystemId", &R::getVideoSystemId),
        attribute("VideoSystemName", &R::getVideoSystemName));
}

bool VideoSystemXml::createDomainXmlNode(const std::vector<VideoSystem>& systems, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, systems, "VideoSystem", out);
}
