#include "domainxml/SnapshotPolicyXml.h"

#include "domainxml/AlarmSnapshotPolicyXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"
#include "domainxml/ScheduleSnapshotPolicyXml.h"
#include "domainxml/UploadPolicyXml.h"

using namespace domainxml;

bool SnapshotPolicyXml::createDomainXmlNode(const std::vector<SnapshotPolicy>& policies,
                                            SafePointer<DomainXmlNode>& out)
{
    using R = SnapshotPolicy;
    return writeEach(out, policies, "SnapshotPolicy", [](DomainXmlNode& entry, const R& policy) {
        AlarmSnapshotPolicyXml alarm;
        ScheduleSnapshotPolicyXml schedule;
        UploadPolicyXml upload;
        return setAttributes(entry, policy,
                   attribute("DeviceId", &R::getDeviceId),
                   attribute("CameraId", &R::getCameraId),
                   attribute("SaveDays", &R::getSaveDays),
                   attribute("CycleWriteFlag", &R::getCycleWriteFlag),
                   attribute("IsRedundancy", &R::getIsRedundancy))
            && appendChild(entry, "AlarmSnapshotPolicy", alarm, policy.getAlarmSnapshotPolicy())
            && appendChild(entry, "ScheduleSnapshotPolicy", schedule, policy.getScheduleSnapshotPolicy())
            && appendChild(entry, "UploadPolicy", upload, policy.getUploadPolicy());
    });
}
