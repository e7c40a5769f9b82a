#ifndef DOMAINXML_BROADCASTPARAMXML_H
#define DOMAINXML_BROADCASTPARAMXML_H

#include "records/BroadcastParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Broadcast settings: one "BroadcastParam" child of the element it is given.
class BroadcastParamXml {
public:
    bool createDomainXmlNode(const BroadcastParam& param, SafePointer<DomainXmlNode>& out);
};

#endif
