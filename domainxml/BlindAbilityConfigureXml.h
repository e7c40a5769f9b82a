#ifndef DOMAINXML_BLINDABILITYCONFIGUREXML_H
#define DOMAINXML_BLINDABILITYCONFIGUREXML_H

#include "domainxml/IDomainXml.h"
#include "records/BlindAbilityConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The privacy-mask limits.
class BlindAbilityConfigureXml : public IDomainXml {
public:
    bool createDomainXmlNode(const BlindAbilityConfigure& config, SafePointer<DomainXmlNode>& node);
};

#endif
