#include "domainxml/OSDInfoExXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool OSDInfoExXml::createDomainXmlNode(const OSDInfoEx& info, SafePointer<DomainXmlNode>& node)
{
    using R = OSDInfoEx;
    // The float position as "%f" text, under "X" and "Y".
    return writeAttributes(node, info,
        attribute("OSDType", &R::getOSDType),
        attribute("OSDEnableFlag", &R::getOSDEnableFlag),
        attribute("X", &R::getX),
        attribute("Y", &R::getY),
        attribute("Info", &R::getInfo));
}
