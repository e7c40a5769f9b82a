#ifndef DOMAINXML_ALARMRECORDPOLICYXML_H
#define DOMAINXML_ALARMRECORDPOLICYXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmRecordPolicy.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The alarm part of a record policy with its "AlarmEventList". Removes the
// node's children first.
class AlarmRecordPolicyXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmRecordPolicy& policy, SafePointer<DomainXmlNode>& node);
};

#endif
