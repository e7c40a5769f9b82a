#ifndef DOMAINXML_ALARMPARAMXML_H
#define DOMAINXML_ALARMPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The alarm interval, written on the element it is given.
class AlarmParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
