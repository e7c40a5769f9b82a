#ifndef DOMAINXML_MOTIONDETECTIONPARAMXMLV2_H
#define DOMAINXML_MOTIONDETECTIONPARAMXMLV2_H

#include "domainxml/IDomainXml.h"
#include "records/MotionDetectionParamV2.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The detection parameters of a motion-detection event with their cell grid.
class MotionDetectionParamXmlV2 : public IDomainXml {
public:
    bool createDomainXmlNode(const MotionDetectionParamV2& param, SafePointer<DomainXmlNode>& node);
};

#endif
