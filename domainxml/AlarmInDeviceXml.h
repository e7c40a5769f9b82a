#ifndef DOMAINXML_ALARMINDEVICEXML_H
#define DOMAINXML_ALARMINDEVICEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/AlarmInDevice.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Alarm inputs: one "AlarmInDevice" element per input.
class AlarmInDeviceXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmInDevice& device, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<AlarmInDevice>& devices, SafePointer<DomainXmlNode>& out);
};

#endif
