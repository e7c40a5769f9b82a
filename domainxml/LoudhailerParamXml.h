#ifndef DOMAINXML_LOUDHAILERPARAMXML_H
#define DOMAINXML_LOUDHAILERPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/LoudhailerParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Loudhailer settings: one "LoudhailerParam" element per camera.
class LoudhailerParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const LoudhailerParam& param, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<LoudhailerParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
