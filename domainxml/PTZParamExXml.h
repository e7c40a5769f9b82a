#ifndef DOMAINXML_PTZPARAMEXXML_H
#define DOMAINXML_PTZPARAMEXXML_H

#include "records/PTZParamEx.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The PTZ setting, written on the element it is given, with its units in a
// "PTZParamList" child.
class PTZParamExXml {
public:
    bool createDomainXmlNode(const PTZParamEx& param, SafePointer<DomainXmlNode>& node);
};

#endif
