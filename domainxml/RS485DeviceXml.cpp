#include "domainxml/RS485DeviceXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool RS485DeviceXml::createDomainXmlNode(const RS485Device& device, SafePointer<DomainXmlNode>& node)
{
    using R = RS485Device;
    return writeAttributes(node, device,
        attribute("ComId", &R::getComId),
        attribute("ComName", &R::getComName),
        attribute("BaudRate", &R::getBaudRate),
        attribute("DataBits", &R::getDataBits),
        attribute("StopBits", &R::getStopBits),
        attribute("Parity", &R::getParity),
        attribute("FlowControl", &R::getFlowControl));
}

bool RS485DeviceXml::createDomainXmlNode(const std::vector<RS485Device>& devices, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, devices, "RS485Device", out);
}
