#ifndef DOMAINXML_UPLOADPOLICYXML_H
#define DOMAINXML_UPLOADPOLICYXML_H

#include "domainxml/IDomainXml.h"
#include "records/UploadPolicy.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Where snapshots are uploaded.
class UploadPolicyXml : public IDomainXml {
public:
    bool createDomainXmlNode(const UploadPolicy& policy, SafePointer<DomainXmlNode>& node);
};

#endif
