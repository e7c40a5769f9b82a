#ifndef DOMAINXML_CMSDEVICEREGISTERINFOPARAMXML_H
#define DOMAINXML_CMSDEVICEREGISTERINFOPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/CMSDeviceRegisterInfoParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The device's central-management registration id.
class CMSDeviceRegisterInfoParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const CMSDeviceRegisterInfoParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
