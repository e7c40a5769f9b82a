#include "domainxml/DV_WifiParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool DV_WifiParamXml::createDomainXmlNode(const DV_WifiParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = DV_WifiParam;
    return writeAttributes(node, param,
        attribute("DV_EnableFlag", &R::getEnableFlag),
        attribute("DV_SSID", &R::getSSID),
        attribute("DV_Password", &R::getPassword),
        attribute("DV_UseDynamicIPFlag", &R::getUseDynamicIPFlag),
        attribute("DV_StaticIP", &R::getStaticIP),
        attribute("DV_SubnetMask", &R::getSubnetMask),
        attribute("DV_Gateway", &R::getGateway),
        attribute("DV_DNS", &R::getDNS));
}

bool DV_WifiParamXml::createDomainXmlNode(const std::vector<DV_WifiParam>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, params, "DV_WifiParam", out);
}
