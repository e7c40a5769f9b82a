#ifndef DOMAINXML_DISKALARMPARAMV2XML_H
#define DOMAINXML_DISKALARMPARAMV2XML_H

#include "domainxml/IDomainXml.h"
#include "records/DiskAlarmParamV2.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The disk alarm, written on the element it is given; its output actions go
// into "AlarmOutActionLIST".
class DiskAlarmParamV2Xml : public IDomainXml {
public:
    bool createDomainXmlNode(const DiskAlarmParamV2& param, SafePointer<DomainXmlNode>& node);
};

#endif
