#ifndef DOMAINXML_PROTOCOLTYPEINFOXML_H
#define DOMAINXML_PROTOCOLTYPEINFOXML_H

#include <vector>

#include "records/ProtocolTypeInfo.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Protocol types: one "ProtocolConfig" element per protocol.
class ProtocolTypeInfoXml {
public:
    ProtocolTypeInfoXml() = default;
    virtual ~ProtocolTypeInfoXml();
    bool createDomainXmlNode(const std::vector<ProtocolTypeInfo>& infos, SafePointer<DomainXmlNode>& out);
};

#endif
