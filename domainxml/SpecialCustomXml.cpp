#include "domainxml/SpecialCustomXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool SpecialCustomXml::createDomainXmlNode(const SpecialCustom& custom, SafePointer<DomainXmlNode>& node)
{
    using R = SpecialCustom;
    return writeAttributes(node, custom,
        attribute("DispalyInfoShowFlag", &R::getDispalyInfoShowFlag),
        attribute("StreamNameShowFlag", &R::getStreamNameShowFlag),
        attribute("EncodeTypeShowFlag", &R::getEncodeTypeShowFlag),
        attribute("ResolutionNameShowFlag", &R::getResolutionNameShowFlag),
        attribute("FrameRateShowFlag", &R::getFrameRateShowFlag),
        attribute("BitRateShowFlag", &R::getBitRateShowFlag));
}
