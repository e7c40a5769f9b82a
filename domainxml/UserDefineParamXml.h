#ifndef DOMAINXML_USERDEFINEPARAMXML_H
#define DOMAINXML_USERDEFINEPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/UserDefineParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Groups of free parameters: one "UserDefineParam" element per group with
// its "UserDefineParamItemList". A group whose item list cannot be written
// is kept without it.
class UserDefineParamXml : private IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<UserDefineParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
