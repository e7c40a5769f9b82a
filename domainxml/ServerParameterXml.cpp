#include "domainxml/ServerParameterXml.h"

#include "domainxml/DevicePortXml.h"
#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool ServerParameterXml::createDomainXmlNode(const ServerParameter& param, SafePointer<DomainXmlNode>& node)
{
    using R = ServerParameter;
    return buildNode(node, [&](DomainXmlNode& n) {
        DevicePortXml port;
        return setAttributes(n, param,
                   attribute("DeviceId", &R::getDeviceId),
                   attribute("DeviceName", &R::getDeviceName),
                   attribute("Version", &R::getVersion),
                   attribute("ClientBroadcastPort", &R::getClientBroadcastPort),
                   attribute("WebServicePort", &R::getWebServicePort),
                   attribute("AlarmCenterPort", &R::getAlarmCenterPort),
                   attribute("WorkingModeID", &R::getWorkingModeID),
                   attribute("LanguageID", &R::getLanguageID),
                   attribute("NTPStartFlag", &R::getNTPStartFlag))
            && appendChild(n, "DevicePort", port, param.getDevicePort());
    });
}
