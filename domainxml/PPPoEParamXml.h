#ifndef DOMAINXML_PPPOEPARAMXML_H
#define DOMAINXML_PPPOEPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/PPPoEParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The PPPoE dial-up account, written on the element it is given. User name and
// password are written as the record holds them (their stored-encoded form).
class PPPoEParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const PPPoEParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
