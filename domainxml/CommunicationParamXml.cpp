#include "domainxml/CommunicationParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool CommunicationParamXml::createDomainXmlNode(const CommunicationParam& param, SafePointer<DomainXmlNode>& out)
{
    return buildNode(out, [&](DomainXmlNode& n) {
        return appendNewChild(n, "CommunicationParam", [&](DomainXmlNode& child) {
            return setAttributes(child, param, attribute("IPProtoFlag", &CommunicationParam::getIPProtoFlag));
        });
    });
}
