#ifndef DOMAINXML_OCCLUSIONDETECTIONPARAMXML_H
#define DOMAINXML_OCCLUSIONDETECTIONPARAMXML_H

#include "domainxml/IDomainXml.h"
#include "records/OcclusionDetectionParam.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The detection parameters of an occlusion-detection event with their
// "DetectionAreaList".
class OcclusionDetectionParamXml : public IDomainXml {
public:
    bool createDomainXmlNode(const OcclusionDetectionParam& param, SafePointer<DomainXmlNode>& node);
};

#endif
