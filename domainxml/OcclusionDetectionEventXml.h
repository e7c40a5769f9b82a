#ifndef DOMAINXML_OCCLUSIONDETECTIONEVENTXML_H
#define DOMAINXML_OCCLUSIONDETECTIONEVENTXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/OcclusionDetectionEvent.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Occlusion-detection events: one "OcclusionDetectionEvent" element per event.
class OcclusionDetectionEventXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<OcclusionDetectionEvent>& events, SafePointer<DomainXmlNode>& out);
};

#endif
