#ifndef DOMAINXML_CMSEXTERNCONFIGPARAMXML_H
#define DOMAINXML_CMSEXTERNCONFIGPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/CMSExternConfigParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The three additional central-management configuration texts.
class CMSExternConfigParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const CMSExternConfigParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
