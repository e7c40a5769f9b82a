#ifndef DOMAINXML_ALARMOVERLAYACTIONXML_H
#define DOMAINXML_ALARMOVERLAYACTIONXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmOverlayAction.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One "AlarmOverlayAction" entry of an event's action list, with its
// "OSDInfo" child.
class AlarmOverlayActionXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmOverlayAction& action, SafePointer<DomainXmlNode>& node);
};

#endif
