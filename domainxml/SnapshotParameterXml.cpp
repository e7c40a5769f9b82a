#include "domainxml/SnapshotParameterXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/VideoResolutionXml.h"

using namespace domainxml;

bool SnapshotParameterXml::createDomainXmlNode(const SnapshotParameter& param, SafePointer<DomainXmlNode>& node)
{
    using R = SnapshotParameter;
    return buildNode(node, [&](DomainXmlNode& n) {
        VideoResolutionXml resolution;
        return setAttributes(n, param,
                   attribute("Quality", &R::getQuality),
                   attribute("ShootTimes", &R::getShootTimes),
                   attribute("interval", &R::getInterval),
                   attribute("duration", &R::getDuration))
            && appendChild(n, "VideoResolution", resolution, param.getVideoResolution());
    });
}
