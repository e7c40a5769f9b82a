#include "domainxml/BitrateTypeXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const BitrateType& type, SafePointer<DomainXmlNode>& node)
{
    using R = BitrateType;
    return writeAttributes(node, type,
        attribute("BitrateTypeId", &R::getBitrateTypeId),
        attribute("BitrateTypeName", &R::getBitrateTypeName));
}

}  // namespace

bool BitrateTypeXml::createDomainXmlNode(const std::vector<BitrateType>& types, SafePointer<DomainXmlNode>& out)
{
    // The dictionary replaces whatever the element held.
    return buildNode(out, [&](DomainXmlNode& n) {
        n.clear();
        return appendEntries(n, types, "BitrateType", entryWriter(writeEntry));
    });
}
