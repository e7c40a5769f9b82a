#ifndef DOMAINXML_PROTOCOLCONFIGPARAMXML_H
#define DOMAINXML_PROTOCOLCONFIGPARAMXML_H

#include <vector>

#include "records/ProtocolParameter.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Protocol parameters: one "ProtocolConfigParam" element per entry. Its
// "ProtocolName" holds the protocol's name; the item name is not written.
class ProtocolConfigParamXml {
public:
    bool createDomainXmlNode(const std::vector<ProtocolParameter>& params, SafePointer<DomainXmlNode>& out);
};

#endif
