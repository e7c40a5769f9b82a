#ifndef DOMAINXML_VIDEOSYSTEMXML_H
#define DOMAINXML_VIDEOSYSTEMXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/VideoSystem.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// The video-system dictionary: one "VideoSystem" element per entry.
class VideoSystemXml : public IDomainXml {
public:
    bool createDomainXmlNode(const VideoSystem& system, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<VideoSystem>& systems, SafePointer<DomainXmlNode>& out);
};

#endif
