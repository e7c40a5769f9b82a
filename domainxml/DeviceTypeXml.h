#ifndef DOMAINXML_DEVICETYPEXML_H
#define DOMAINXML_DEVICETYPEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/DeviceType.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The device-type dictionary: one "DeviceType" element per type. Also reads
// the same format back (the old device-type file).
class DeviceTypeXml : public IDomainXml {
public:
    bool createDomainXmlNode(const DeviceType& type, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<DeviceType>& types, SafePointer<DomainXmlNode>& out);
    bool parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, DeviceType& type);
    bool parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node, std::vector<DeviceType>& out);
};

#endif
