#ifndef DOMAINXML_SCHEDULESNAPSHOTPOLICYXML_H
#define DOMAINXML_SCHEDULESNAPSHOTPOLICYXML_H

#include "domainxml/IDomainXml.h"
#include "records/ScheduleSnapshotPolicy.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Snapshots by schedule: attributes, "SnapshotParameter" and the schedule
// as "ScheduleRecordTimeParam" in the event layout (segments first).
class ScheduleSnapshotPolicyXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ScheduleSnapshotPolicy& policy, SafePointer<DomainXmlNode>& node);
};

#endif
