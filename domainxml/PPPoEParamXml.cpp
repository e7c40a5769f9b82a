#include "domainxml/PPPoEParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool PPPoEParamXml::createDomainXmlNode(const PPPoEParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = PPPoEParam;
    return writeAttributes(node, param,
        attribute("PPPoEEnableFlag", &R::getPPPoEEnableFlag),
        attribute("PPPoEUserName", &R::getPPPoEUserName),
        attribute("PPPoEPassword", &R::getPPPoEPassword));
}
