#include "domainxml/PTZProtocolXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const PTZProtocol& protocol, SafePointer<DomainXmlNode>& node)
{
    using R = PTZProtocol;
    return writeAttributes(node, protocol,
        attribute("ProtocolId", &R::getProtocolId),
        attribute("ProtocolName", &R::getProtocolName));
}

}  // namespace

bool PTZProtocolXml::createDomainXmlNode(const std::vector<PTZProtocol>& protocols, SafePointer<DomainXmlNode>& out)
{
    // The protocols replace whatever the element held.
    return buildNode(out, [&](DomainXmlNode& n) {
        n.clear();
        return appendEntries(n, protocols, "PTZProtocol", entryWriter(writeEntry));
    });
}
