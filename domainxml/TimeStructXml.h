#ifndef DOMAINXML_TIMESTRUCTXML_H
#define DOMAINXML_TIMESTRUCTXML_H

#include <string>

#include "records/TimeStruct.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// A calendar time as a new element called name, appended after the
// children of parent. False only for an empty parent.
class TimeStructXml {
public:
    static bool createDomainXmlNode(const TimeStruct& time, const std::string& name, SafePointer<DomainXmlNode>& parent);
};

#endif
