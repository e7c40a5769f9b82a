#ifndef DOMAINXML_PROTOCOLSECURITYPARAMXML_H
#define DOMAINXML_PROTOCOLSECURITYPARAMXML_H

#include "records/ProtocolSecurityParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The protocol security setting, written on the element it is given.
class ProtocolSecurityParamXml {
public:
    ProtocolSecurityParamXml() = default;
    virtual ~ProtocolSecurityParamXml();
    bool createDomainXmlNode(const ProtocolSecurityParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
