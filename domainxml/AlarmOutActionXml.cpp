#include "domainxml/AlarmOutActionXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmOutActionXml::createDomainXmlNode(const AlarmOutAction& action, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmOutAction;
    return writeAttributes(node, action,
        attribute("DeviceId", &R::getDeviceId),
        attribute("AlarmOutId", &R::getAlarmOutId),
        attribute("AlarmOutFlag", &R::getAlarmOutFlag),
        attribute("EventTypeId", &R::getEventTypeId));
}
