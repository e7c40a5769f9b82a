#ifndef DOMAINXML_NETWORKALARMPARAMXML_H
#define DOMAINXML_NETWORKALARMPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/NetworkAlarmParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The network alarm, written on the element it is given. Its action entries
// have attribute lists of their own (the PTZ entry has another order and no
// "Reserve").
class NetworkAlarmParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const NetworkAlarmParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
