#include "domainxml/ProtocolConfigParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const ProtocolParameter& parameter, SafePointer<DomainXmlNode>& node)
{
    using R = ProtocolConfigParam;
    return writeAttributes(node, parameter.getProtocolConfigParam(),
        attribute("ProtocolName", &R::getProtocolName),
        attribute("ProtocolVersion", &R::getProtocolVersion),
        attribute("EnableFlag", &R::getEnableFlag));
}

}  // namespace

bool ProtocolConfigParamXml::createDomainXmlNode(const std::vector<ProtocolParameter>& params,
                                                 SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), params, "ProtocolConfigParam", out);
}
