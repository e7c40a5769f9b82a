#include "domainxml/RecordPolicyXml.h"

#include "domainxml/AlarmRecordPolicyXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleRecordPolicyXml.h"

using namespace domainxml;

bool RecordPolicyXml::createDomainXmlNode(const RecordPolicy& policy, SafePointer<DomainXmlNode>& node)
{
    using R = RecordPolicy;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, policy,
                   attribute("DeviceId", &R::getDeviceId),
                   attribute("CameraId", &R::getCameraId),
                   attribute("SaveDays", &R::getSaveDays),
                   attribute("AudioOpenFlag", &R::getAudioOpenFlag),
                   attribute("CycleWriteFlag", &R::getCycleWriteFlag),
                   attribute("IsRedundancy", &R::getIsRedundancy),
                   attribute("DiskGroupId", &R::getDiskGroupId),
                   attribute("StreamId", &R::getStreamId))
            && appendChild(n, "AlarmRecordPolicy", AlarmRecordPolicyXml(), policy.getAlarmRecordPolicy())
            && appendChild(n, "ScheduleRecordPolicy", ScheduleRecordPolicyXml(), policy.getScheduleRecordPolicy());
    });
}

bool RecordPolicyXml::createDomainXmlNode(const std::vector<RecordPolicy>& policies, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, policies, "RecordPolicy", out);
}
