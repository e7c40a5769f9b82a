#include "domainxml/I3GMessageConnectPolicyParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool I3GMessageConnectPolicyParamXml::createDomainXmlNode(const I3GMessageConnectPolicyParam& param,
                                                          SafePointer<DomainXmlNode>& node)
{
    using R = I3GMessageConnectPolicyParam;
    return writeAttributes(node, param,
        attribute("EnableFlag", &R::getEnableFlag),
        attribute("ConnectMessagePhoneNO", &R::getConnectMessagePhoneNO),
        attribute("ConnectMessageContent", &R::getConnectMessageContent),
        attribute("DisconnectMessagePhoneNO", &R::getDisconnectMessagePhoneNO),
        attribute("DisconnectMessageContent", &R::getDisconnectMessageContent));
}
