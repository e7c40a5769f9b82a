#include "domainxml/ProtocolSecurityParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

ProtocolSecurityParamXml::~ProtocolSecurityParamXml()
{
}

bool ProtocolSecurityParamXml::createDomainXmlNode(const ProtocolSecurityParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = ProtocolSecurityParam;
    return writeAttributes(node, param,
        attribute("EnableFlag", &R::getEnableFlag),
        attribute("SecurityVerificationType", &R::getSecurityVerificationType));
}
