#include "domainxml/AlarmOutDeviceXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const AlarmOutDevice& device, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmOutDevice;
    return writeAttributes(node, device,
        attribute("AlarmOutId", &R::getAlarmOutId),
        attribute("AlarmOutName", &R::getAlarmOutName),
        attribute("AlarmValidSignal", &R::getAlarmValidSignal),
        attribute("AlarmMode", &R::getAlarmMode),
        attribute("AlarmOutFrequency", &R::getAlarmOutFrequency),
        attribute("AlarmTime", &R::getAlarmTime),
        attribute("ActivatedStartTime", asUnsigned64(&R::getActivatedStartTime)),
        attribute("ActivatedEndTime", asUnsigned64(&R::getActivatedEndTime)));
}

}  // namespace

bool AlarmOutDeviceXml::createDomainXmlNode(const std::vector<AlarmOutDevice>& devices, SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), devices, "AlarmOutDevice", out);
}
