#include "domainxml/DevicePortXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool DevicePortXml::createDomainXmlNode(const DevicePort& port, SafePointer<DomainXmlNode>& node)
{
    using R = DevicePort;
    return writeAttributes(node, port,
        attribute("DeviceId", &R::getDeviceId),
        attribute("HttpPort", asUnsigned64(&R::getHttpPort)),
        attribute("ControlPort", asUnsigned64(&R::getControlPort)),
        attribute("RTCPPort", asUnsigned64(&R::getRTCPPort)),
        attribute("RTPPort", asUnsigned64(&R::getRTPPort)),
        attribute("RTSPPort", asUnsigned64(&R::getRTSPPort)),
        attribute("TCPAVPort", asUnsigned64(&R::getTCPAVPort)),
        attribute("RegisterPort", asUnsigned64(&R::getRegisterPort)),
        attribute("ReservePort1", asUnsigned64(&R::getReservePort1)),
        attribute("ReservePort2", asUnsigned64(&R::getReservePort2)),
        attribute("ReservePort3", asUnsigned64(&R::getReservePort3)),
        attribute("ReservePort4", asUnsigned64(&R::getReservePort4)));
}
