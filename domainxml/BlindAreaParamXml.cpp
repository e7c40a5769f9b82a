#include "domainxml/BlindAreaParamXml.h"

#include "domainxml/AreaParamXml.h"
#include "domainxml/ColorParamXml.h"
#include "domainxml/DomainXmlHelper.h"
#include "domainxml/MosaicParamXml.h"

using namespace domainxml;

bool BlindAreaParamXml::createDomainXmlNode(const BlindAreaParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = BlindAreaParam;
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, param,
                   attribute("CameraId", &R::getCameraId),
                   attribute("EnableFlag", &R::getEnableFlag),
                   attribute("Type", &R::getType))
            && appendChild(n, "ColorParam", ColorParamXml(), param.getColorParam())
            && appendList(n, param.getAreaParamList(), "AreaParam", AreaParamXml())
            && appendChild(n, "MosaicParam", MosaicParamXml(), param.getMosaicParam());
    });
}

bool BlindAreaParamXml::createDomainXmlNode(const std::vector<BlindAreaParam>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, params, "BlindAreaParam", out);
}
