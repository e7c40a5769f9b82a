#ifndef DOMAINXML_OSDINFOEXXML_H
#define DOMAINXML_OSDINFOEXXML_H

#include "domainxml/IDomainXml.h"
#include "records/OSDInfoEx.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One overlay item; its position goes under "X" and "Y".
class OSDInfoExXml : public IDomainXml {
public:
    bool createDomainXmlNode(const OSDInfoEx& info, SafePointer<DomainXmlNode>& node);
};

#endif
