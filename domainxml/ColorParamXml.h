#ifndef DOMAINXML_COLORPARAMXML_H
#define DOMAINXML_COLORPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/ColorParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The colour of a privacy mask.
class ColorParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ColorParam& color, SafePointer<DomainXmlNode>& node);
};

#endif
