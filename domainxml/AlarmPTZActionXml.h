#ifndef DOMAINXML_ALARMPTZACTIONXML_H
#define DOMAINXML_ALARMPTZACTIONXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmPTZAction.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One "AlarmPTZAction" entry of an event's action list. The command is
// written as its bytes up to the first zero byte.
class AlarmPTZActionXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmPTZAction& action, SafePointer<DomainXmlNode>& node);
};

#endif
