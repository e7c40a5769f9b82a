#ifndef DOMAINXML_PTZPROTOCOLXML_H
#define DOMAINXML_PTZPROTOCOLXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/PTZProtocol.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// PTZ protocols: the element it is given ends up holding one "PTZProtocol"
// element per protocol.
class PTZProtocolXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<PTZProtocol>& protocols, SafePointer<DomainXmlNode>& out);
};

#endif
