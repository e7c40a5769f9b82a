#include "domainxml/MulticastParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const MulticastParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = MulticastParam;
    return writeAttributes(node, param,
        attribute("EnableFlag", &R::getEnableFlag),
        attribute("Port", &R::getPort),
        attribute("Interval", &R::getInterval),
        attribute("IP", &R::getIP),
        attribute("IPProtoVer", &R::getIPProtoVer));
}

}  // namespace

bool MulticastParamXml::createDomainXmlNode(const std::vector<MulticastParam>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(entryWriter(writeEntry), params, "MulticastParam", out);
}
