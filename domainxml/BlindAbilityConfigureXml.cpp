#include "domainxml/BlindAbilityConfigureXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool BlindAbilityConfigureXml::createDomainXmlNode(const BlindAbilityConfigure& config,
                                                   SafePointer<DomainXmlNode>& node)
{
    using R = BlindAbilityConfigure;
    return writeAttributes(node, config,
        attribute("maxBlindAreaNum", &R::getMaxBlindAreaNum),
        attribute("blindWidth", &R::getBlindWidth),
        attribute("blindHeight", &R::getBlindHeight),
        attribute("blindType", &R::getBlindType));
}
