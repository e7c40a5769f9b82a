#ifndef DOMAINXML_COMMUNICATIONPARAMXML_H
#define DOMAINXML_COMMUNICATIONPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/CommunicationParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The IP protocol flag: one "CommunicationParam" child of the element it is
// given.
class CommunicationParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const CommunicationParam& param, SafePointer<DomainXmlNode>& out);
};

#endif
