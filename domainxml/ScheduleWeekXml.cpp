#include "domainxml/ScheduleWeekXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleTimeXml.h"

using namespace domainxml;

bool ScheduleWeekXml::createDomainXmlNode(const ScheduleWeek& week, SafePointer<DomainXmlNode>& node)
{
    using R = ScheduleWeek;
    return buildNode(node, [&](DomainXmlNode& n) {
        ScheduleTimeXml time;
        return setAttributes(n, week, attribute("WeekDay", &R::getWeekDay))
            && appendList(n, week.getScheduleTimeList(), "ScheduleTime", time);
    });
}
