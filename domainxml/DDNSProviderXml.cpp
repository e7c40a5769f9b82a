#include "domainxml/DDNSProviderXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const DDNSProvider& provider, SafePointer<DomainXmlNode>& node)
{
    using R = DDNSProvider;
    return writeAttributes(node, provider,
        attribute("DDNSProviderId", &R::getDDNSProviderId),
        attribute("DDNSProviderName", &R::getDDNSProviderName));
}

}  // namespace

bool DDNSProviderXml::createDomainXmlNode(const std::vector<DDNSProvider>& providers, SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), providers, "DDNSProvider", out);
}
