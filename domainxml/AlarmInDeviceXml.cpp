#include "domainxml/AlarmInDeviceXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmInDeviceXml::createDomainXmlNode(const AlarmInDevice& device, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmInDevice;
    return writeAttributes(node, device,
        attribute("AlarmInId", &R::getAlarmInId),
        attribute("AlarmInName", &R::getAlarmInName),
        attribute("AlarmInValidLevel", &R::getAlarmInValidLevel));
}

bool AlarmInDeviceXml::createDomainXmlNode(const std::vector<AlarmInDevice>& devices, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, devices, "AlarmInDevice", out);
}
