#ifndef DOMAINXML_VIDEOOSDFONTXML_H
#define DOMAINXML_VIDEOOSDFONTXML_H

#include <vector>

#include "records/VideoOSDFont.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Overlay fonts and colours: one "OSDFont" element per record; true
// whenever out holds a node.
class VideoOSDFontXml {
public:
    bool createDomainXmlNode(const std::vector<VideoOSDFont>& fonts, SafePointer<DomainXmlNode>& out);
};

#endif
