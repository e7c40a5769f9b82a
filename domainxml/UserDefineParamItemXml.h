#ifndef DOMAINXML_USERDEFINEPARAMITEMXML_H
#define DOMAINXML_USERDEFINEPARAMITEMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/UserDefineParamItem.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Free parameters: one "UserDefineParamItem" element per item.
class UserDefineParamItemXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<UserDefineParamItem>& items, SafePointer<DomainXmlNode>& out);
};

#endif
