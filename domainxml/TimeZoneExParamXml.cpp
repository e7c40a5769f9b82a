#include "domainxml/TimeZoneExParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool TimeZoneExParamXml::createDomainXmlNode(const TimeZoneParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = TimeZoneParam;
    return writeAttributes(node, param,
        attribute("TimeZone", &R::getTimeZone),
        attribute("DSTOpenFlag", &R::getDSTOpenFlag),
        attribute("DSTOffset", &R::getDSTOffset),
        attribute("BeginMonth", &R::getBeginMonth),
        attribute("BeginWeekly", &R::getBeginWeekly),
        attribute("BeginWeekDays", &R::getBeginWeekDays),
        attribute("BeginTime", &R::getBeginTime),
        attribute("EndMonth", &R::getEndMonth),
        attribute("EndWeekly", &R::getEndWeekly),
        attribute("EndWeekDays", &R::getEndWeekDays),
        attribute("EndTime", &R::getEndTime));
}
