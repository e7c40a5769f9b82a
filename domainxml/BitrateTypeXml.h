#ifndef DOMAINXML_BITRATETYPEXML_H
#define DOMAINXML_BITRATETYPEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/BitrateType.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The bit-rate type dictionary: one "BitrateType" element per entry. The
// element it is given ends up holding only these entries.
class BitrateTypeXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<BitrateType>& types, SafePointer<DomainXmlNode>& out);
};

#endif
