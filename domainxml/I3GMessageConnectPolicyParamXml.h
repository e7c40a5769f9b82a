#ifndef DOMAINXML_I3GMESSAGECONNECTPOLICYPARAMXML_H
#define DOMAINXML_I3GMESSAGECONNECTPOLICYPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/I3GMessageConnectPolicyParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Connecting and disconnecting the mobile link by text message.
class I3GMessageConnectPolicyParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const I3GMessageConnectPolicyParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
