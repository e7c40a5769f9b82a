#ifndef DOMAINXML_EXTERNINTERFACEXML_H
#define DOMAINXML_EXTERNINTERFACEXML_H

#include "domainxml/IDomainXml.h"
#include "records/ExternInterface.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// A serial interface: its type and an "RS485Device" child with the port
// settings, written on the element the caller created ("ExternInterface").
class ExternInterfaceXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ExternInterface& iface, SafePointer<DomainXmlNode>& node);
};

#endif
