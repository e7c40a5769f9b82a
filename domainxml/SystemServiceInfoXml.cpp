#include "domainxml/SystemServiceInfoXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool SystemServiceInfoXml::createDomainXmlNode(const SystemServiceInfo& info, SafePointer<DomainXmlNode>& node)
{
    using R = SystemServiceInfo;
    return writeAttributes(node, info,
        attribute("FTPEnableFlag", &R::getFTPEnableFlag),
        attribute("TelnetEnableFlag", &R::getTelnetEnableFlag),
        attribute("WebLanguageID", &R::getWebLanguageID));
}
