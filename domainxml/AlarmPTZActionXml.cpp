#include "domainxml/AlarmPTZActionXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AlarmPTZActionXml::createDomainXmlNode(const AlarmPTZAction& action, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmPTZAction;
    return writeAttributes(node, action,
        attribute("CameraId", &R::getCameraId),
        attribute("ComId", &R::getComId),
        attribute("DeviceId", &R::getDeviceId),
        attribute("EventTypeId", &R::getEventTypeId),
        attribute("PtzId", &R::getPtzId),
        attribute("PtzOperationCmd",
                  [](const R& a) { return boundedText(a.getPtzOperationCmd(), R::MAX_CMD_LEN + 1); }),
        attribute("PtzOperationCmdLen", &R::getPtzOperationCmdLen),
        attribute("Reserve", &R::getReserve));
}
