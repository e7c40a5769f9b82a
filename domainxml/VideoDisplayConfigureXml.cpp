#include "domainxml/VideoDisplayConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

bool VideoDisplayConfigureXml::createDomainXmlNode(const VideoDisplayConfigure& config,
                                                   SafePointer<DomainXmlNode>& node)
{
    using R = VideoDisplayConfigure;
    using D = VideoDisplayDevice;
    return buildNode(node, [&](DomainXmlNode& n) {
        // Every device entry is called "deviceNameList"; there is no
        // enclosing list element.
        return setAttributes(n, config,
                   attribute("supportFlag", &R::getSupportFlag),
                   attribute("showip", &R::getShowip),
                   attribute("captureId", &R::getCaptureId),
                   attribute("inputMode", &R::getInputMode),
                   attribute("interPolation", &R::getInterPolation),
                   attribute("displayVideoSystem", &R::getDisplayVideoSystem),
                   attribute("VideoOutSwitchFlag", &R::getVideoOutSwitchFlag))
            && appendEach(n, config.getDeviceNameList(), "deviceNameList", [](DomainXmlNode& entry, const D& device) {
                   return setAttributes(entry, device,
                       attribute("deviceName", &D::getDeviceName),
                       attribute("description", &D::getDescription));
               });
    });
}
