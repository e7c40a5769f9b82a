#ifndef DOMAINXML_STREAMCONFIGUREXML_H
#define DOMAINXML_STREAMCONFIGUREXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/StreamConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Encoder streams: one "StreamConfig" element per stream.
class StreamConfigureXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<StreamConfigure>& streams, SafePointer<DomainXmlNode>& out);
};

#endif
