#include "domainxml/PTZKeyboardParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ExternInterfaceXml.h"

using namespace domainxml;

bool PTZKeyboardParamXml::createDomainXmlNode(const PTZKeyboardParam& param, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param, attribute("EnableFlag", &PTZKeyboardParam::getEnableFlag))
            && appendChild(n, "ExternInterface", ExternInterfaceXml(), param.getExternInterface());
    });
}
