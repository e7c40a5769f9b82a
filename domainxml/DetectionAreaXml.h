#ifndef DOMAINXML_DETECTIONAREAXML_H
#define DOMAINXML_DETECTIONAREAXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/DetectionArea.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Occlusion-detection rectangles: one "DetectionArea" element per area; the
// height goes under "High".
class DetectionAreaXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<DetectionArea>& areas, SafePointer<DomainXmlNode>& out);
};

#endif
