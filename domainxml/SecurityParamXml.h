#ifndef DOMAINXML_SECURITYPARAMXML_H
#define DOMAINXML_SECURITYPARAMXML_H

#include "records/SecurityParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Login security, written in place.
class SecurityParamXml {
public:
    bool createDomainXmlNode(const SecurityParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
