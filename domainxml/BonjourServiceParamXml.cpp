#include "domainxml/BonjourServiceParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool BonjourServiceParamXml::createDomainXmlNode(const BonjourServiceParam& param, SafePointer<DomainXmlNode>& node)
{
    return writeAttributes(node, param, attribute("BonjourEnableFlag", &BonjourServiceParam::getBonjourEnableFlag));
}
