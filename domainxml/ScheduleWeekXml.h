#ifndef DOMAINXML_SCHEDULEWEEKXML_H
#define DOMAINXML_SCHEDULEWEEKXML_H

#include "domainxml/IDomainXml.h"
#include "records/ScheduleWeek.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One week day: "WeekDay" and its "ScheduleTimeList".
class ScheduleWeekXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScheduleWeek& week, SafePointer<DomainXmlNode>& node);
};

#endif
