#ifndef DOMAINXML_I3GPOLICYPARAMXML_H
#define DOMAINXML_I3GPOLICYPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/I3GPolicyParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The 3G connection policy, written on the element it is given: a switch and
// the message and time policies.
class I3GPolicyParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const I3GPolicyParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
