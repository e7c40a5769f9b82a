#ifndef DOMAINXML_TONEARMPARAMXML_H
#define DOMAINXML_TONEARMPARAMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/ToneArmParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Tone arms: one "ToneArmParam" element per camera.
class ToneArmParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const ToneArmParam& param, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<ToneArmParam>& params, SafePointer<DomainXmlNode>& out);
};

#endif
