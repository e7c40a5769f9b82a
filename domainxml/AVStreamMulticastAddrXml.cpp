#include "domainxml/AVStreamMulticastAddrXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const AVStreamMulticastAddr& address, SafePointer<DomainXmlNode>& node)
{
    using R = AVStreamMulticastAddr;
    return writeAttributes(node, address,
        attribute("DeviceId", &R::getDeviceId),
        attribute("CameraId", &R::getCameraId),
        attribute("MulticastIP", &R::getMulticastIP),
        attribute("MulticastProt", &R::getMulticastProt));
}

}  // namespace

bool AVStreamMulticastAddrXml::createDomainXmlNode(const std::vector<AVStreamMulticastAddr>& addresses,
                                                   SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), addresses, "AVStreamMulticastAddr", out);
}
