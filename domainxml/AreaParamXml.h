#ifndef DOMAINXML_AREAPARAMXML_H
#define DOMAINXML_AREAPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/AreaParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One rectangle: "TopX", "TopY", "Width", "Height".
class AreaParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const AreaParam& area, SafePointer<DomainXmlNode>& node);
};

#endif
