#include "domainxml/CMSDeviceRegisterInfoParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool CMSDeviceRegisterInfoParamXml::createDomainXmlNode(const CMSDeviceRegisterInfoParam& param,
                                                        SafePointer<DomainXmlNode>& node)
{
    using R = CMSDeviceRegisterInfoParam;
    return writeAttributes(node, param, attribute("DeviceRegisterID", &R::getDeviceRegisterID));
}
