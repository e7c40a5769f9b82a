#include "domainxml/AlarmEventXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmEventXml::createDomainXmlNode(const std::vector<AlarmEvent>& events, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, events, "AlarmEvent", out);
}

bool AlarmEventXml::createDomainXmlNode(const AlarmEvent& event, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmEvent;
    return writeAttributes(node, event,
        attribute("AlarmId", &R::getAlarmId),
        attribute("MajorAlarmType", &R::getMajorAlarmType),
        attribute("AlarmType", &R::getAlarmType));
}
