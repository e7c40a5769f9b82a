#ifndef DOMAINXML_DDNSPARAMV2XML_H
#define DOMAINXML_DDNSPARAMV2XML_H

#include "domainxml/IDomainXml.h"
#include "records/DDNSParamV2.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The dynamic-DNS account, written on the element it is given. Account and
// password are written as the record holds them (their stored-encoded form).
class DDNSParamV2Xml : public IDomainXml {
public:
    bool createDomainXmlNode(const DDNSParamV2& param, SafePointer<DomainXmlNode>& node);
};

#endif
