#ifndef DOMAINXML_VIDEOCAPTURECONFIGUREXML_H
#define DOMAINXML_VIDEOCAPTURECONFIGUREXML_H

#include <vector>

#include "records/VideoCaptureConfigure.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Capture channels: one "VideoCaptureConfigure" element per channel.
class VideoCaptureConfigureXml {
public:
    bool createDomainXmlNode(const VideoCaptureConfigure& config, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<VideoCaptureConfigure>& configs, SafePointer<DomainXmlNode>& out);
};

#endif
