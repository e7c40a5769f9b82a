#include "domainxml/ExternInterfaceXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/RS485DeviceXml.h"

using namespace domainxml;

bool ExternInterfaceXml::createDomainXmlNode(const ExternInterface& iface, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, iface, attribute("InterfaceType", &ExternInterface::getInterfaceType))
            && appendChild(n, "RS485Device", RS485DeviceXml(), iface.getRS485Device());
    });
}
