#ifndef DOMAINXML_CAMERADEVICEXML_H
#define DOMAINXML_CAMERADEVICEXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/CameraDevice.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The camera dictionary: one "CameraDevice" element per camera. The element
// it is given ends up holding only these entries.
class CameraDeviceXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<CameraDevice>& cameras, SafePointer<DomainXmlNode>& out);
};

#endif
