#ifndef DOMAINXML_ORIGINALYUVCONFIGUREXML_H
#define DOMAINXML_ORIGINALYUVCONFIGUREXML_H

#include "domainxml/IDomainXml.h"
#include "records/OriginalYUVConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The raw YUV output ability (section "OriginalYUV").
class OriginalYUVConfigureXml : public IDomainXml {
public:
    bool createDomainXmlNode(const OriginalYUVConfigure& config, SafePointer<DomainXmlNode>& node);
};

#endif
