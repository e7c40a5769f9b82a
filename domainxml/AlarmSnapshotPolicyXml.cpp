#include "domainxml/AlarmSnapshotPolicyXml.h"

#include "domainxml/AlarmEventXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/SnapshotParameterXml.h"

using namespace domainxml;

bool AlarmSnapshotPolicyXml::createDomainXmlNode(const AlarmSnapshotPolicy& policy, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmSnapshotPolicy;
    return buildNode(node, [&](DomainXmlNode& n) {
        SnapshotParameterXml parameter;
        return setAttributes(n, policy,
                   attribute("OpenFlag", &R::getOpenFlag),
                   attribute("FileLockFlag", &R::getFileLockFlag),
                   attribute("PreSnapshotTime", &R::getPreSnapshotTime),
                   attribute("DelaySnapshotTime", &R::getDelaySnapshotTime))
            && appendChild(n, "SnapshotParameter", parameter, policy.getSnapshotParameter())
            && appendNewChild(n, "AlarmEventList", [&](NodePtr& list) {
                   AlarmEventXml events;
                   return events.createDomainXmlNode(policy.getAlarmEventList(), list);
               });
    });
}
