#ifndef DOMAINXML_ALARMSERVICEPARAMXML_H
#define DOMAINXML_ALARMSERVICEPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/AlarmServiceParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Alarm centre and alarm e-mail: one "AlarmServiceParam" child of the element
// it is given.
class AlarmServiceParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AlarmServiceParam& param, SafePointer<DomainXmlNode>& out);
};

#endif
