#ifndef DOMAINXML_SNAPSHOTPOLICYXML_H
#define DOMAINXML_SNAPSHOTPOLICYXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/SnapshotPolicy.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Snapshot policies: one "SnapshotPolicy" element per camera with its alarm,
// schedule and upload parts.
class SnapshotPolicyXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<SnapshotPolicy>& policies, SafePointer<DomainXmlNode>& out);
};

#endif
