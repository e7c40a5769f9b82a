#ifndef DOMAINXML_CMSREGISTERSERVERPARAMXML_H
#define DOMAINXML_CMSREGISTERSERVERPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/CMSRegisterServerParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The four CMS registration servers (ports spelt "RegisterSrvPORTn").
class CMSRegisterServerParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const CMSRegisterServerParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
