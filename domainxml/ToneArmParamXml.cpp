#include "domainxml/ToneArmParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool ToneArmParamXml::createDomainXmlNode(const ToneArmParam& param, SafePointer<DomainXmlNode>& node)
{
    using R = ToneArmParam;
    return writeAttributes(node, param,
        attribute("CameraId", &R::getCameraId),
        attribute("ToneArmEnableFlag", &R::getToneArmEnableFlag),
        attribute("ToneArmType", &R::getToneArmType),
        attribute("Volume", &R::getVolume));
}

bool ToneArmParamXml::createDomainXmlNode(const std::vector<ToneArmParam>& params, SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, params, "ToneArmParam", out);
}
