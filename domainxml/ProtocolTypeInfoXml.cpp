#include "domainxml/ProtocolTypeInfoXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const ProtocolTypeInfo& info, SafePointer<DomainXmlNode>& node)
{
    using R = ProtocolTypeInfo;
    return writeAttributes(node, info,
        attribute("ProtocolName", &R::getProtocolName),
        attribute("ProtocolId", &R::getProtocolId),
        attribute("ProtocolType", &R::getProtocolType),
        attribute("ProtocolEnable", &R::getProtocolEnable));
}

}  // namespace

ProtocolTypeInfoXml::~ProtocolTypeInfoXml()
{
}

bool ProtocolTypeInfoXml::createDomainXmlNode(const std::vector<ProtocolTypeInfo>& infos, SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), infos, "ProtocolConfig", out);
}
