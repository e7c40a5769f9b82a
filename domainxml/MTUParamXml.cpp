#include "domainxml/MTUParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool MTUParamXml::createDomainXmlNode(const MTUParam& param, SafePointer<DomainXmlNode>& node)
{
    return writeAttributes(node, param, attribute("MTUValue", &MTUParam::getMTUValue));
}
