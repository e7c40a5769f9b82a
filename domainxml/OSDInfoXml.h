#ifndef DOMAINXML_OSDINFOXML_H
#define DOMAINXML_OSDINFOXML_H

#include "domainxml/IDomainXml.h"
#include "records/OSDInfo.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One OSD text item with integer position.
class OSDInfoXml : public IDomainXml {
public:
    bool createDomainXmlNode(const OSDInfo& info, SafePointer<DomainXmlNode>& node);
};

#endif
