#ifndef DOMAINXML_VIDEORESOLUTIONXML_H
#define DOMAINXML_VIDEORESOLUTIONXML_H

#include "domainxml/IDomainXml.h"
#include "records/VideoResolution.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One picture size: "VideoHeight", "VideoWidth", "ResolutionName".
class VideoResolutionXml : public IDomainXml {
public:
    bool createDomainXmlNode(const VideoResolution& resolution, SafePointer<DomainXmlNode>& node);
};

#endif
