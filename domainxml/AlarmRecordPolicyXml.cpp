#include "domainxml/AlarmRecordPolicyXml.h"

#include "domainxml/AlarmEventXml.h"
#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmRecordPolicyXml::createDomainXmlNode(const AlarmRecordPolicy& policy, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmRecordPolicy;
    return buildNode(node, [&](DomainXmlNode& n) {
        n.clear();
        AlarmEventXml event;
        return setAttributes(n, policy,
                   attribute("AlarmPreRecordTime", &R::getAlarmPreRecordTime),
                   attribute("AlarmDelayRecordTime", &R::getAlarmDelayRecordTime),
                   attribute("AlarmFileLockFlag", &R::getAlarmFileLockFlag),
                   attribute("AlarmFileOpenFlag", &R::getAlarmFileOpenFlag))
            && appendList(n, policy.getAlarmEventList(), "AlarmEvent", event);
    });
}
