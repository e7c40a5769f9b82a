#ifndef DOMAINXML_MTUPARAMXML_H
#define DOMAINXML_MTUPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/MTUParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The interface MTU, written on the element it is given.
class MTUParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const MTUParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
