#ifndef DOMAINXML_ALARMTYPEXML_H
#define DOMAINXML_ALARMTYPEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/AlarmType.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Alarm type names: one "AlarmType" element per type.
class AlarmTypeXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<AlarmType>& types, SafePointer<DomainXmlNode>& out);
};

#endif
