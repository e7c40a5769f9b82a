#ifndef DOMAINXML_DEVICEVIDEOENCODEQUALITYXML_H
#define DOMAINXML_DEVICEVIDEOENCODEQUALITYXML_H

#include <vector>

#include "records/DeviceVideoEncodeQuality.h"
#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

// Encode settings per camera: one "DeviceVideoEncodeQuality" element per
// camera with its "VideoEncodeQualityList".
class DeviceVideoEncodeQualityXml {
public:
    bool createDomainXmlNode(const DeviceVideoEncodeQuality& quality, SafePointer<DomainXmlNode>& node);
    bool createDomainXmlNode(const std::vector<DeviceVideoEncodeQuality>& qualities, SafePointer<DomainXmlNode>& out);
};

#endif
