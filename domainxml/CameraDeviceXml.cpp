#include "domainxml/CameraDeviceXml.h"

#include "domainxml/DomainXmlHelper.h"

using namespace domainxml;

namespace {

bool writeEntry(const CameraDevice& camera, SafePointer<DomainXmlNode>& node)
{
    using R = CameraDevice;
    return writeAttributes(node, camera,
        attribute("CameraId", &R::getCameraId),
        attribute("CameraName", &R::getCameraName),
        attribute("CameraModel", &R::getCameraModel),
        attribute("VideoSystem", &R::getVideoSystem));
}

}  // namespace

bool CameraDeviceXml::createDomainXmlNode(const std::vector<CameraDevice>& cameras, SafePointer<DomainXmlNode>& out)
{
    // The dictionary replaces whatever the element held.
    return buildNode(out, [&](DomainXmlNode& n) {
        n.clear();
        return appendEntries(n, cameras, "CameraDevice", entryWriter(writeEntry));
    });
}
