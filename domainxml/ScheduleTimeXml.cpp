#include "domainxml/ScheduleTimeXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool ScheduleTimeXml::createDomainXmlNode(const ScheduleTime& time, SafePointer<DomainXmlNode>& node)
{
    using R = ScheduleTime;
    return writeAttributes(node, time,
        attribute("StartTime", &R::getStartTime),
        attribute("EndTime", &R::getEndTime));
}
