#ifndef DOMAINXML_SVCSTREAMCONFIGUREXML_H
#define DOMAINXML_SVCSTREAMCONFIGUREXML_H

#include <vector>

#include "records/SVCStreamConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Scalable sub-streams: one "SVCStreamConfigure" element per sub-stream;
// true whenever out holds a node.
class SVCStreamConfigureXml {
public:
    bool createDomainXmlNode(const std::vector<SVCStreamConfigure>& streams, SafePointer<DomainXmlNode>& out);
};

#endif
