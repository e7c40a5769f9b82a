#include "domainxml/CMSCameraRegisterInfoParamXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool CMSCameraRegisterInfoParamXml::createDomainXmlNode(const CMSCameraRegisterInfoParam& param,
                                                        SafePointer<DomainXmlNode>& node)
{
    using R = CMSCameraRegisterInfoParam;
    return writeAttributes(node, param,
        attribute("CameraID", &R::getCameraID),
        attribute("CameraRegisterID", &R::getCameraRegisterID));
}
