#ifndef DOMAINXML_SCHEDULERECORDPOLICYXML_H
#define DOMAINXML_SCHEDULERECORDPOLICYXML_H

#include "domainxml/IDomainXml.h"
#include "records/ScheduleRecordPolicy.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The schedule part of a record policy. Removes the node's children first;
// the record type goes under "ScheduleReocrdType".
class ScheduleRecordPolicyXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScheduleRecordPolicy& policy, SafePointer<DomainXmlNode>& node);
};

#endif
