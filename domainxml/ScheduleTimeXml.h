#ifndef DOMAINXML_SCHEDULETIMEXML_H
#define DOMAINXML_SCHEDULETIMEXML_H

#include "domainxml/IDomainXml.h"
#include "records/ScheduleTime.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One time range of a week day: "StartTime", "EndTime".
class ScheduleTimeXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScheduleTime& time, SafePointer<DomainXmlNode>& node);
};

#endif
