#ifndef DOMAINXML_BLINDAREAPARAMXML_H
#define DOMAINXML_BLINDAREAPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/BlindAreaParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Privacy masks: one "BlindAreaParam" element per camera with its colour,
// rectangles and mosaic size.
class BlindAreaParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const BlindAreaParam& param, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<BlindAreaParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
