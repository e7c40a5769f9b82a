#include "domainxml/I3GPolicyParamXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/I3GMessageConnectPolicyParamXml.h"
#include "domainxml/I3GTimeConnectPolicyParamXml.h"

using namespace domainxml;

bool I3GPolicyParamXml::createDomainXmlNode(const I3GPolicyParam& param, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param, attribute("EnableFlag", &I3GPolicyParam::getEnableFlag))
            && appendChild(n, "I3GMessageConnectPolicyParam", I3GMessageConnectPolicyParamXml(),
                           param.getI3GMessageConnectPolicyParam())
            && appendChild(n, "I3GTimeConnectPolicyParam", I3GTimeConnectPolicyParamXml(),
                           param.getI3GTimeConnectPolicyParam());
    });
}
