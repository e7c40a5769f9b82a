#ifndef DOMAINXML_OSDPRINTTIMEXML_H
#define DOMAINXML_OSDPRINTTIMEXML_H

#include "records/OSDPrintTime.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The time display of the OSD settings.
class OSDPrintTimeXml {
public:
    OSDPrintTimeXml() = default;
    virtual ~OSDPrintTimeXml();
    bool createDomainXmlNode(const OSDPrintTime& time, SafePointer<DomainXmlNode>& node);
};

#endif
