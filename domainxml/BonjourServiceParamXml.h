#ifndef DOMAINXML_BONJOURSERVICEPARAMXML_H
#define DOMAINXML_BONJOURSERVICEPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/BonjourServiceParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The Bonjour service switch, written on the element it is given.
class BonjourServiceParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const BonjourServiceParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
