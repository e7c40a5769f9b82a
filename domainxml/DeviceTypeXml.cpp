#include "domainxml/DeviceTypeXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool DeviceTypeXml::createDomainXmlNode(const DeviceType& type, SafePointer<DomainXmlNode>& node)
{
    using R = DeviceType;
    return writeAttributes(node, type,
        attribute("DeviceTypeId", &R::getDeviceTypeId),
        attribute("DeviceTypeName", &R::getDeviceTypeName));
}

bool DeviceTypeXml::createDomainXmlNode(const std::vector<DeviceType>& types, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, types, "DeviceType", out);
}

bool DeviceTypeXml::parseDomainXmlNode(const SafePointer<DomainXmlNode>& node, DeviceType& type)
{
    if (node.isNull()) {
        return false;
    }
    using R = DeviceType;
    parseAttributes(*node, "DeviceTypeXml", type,
        field("DeviceTypeId", &R::setDeviceTypeId),
        field("DeviceTypeName", &R::setDeviceTypeName));
    return true;
}

bool DeviceTypeXml::parseDomainXmlNodeList(const SafePointer<DomainXmlNode>& node, std::vector<DeviceType>& out)
{
    return parseList(*this, node, out);
}
