#ifndef DOMAINXML_PTZPARAMXML_H
#define DOMAINXML_PTZPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/PTZParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// PTZ units: one "PTZParam" element per unit.
class PTZParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<PTZParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
