#include "domainxml/DeviceVideoEncodeQualityXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/VideoEncodeQualityXml.h"

using namespace domainxml;

bool DeviceVideoEncodeQualityXml::createDomainXmlNode(const DeviceVideoEncodeQuality& quality,
                                                      SafePointer<DomainXmlNode>& node)
{
    return buildNode(node, [&](DomainXmlNode& n) {
        return setAttributes(n, quality, attribute("CameraID", &DeviceVideoEncodeQuality::getCameraID))
            && appendList(n, quality.getVideoEncodeQualityList(), "VideoEncodeQuality", VideoEncodeQualityXml());
    });
}

bool DeviceVideoEncodeQualityXml::createDomainXmlNode(const std::vector<DeviceVideoEncodeQuality>& qualities,
                                                      SafePointer<DomainXmlNode>& out)
{
    return writeList(*this, qualities, "DeviceVideoEncodeQuality", out);
}
