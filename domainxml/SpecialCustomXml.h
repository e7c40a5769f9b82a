#ifndef DOMAINXML_SPECIALCUSTOMXML_H
#define DOMAINXML_SPECIALCUSTOMXML_H

#include "domainxml/IDomainXml.h"
#include "records/SpecialCustom.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Which stream information the overlay shows.
class SpecialCustomXml : public IDomainXml {
public:
    bool createDomainXmlNode(const SpecialCustom& custom, SafePointer<DomainXmlNode>& node);
};

#endif
