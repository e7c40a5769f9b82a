#ifndef DOMAINXML_VIDEODISPLAYCONFIGUREXML_H
#define DOMAINXML_VIDEODISPLAYCONFIGUREXML_H

#include "domainxml/IDomainXml.h"
#include "records/VideoDisplayConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The display output ability, with one "deviceNameList" child per display
// device (no enclosing list element).
class VideoDisplayConfigureXml : public IDomainXml {
public:
    bool createDomainXmlNode(const VideoDisplayConfigure& config, SafePointer<DomainXmlNode>& node);
};

#endif
