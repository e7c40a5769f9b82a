#include "domainxml/NetworkAlarmParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeOutAction(const AlarmOutAction& action, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmOutAction;
    return writeAttributes(node, action,
        attribute("DeviceId", &R::getDeviceId),
        attribute("AlarmOutId", &R::getAlarmOutId),
        attribute("AlarmOutFlag", &R::getAlarmOutFlag),
        attribute("EventTypeId", &R::getEventTypeId));
}

bool writePTZAction(const AlarmPTZAction& action, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmPTZAction;
    return writeAttributes(node, action,
        attribute("EventTypeId", &R::getEventTypeId),
        attribute("DeviceId", &R::getDeviceId),
        attribute("CameraId", &R::getCameraId),
        attribute("ComId", &R::getComId),
        attribute("PtzId", &R::getPtzId),
        attribute("PtzOperationCmd",
                  [](const R& a) { return boundedText(a.getPtzOperationCmd(), R::MAX_CMD_LEN + 1); }),
        attribute("PtzOperationCmdLen", &R::getPtzOperationCmdLen));
}

bool writeEvent(const NetworkAlarmEvent& event, SafePointer<DomainXmlNode>& node)
{
    using R = NetworkAlarmEvent;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, event,
                   attribute("NetworkCardId", &R::getNetworkCardId),
                   attribute("AlarmEnableFlag", &R::getAlarmEnableFlag))
            && appendList(n, event.getAlarmOutActionList(), "AlarmOutAction", entryWriter(writeOutAction))
            && appendList(n, event.getAlarmPTZActionList(), "AlarmPTZAction", entryWriter(writePTZAction));
    });
}

}  // namespace

bool NetworkAlarmParamXml::createDomainXmlNode(const NetworkAlarmParam& param, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param, attribute("Interval", &NetworkAlarmParam::getInterval))
            && appendList(n, param.getNetworkAlarmEventList(), "NetworkAlarmEvent", entryWriter(writeEvent));
    });
}
