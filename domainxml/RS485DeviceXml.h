#ifndef DOMAINXML_RS485DEVICEXML_H
#define DOMAINXML_RS485DEVICEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/RS485Device.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// RS485 serial ports: one "RS485Device" element per port.
class RS485DeviceXml : public IDomainXml {
public:
    bool createDomainXmlNode(const RS485Device& device, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<RS485Device>& devices, SafePointer<DomainXmlNode>& out);
};

#endif
