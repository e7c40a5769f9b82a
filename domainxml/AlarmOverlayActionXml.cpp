#include "domainxml/AlarmOverlayActionXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/OSDInfoXml.h"

using namespace domainxml;

bool AlarmOverlayActionXml::createDomainXmlNode(const AlarmOverlayAction& action, SafePointer<DomainXmlNode>& node)
{
    using R = AlarmOverlayAction;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, action,
                   attribute("CameraId", &R::getCameraId),
                   attribute("DeviceId", &R::getDeviceId),
                   attribute("EventTypeId", &R::getEventTypeId))
            && appendChild(n, "OSDInfo", OSDInfoXml(), action.getOSDInfo());
    });
}
