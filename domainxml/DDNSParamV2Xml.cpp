#include "domainxml/DDNSParamV2Xml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool DDNSParamV2Xml::createDomainXmlNode(const DDNSParamV2& param, SafePointer<DomainXmlNode>& node)
{
    using R = DDNSParamV2;
    return writeAttributes(node, param,
        attribute("DDNSEnableFlag", &R::getDDNSEnableFlag),
        attribute("DDNSProviderId", &R::getDDNSProviderId),
        attribute("DDNSAccounts", &R::getDDNSAccounts),
        attribute("DDNSDomainName", &R::getDDNSDomainName),
        attribute("DDNSPassword", &R::getDDNSPassword),
        attribute("DDNSNetwordCardName", &R::getDDNSNetworkCardName));
}
