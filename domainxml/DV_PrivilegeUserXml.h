#ifndef DOMAINXML_DVPRIVILEGEUSERXML_H
#define DOMAINXML_DVPRIVILEGEUSERXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/DV_PrivilegeUser.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// User accounts: one "DV_PrivilegeUser" element per user, and the reading of
// such elements back (the old user list file is kept in this format). Name
// and password are written and read exactly as they stand.
class DV_PrivilegeUserXml : public IDomainXml {
public:
    bool createDomainXmlNode(const DV_PrivilegeUser& user, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<DV_PrivilegeUser>& users, SafePointer<DomainXmlNode>& out);

    // One user element into user. A missing attribute prints its line and
    // stores the default; false only for an empty node.
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, DV_PrivilegeUser& user);
    // One user per child element of node, whatever its name, appended to users
    // (not emptied first). False for an empty node or one without child elements.
    bool parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node, std::vector<DV_PrivilegeUser>& users);
};

#endif
