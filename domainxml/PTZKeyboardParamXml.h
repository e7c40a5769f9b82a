#ifndef DOMAINXML_PTZKEYBOARDPARAMXML_H
#define DOMAINXML_PTZKEYBOARDPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/PTZKeyboardParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The PTZ keyboard setting, written on the element it is given.
class PTZKeyboardParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const PTZKeyboardParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
