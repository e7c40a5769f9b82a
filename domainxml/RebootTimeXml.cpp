#include "domainxml/RebootTimeXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool RebootTimeXml::createDomainXmlNode(const std::vector<RebootTime>& times, SafePointer<DomainXmlNode>& out)
{
    using R = RebootTime;
    // Every entry is appended with whatever attributes it received.
    return writeEach(out, times, "RebootTime", [](DomainXmlNode& entry, const R& time) {
        setAttributes(entry, time,
            attribute("Month", &R::getMonth),
            attribute("Day", &R::getDay),
            attribute("Weekday", &R::getWeekday),
            attribute("Second", &R::getSecond));
        return true;
    });
}
