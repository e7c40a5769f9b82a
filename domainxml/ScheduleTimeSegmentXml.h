#ifndef DOMAINXML_SCHEDULETIMESEGMENTXML_H
#define DOMAINXML_SCHEDULETIMESEGMENTXML_H

#include "domainxml/IDomainXml.h"
#include "records/ScheduleTimeSegment.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One absolute time segment: "BeginTime", "EndTime" in unsigned decimal.
class ScheduleTimeSegmentXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScheduleTimeSegment& segment, SafePointer<DomainXmlNode>& node);
};

#endif
