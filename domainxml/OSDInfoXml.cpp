#include "domainxml/OSDInfoXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool OSDInfoXml::createDomainXmlNode(const OSDInfo& info, SafePointer<DomainXmlNode>& node)
{
    using R = OSDInfo;
    return writeAttributes(node, info,
        attribute("Info", &R::getInfo),
        attribute("OSDEnableFlag", &R::getOSDEnableFlag),
        attribute("OSDType", &R::getOSDType),
        attribute("TopX", &R::getTopX),
        attribute("TopY", &R::getTopY));
}
