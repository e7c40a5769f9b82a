#include "domainxml/ScheduleTimeSegmentXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool ScheduleTimeSegmentXml::createDomainXmlNode(const ScheduleTimeSegment& segment, SafePointer<DomainXmlNode>& node)
{
    using R = ScheduleTimeSegment;
    // Unsigned 32-bit values: "%llu", never negative.
    return writeAttributes(node, segment,
        attribute("BeginTime", &R::getBeginTime),
        attribute("EndTime", &R::getEndTime));
}
