#include "domainxml/LoudhailerParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool LoudhailerParamXml::createDomainXmlNode(const LoudhailerParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = LoudhailerParam;
    return writeAttributes(node, param,
        attribute("CameraId", &R::getCameraId),
        attribute("LoudhailerEnableFlag", &R::getLoudhailerEnableFlag),
        attribute("LoudhailerType", &R::getLoudhailerType),
        attribute("Volume", &R::getVolume));
}

bool LoudhailerParamXml::createDomainXmlNode(const std::vector<LoudhailerParam>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, params, "LoudhailerParam", out);
}
