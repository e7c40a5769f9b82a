#include "domainxml/NTPParamV2Xml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool NTPParamV2Xml::createDomainXmlNode(const NTPParamV2& param, SafePointer<DomainXmlNode>& node)
{
    using R = NTPParamV2;
    return writeAttributes(node, param,
        attribute("NTPEnableFlag", &R::getNTPEnableFlag),
        attribute("NTPIp", &R::getNTPIp),
        attribute("NTPPort", &R::getNTPPort),
        attribute("RunTime", &R::getRunTime),
        attribute("IPProtoVer", &R::getIPProtoVer));
}

bool NTPParamV2Xml::createDomainXmlNode(const std::vector<NTPParamV2>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, params, "NTPParamV2", out);
}
