#ifndef DOMAINXML_PRIVILEGEXML_H
#define DOMAINXML_PRIVILEGEXML_H

#include <vector>

#include "records/Privilege.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Privileges: one "Privilege" element per group with one "PrivilegeString"
// child per privilege text. Also reads the same format back (the old
// privilege file).
class PrivilegeXml {
public:
    bool createDomainXmlNode(const Privilege& privilege, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<Privilege>& privileges, SafePointer<DomainXmlNode>& out);
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, Privilege& privilege);
    bool parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node, std::vector<Privilege>& out);
};

#endif
