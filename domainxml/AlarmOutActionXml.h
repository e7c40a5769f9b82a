#ifndef DOMAINXML_ALARMOUTACTIONXML_H
#define DOMAINXML_ALARMOUTACTIONXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmOutAction.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One "AlarmOutAction" entry of an event's action list.
class AlarmOutActionXml : private IDomainXml {
public:
    bool createDomainXmlNode(const AlarmOutAction& action, SafePointer<DomainXmlNode>& node);
};

#endif
