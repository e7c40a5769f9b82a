#include "domainxml/ScheduleSnapshotPolicyXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleTimeParamXml.h"
#include "domainxml/SnapshotParameterXml.h"

using namespace domainxml;

bool ScheduleSnapshotPolicyXml::createDomainXmlNode(const ScheduleSnapshotPolicy& policy,
                                                    SafePointer<DomainXmlNode>& node)
{
    using R = ScheduleSnapshotPolicy;
    return buildNode(node, [&](DomainXmlNode& n) {
        SnapshotParameterXml parameter;
        ScheduleTimeParamXml schedule;
        return setAttributes(n, policy,
                   attribute("OpenFlag", &R::getOpenFlag),
                   attribute("ScheduleSnapshotType", &R::getScheduleSnapshotType))
            && appendChild(n, "SnapshotParameter", parameter, policy.getSnapshotParameter())
            && appendChild(n, "ScheduleRecordTimeParam", schedule, policy.getScheduleRecordTimeParam());
    });
}
