#ifndef DOMAINXML_CMSCAMERAREGISTERINFOPARAMXML_H
#define DOMAINXML_CMSCAMERAREGISTERINFOPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/CMSCameraRegisterInfoParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One camera's central-management registration.
class CMSCameraRegisterInfoParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const CMSCameraRegisterInfoParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
