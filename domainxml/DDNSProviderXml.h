#ifndef DOMAINXML_DDNSPROVIDERXML_H
#define DOMAINXML_DDNSPROVIDERXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/DDNSProvider.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Dynamic-DNS providers: one "DDNSProvider" element per provider.
class DDNSProviderXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<DDNSProvider>& providers, SafePointer<DomainXmlNode>& out);
};

#endif
