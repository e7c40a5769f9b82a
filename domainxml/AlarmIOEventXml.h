#ifndef DOMAINXML_ALARMIOEVENTXML_H
#define DOMAINXML_ALARMIOEVENTXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/AlarmIOEvent.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Alarm-input events: one "AlarmIOEvent" element per event with its four
// action lists and, last, its weekly schedule.
class AlarmIOEventXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmIOEvent& event, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<AlarmIOEvent>& events, SafePointer<DomainXmlNode>& out);
};

#endif
