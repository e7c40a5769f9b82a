#ifndef DOMAINXML_VIDEOENCODEQUALITYXML_H
#define DOMAINXML_VIDEOENCODEQUALITYXML_H

#include "domainxml/IDomainXml.h"
#include "records/VideoEncodeQuality.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// One encoder profile.
class VideoEncodeQualityXml : public IDomainXml {
public:
    bool createDomainXmlNode(const VideoEncodeQuality& quality, SafePointer<DomainXmlNode>& node);
};

#endif
