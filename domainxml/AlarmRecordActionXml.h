#ifndef DOMAINXML_ALARMRECORDACTIONXML_H
#define DOMAINXML_ALARMRECORDACTIONXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmRecordAction.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One "AlarmRecordAction" entry of an event's action list.
class AlarmRecordActionXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmRecordAction& action, SafePointer<DomainXmlNode>& node);
};

#endif
