#ifndef DOMAINXML_REBOOTTIMEXML_H
#define DOMAINXML_REBOOTTIMEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/RebootTime.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Reboot times: one "RebootTime" element per record; true whenever out
// holds a node.
class RebootTimeXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<RebootTime>& times, SafePointer<DomainXmlNode>& out);
};

#endif
