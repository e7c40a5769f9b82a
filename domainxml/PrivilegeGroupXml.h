#ifndef DOMAINXML_PRIVILEGEGROUPXML_H
#define DOMAINXML_PRIVILEGEGROUPXML_H

#include <vector>

#include "records/PrivilegeGroup.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Privilege groups: one "PrivilegeGroup" element per group. Also reads the
// same format back (the old privilege-group file).
class PrivilegeGroupXml {
public:
    bool createDomainXmlNode(const PrivilegeGroup& group, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<PrivilegeGroup>& groups, SafePointer<DomainXmlNode>& out);
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, PrivilegeGroup& group);
    bool parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node, std::vector<PrivilegeGroup>& out);
};

#endif
