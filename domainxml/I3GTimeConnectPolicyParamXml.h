#ifndef DOMAINXML_I3GTIMECONNECTPOLICYPARAMXML_H
#define DOMAINXML_I3GTIMECONNECTPOLICYPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/I3GTimeConnectPolicyParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The 3G connection policy by time, with its weekly schedule.
class I3GTimeConnectPolicyParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const I3GTimeConnectPolicyParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
