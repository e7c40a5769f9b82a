#include "domainxml/AreaParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool AreaParamXml::createDomainXmlNode(const AreaParam& area, SafePointer<DomainXmlNode>& node)
{
    using R = AreaParam;
    return writeAttributes(node, area,
        attribute("TopX", &R::getTopX),
        attribute("TopY", &R::getTopY),
        attribute("Width", &R::getWidth),
        attribute("Height", &R::getHeight));
}
