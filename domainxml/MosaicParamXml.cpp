#include "domainxml/MosaicParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool MosaicParamXml::createDomainXmlNode(const MosaicParam& mosaic, SafePointer<DomainXmlNode>& node)
{
    using R = MosaicParam;
    return writeAttributes(node, mosaic,
        attribute("Width", &R::getWidth),
        attribute("Height", &R::getHeight));
}
