#ifndef DOMAINXML_MULTICASTPARAMXML_H
#define DOMAINXML_MULTICASTPARAMXML_H

#include <vector>

#include "records/MulticastParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Multicast settings: one "MulticastParam" element per record.
class MulticastParamXml {
public:
    bool createDomainXmlNode(const std::vector<MulticastParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
