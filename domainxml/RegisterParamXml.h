#ifndef DOMAINXML_REGISTERPARAMXML_H
#define DOMAINXML_REGISTERPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/RegisterParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Server registrations: one "RegisterParam" element per record.
class RegisterParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const RegisterParam& param, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<RegisterParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
