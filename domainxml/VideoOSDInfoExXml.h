#ifndef DOMAINXML_VIDEOOSDINFOEXXML_H
#define DOMAINXML_VIDEOOSDINFOEXXML_H

#include <vector>

#include "domainxml/IDomainXml.h"
#include "records/VideoOSDInfoEx.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Overlay items per camera: one "VideoOSDInfoEx" element per camera holding
// its "OSDInfo" elements directly.
class VideoOSDInfoExXml : public IDomainXml {
public:
    bool createDomainXmlNode(const std::vector<VideoOSDInfoEx>& infos, SafePointer<DomainXmlNode>& out);
};

#endif
