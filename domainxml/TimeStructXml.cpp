#include "domainxml/TimeStructXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool TimeStructXml::createDomainXmlNode(const TimeStruct& time, const std::string& name,
                                        SafePointer<DomainXmlNode>& parent)
{
    using R = TimeStruct;
    if (parent.isNull()) {
        return false;
    }
    // The set results are not looked at; the 16-bit fields are written 0 to 65535.
    NodePtr element(DVNEW DomainXmlNode(name));
    setAttributes(*element, time,
        attribute("TimeZone", &R::getTimeZone),
        attribute("DaylightSavingTime", &R::getDaylightSavingTime),
        attribute("Year", &R::getYear),
        attribute("Month", &R::getMonth),
        attribute("Day", &R::getDay),
        attribute("DayOfWeek", &R::getDayOfWeek),
        attribute("Hour", &R::getHour),
        attribute("Minute", &R::getMinute),
        attribute("Second", &R::getSecond),
        attribute("Milliseconds", &R::getMilliseconds));
    parent->addChildNode(element);
    return true;
}
