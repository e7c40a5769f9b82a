#include "domainxml/ScheduleRecordPolicyXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleRecordTimeParamXml.h"

using namespace domainxml;

bool ScheduleRecordPolicyXml::createDomainXmlNode(const ScheduleRecordPolicy& policy, SafePointer<DomainXmlNode>& node)
{
    using R = ScheduleRecordPolicy;
    return buildNode(node, [&](DomainXmlNode& n) {
        n.clear();
        ScheduleRecordTimeParamXml schedule;
        return setAttributes(n, policy,
                   attribute("ScheduleReocrdType", &R::getScheduleRecordType),
                   attribute("ScheduleRecordOpenFlag", &R::getScheduleRecordOpenFlag))
            && appendChild(n, "ScheduleRecordTimeParam", schedule, policy.getScheduleRecordTimeParam());
    });
}
