#ifndef DOMAINXML_TIMEREBOOTPARAMXML_H
#define DOMAINXML_TIMEREBOOTPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/TimeRebootParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The timed reboot, written in place: "EnableTimeReboot" and the
// "RebootTimeList".
class TimeRebootParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const TimeRebootParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
