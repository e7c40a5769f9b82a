#include "domainxml/UpnpServiceParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool UpnpServiceParamXml::createDomainXmlNode(const UpnpServiceParam& param, SafePointer<DomainXmlNode>& node)
{
    // The handle gets an element of its own; the node it held is released
    // as it was.
    node = NodePtr(DVNEW DomainXmlNode("UpnpServiceParam"));
    setValue(*node, "UpnpEnableFlag", param.getUpnpEnableFlag());
    return true;
}
