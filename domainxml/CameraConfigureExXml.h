#ifndef DOMAINXML_CAMERACONFIGUREEXXML_H
#define DOMAINXML_CAMERACONFIGUREEXXML_H

#include "domainxml/IDomainXml.h"
#include "records/CameraConfigureEx.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The capability and configuration set of one camera, written on the element
// it is given: five attributes and nine sections.
class CameraConfigureExXml : public IDomainXml {
public:
    bool createDomainXmlNode(const CameraConfigureEx& config, SafePointer<DomainXmlNode>& out);
};

#endif
