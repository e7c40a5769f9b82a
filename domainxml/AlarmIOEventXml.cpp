#include "domainxml/AlarmIOEventXml.h"

#include "domainxml/AlarmOutActionXml.h"
#include "domainxml/AlarmOverlayActionXml.h"
#include "domainxml/AlarmPTZActionXml.h"
#include "domainxml/AlarmRecordActionXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/ScheduleTimeParamXml.h"

using namespace domainxml;

bool AlarmIOEventXml::createDomainXmlNode(const AlarmIOEvent& event, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmIOEvent;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, event,
                   attribute("AlarmInId", &R::getAlarmInId),
                   attribute("AlarmIOEnableFlag", &R::getAlarmIOEnableFlag),
                   attribute("DeviceId", &R::getDeviceId),
                   attribute("EventId", &R::getEventId),
                   attribute("PolicyId", &R::getPolicyId))
            && appendList(n, event.getAlarmOutActionList(), "AlarmOutAction", AlarmOutActionXml())
            && appendList(n, event.getAlarmRecordActionList(), "AlarmRecordAction", AlarmRecordActionXml())
            && appendList(n, event.getAlarmPTZActionList(), "AlarmPTZAction", AlarmPTZActionXml())
            && appendList(n, event.getAlarmOverlayActionList(), "AlarmOverlayAction", AlarmOverlayActionXml())
            && appendChild(n, "ScheduleTimeParam", ScheduleTimeParamXml(), event.getScheduleTimeParam());
    });
}

bool AlarmIOEventXml::createDomainXmlNode(const std::vector<AlarmIOEvent>& events, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, events, "AlarmIOEvent", out);
}
