#ifndef DOMAINXML_AVSTREAMMULTICASTADDRXML_H
#define DOMAINXML_AVSTREAMMULTICASTADDRXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/AVStreamMulticastAddr.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Multicast address of each camera stream: one "AVStreamMulticastAddr"
// element per record.
class AVStreamMulticastAddrXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<AVStreamMulticastAddr>& addresses, SafePointer<DomainXmlNode>& out);
};

#endif
