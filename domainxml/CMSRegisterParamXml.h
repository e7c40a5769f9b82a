#ifndef DOMAINXML_CMSREGISTERPARAMXML_H
#define DOMAINXML_CMSREGISTERPARAMXML_H

#include "records/CMSRegisterParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The device's CMS registration, written on the element it is given as four
// sections.
class CMSRegisterParamXml {
public:
    bool createDomainXmlNode(const CMSRegisterParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
