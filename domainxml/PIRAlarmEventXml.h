#ifndef DOMAINXML_PIRALARMEVENTXML_H
#define DOMAINXML_PIRALARMEVENTXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/PIRAlarmEvent.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// PIR alarm events: one "PIRAlarmEvent" element per event, schedule first.
// An event that cannot be written is left out; the others are still written.
class PIRAlarmEventXml : public IDomainXml {
public:
    bool createDomainXmlNode(const PIRAlarmEvent& event, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<PIRAlarmEvent>& events, SafePointer<DomainXmlNode>& out);
};

#endif
