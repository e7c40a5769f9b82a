#ifndef DOMAINXML_ALARMEVENTXML_H
#define DOMAINXML_ALARMEVENTXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/AlarmEvent.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Alarm references: "AlarmId", "MajorAlarmType", "AlarmType" (not in the
// record's order). The list form fills a container that the caller names;
// the element form writes one entry.
class AlarmEventXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<AlarmEvent>& events, SafePointer<DomainXmlNode>& out);
    bool createDomainXmlNode(const AlarmEvent& event, SafePointer<DomainXmlNode>& node);
};

#endif
