#include "domainxml/OcclusionDetectionEventXml.h"

#include "domainxml/AlarmOutActionXml.h"
#include "domainxml/AlarmPTZActionXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/OcclusionDetectionParamXml.h"
#include "domainxml/ScheduleTimeParamXml.h"

using namespace domainxml;

namespace {

bool writeEvent(const OcclusionDetectionEvent& event, SafePointer<DomainXmlNode>& node)
{
    using R = OcclusionDetectionEvent;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, event,
                   attribute("DeviceId", &R::getDeviceId),
                   attribute("CameraId", &R::getCameraId),
                   attribute("OcclusionDetectionEnableFlag", &R::getOcclusionDetectionEnableFlag))
            && appendChild(n, "OcclusionDetectionParam", OcclusionDetectionParamXml(), event.getOcclusionDetectionParam())
            && appendChild(n, "ScheduleTimeParam", ScheduleTimeParamXml(), event.getScheduleTimeParam())
            && appendList(n, event.getAlarmOutActionList(), "AlarmOutAction", AlarmOutActionXml())
            && appendList(n, event.getAlarmPTZActionList(), "AlarmPTZAction", AlarmPTZActionXml());
    });
}

}  // namespace

bool OcclusionDetectionEventXml::createDomainXmlNode(const std::vector<OcclusionDetectionEvent>& events,
                                                     SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEvent), events, "OcclusionDetectionEvent", out);
}
