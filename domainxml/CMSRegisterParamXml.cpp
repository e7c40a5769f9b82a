#include "domainxml/CMSRegisterParamXml.h"

#include "domainxml/CMSCameraRegisterInfoParamXml.h"
#include "domainxml/CMSDeviceRegisterInfoParamXml.h"
#include "domainxml/CMSExternConfigParamXml.h"
#include "domainxml/CMSRegisterServerParamXml.h"
#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

bool CMSRegisterParamXml::createDomainXmlNode(const CMSRegisterParam& param, SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return appendChild(n, "CMSDeviceRegisterInfoParam", CMSDeviceRegisterInfoParamXml(),
                           param.getCMSDeviceRegisterInfoParam())
            && appendChild(n, "CMSExternConfigParam", CMSExternConfigParamXml(), param.getCMSExternConfigParam())
            && appendChild(n, "CMSRegisterServerParam", CMSRegisterServerParamXml(), param.getCMSRegisterServerParam())
            && appendList(n, param.getCMSCameraRegisterInfoParamList(), "CMSCameraRegisterInfoParam",
                          CMSCameraRegisterInfoParamXml());
    });
}
