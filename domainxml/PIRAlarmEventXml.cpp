#include "domainxml/PIRAlarmEventXml.h"

#include "domainxml/AlarmOutActionXml.h"
#include "domainxml/AlarmOverlayActionXml.h"
#include "domainxml/AlarmPTZActionXml.h"
#include "domainxml/AlarmRecordActionXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleTimeParamXml.h"

using namespace domainxml;

bool PIRAlarmEventXml::createDomainXmlNode(const PIRAlarmEvent& event, SafePointer<DomainXmlNode>& node)
{
    using R = PIRAlarmEvent;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, event,
                   attribute("EventId", &R::getEventId),
                   attribute("PolicyId", &R::getPolicyId),
                   attribute("DeviceId", &R::getDeviceId),
                   attribute("CameraId", &R::getCameraId),
                   attribute("PIRAlarmEnableFlag", &R::getPIRAlarmEnableFlag),
                   attribute("AlarmInterval", &R::getAlarmInterval))
            && appendChild(n, "ScheduleTimeParam", ScheduleTimeParamXml(), event.getScheduleTimeParam())
            && appendList(n, event.getAlarmOutActionList(), "AlarmOutAction", AlarmOutActionXml())
            && appendList(n, event.getAlarmRecordActionList(), "AlarmRecordAction", AlarmRecordActionXml())
            && appendList(n, event.getAlarmPTZActionList(), "AlarmPTZAction", AlarmPTZActionXml())
            && appendList(n, event.getAlarmOverlayActionList(), "AlarmOverlayAction", AlarmOverlayActionXml());
    });
}

bool PIRAlarmEventXml::createDomainXmlNode(const std::vector<PIRAlarmEvent>& events, SafePointer<DomainXmlNode>& out)
{
    // An event that cannot be written is left out; the others still are.
    return buildNode(out, [&](DomainXmlNode& n) {
        for (const PIRAlarmEvent& event : events) {
            appendChild(n, "PIRAlarmEvent", *this, event);
        }
        return true;
    });
}
