#include "domainxml/CMSRegisterServerParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool CMSRegisterServerParamXml::createDomainXmlNode(const CMSRegisterServerParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = CMSRegisterServerParam;
    return writeAttributes(node, param,
        attribute("RegisterSrvIP1", &R::getRegisterSrvIP1),
        attribute("RegisterSrvPORT1", &R::getRegisterSrvPORT1),
        attribute("RegisterSrvIP2", &R::getRegisterSrvIP2),
        attribute("RegisterSrvPORT2", &R::getRegisterSrvPORT2),
        attribute("RegisterSrvIP3", &R::getRegisterSrvIP3),
        attribute("RegisterSrvPORT3", &R::getRegisterSrvPORT3),
        attribute("RegisterSrvIP4", &R::getRegisterSrvIP4),
        attribute("RegisterSrvPORT4", &R::getRegisterSrvPORT4));
}
