#ifndef DOMAINXML_RECORDPOLICYXML_H
#define DOMAINXML_RECORDPOLICYXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/RecordPolicy.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Recording policies: one "RecordPolicy" element per policy with its alarm
// and schedule parts (the manual part is not written).
class RecordPolicyXml : public IDomainXml {
public:
    bool createDomainXmlNode(const RecordPolicy& policy, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<RecordPolicy>& policies, SafePointer<DomainXmlNode>& out);
};

#endif
