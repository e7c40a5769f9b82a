#ifndef DOMAINXML_ALARMSNAPSHOTPOLICYXML_H
#define DOMAINXML_ALARMSNAPSHOTPOLICYXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmSnapshotPolicy.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Snapshots on alarms: attributes, "SnapshotParameter", "AlarmEventList".
class AlarmSnapshotPolicyXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmSnapshotPolicy& policy, SafePointer<DomainXmlNode>& node);
};

#endif
