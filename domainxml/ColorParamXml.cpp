#include "domainxml/ColorParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool ColorParamXml::createDomainXmlNode(const ColorParam& color, SafePointer<DomainXmlNode>& node)
{
    using R = ColorParam;
    return writeAttributes(node, color,
        attribute("Red", &R::getRed),
        attribute("Green", &R::getGreen),
        attribute("Blue", &R::getBlue),
        attribute("Alpha", &R::getAlpha));
}
