#include "domainxml/UploadPolicyXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool UploadPolicyXml::createDomainXmlNode(const UploadPolicy& policy, SafePointer<DomainXmlNode>& node)
{
    using R = UploadPolicy;
    return writeAttributes(node, policy,
        attribute("UploadEnableFlag", &R::getUploadEnableFlag),
        attribute("UploadServerIP", &R::getUploadServerIP),
        attribute("UploadServerPort", &R::getUploadServerPort),
        attribute("IPProtoVer", &R::getIPProtoVer));
}
