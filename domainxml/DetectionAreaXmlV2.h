#ifndef DOMAINXML_DETECTIONAREAXMLV2_H
#define DOMAINXML_DETECTIONAREAXMLV2_H

#include "domainxml/IDomainXml.h"
#include "records/DetectionAreaV2.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The motion-detection cell grid. Removes the node's children first; the
// cell bytes go under "Data" as base64 text and "DataLength" counts its
// characters.
class DetectionAreaXmlV2 : public IDomainXml {
public:
    bool createDomainXmlNode(const DetectionAreaV2& area, SafePointer<DomainXmlNode>& node);
};

#endif
