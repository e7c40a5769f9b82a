#ifndef DOMAINXML_DEVICEPORTXML_H
#define DOMAINXML_DEVICEPORTXML_H

#include "records/DevicePort.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The device's service ports, set on the element it is given (twelve
// attributes, ports as unsigned 64-bit numbers); it adds no element.
class DevicePortXml {
public:
    bool createDomainXmlNode(const DevicePort& port, SafePointer<DomainXmlNode>& node);
};

#endif
