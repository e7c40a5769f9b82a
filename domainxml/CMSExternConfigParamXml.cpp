#include "domainxml/CMSExternConfigParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool CMSExternConfigParamXml::createDomainXmlNode(const CMSExternConfigParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = CMSExternConfigParam;
    return writeAttributes(node, param,
        attribute("ExternConfig1", &R::getExternConfig1),
        attribute("ExternConfig2", &R::getExternConfig2),
        attribute("ExternConfig3", &R::getExternConfig3));
}
