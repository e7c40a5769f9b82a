#include "domainxml/RegisterParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool RegisterParamXml::createDomainXmlNode(const RegisterParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = RegisterParam;
    return writeAttributes(node, param,
        attribute("RegisterEnableFlag", &R::getRegisterEnableFlag),
        attribute("RegisterSrvIP", &R::getRegisterSrvIP),
        attribute("RegisterSrvPort", &R::getRegisterSrvPort),
        attribute("IPProtoVer", &R::getIPProtoVer));
}

bool RegisterParamXml::createDomainXmlNode(const std::vector<RegisterParam>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, params, "RegisterParam", out);
}
