#ifndef DOMAINXML_ALARMOUTDEVICEXML_H
#define DOMAINXML_ALARMOUTDEVICEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/AlarmOutDevice.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Alarm outputs: one "AlarmOutDevice" element per output.
class AlarmOutDeviceXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<AlarmOutDevice>& devices, SafePointer<DomainXmlNode>& out);
};

#endif
