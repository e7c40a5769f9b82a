#ifndef DOMAINXML_TIMEZONEEXPARAMXML_H
#define DOMAINXML_TIMEZONEEXPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/TimeZoneParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The time zone and the daylight-saving rule, written in place.
class TimeZoneExParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const TimeZoneParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
