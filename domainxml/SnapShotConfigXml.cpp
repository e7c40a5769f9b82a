#include "domainxml/SnapShotConfigXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool SnapShotConfigXml::createDomainXmlNode(const SnapShotConfig& config, SafePointer<DomainXmlNode>& node)
{
    using R = SnapShotConfig;
    return writeAttributes(node, config, attribute("snapShotStreamId", &R::getSnapShotStreamId));
}
