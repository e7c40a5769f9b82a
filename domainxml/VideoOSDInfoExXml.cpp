#include "domainxml/VideoOSDInfoExXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"
#include "domainxml/OSDInfoExXml.h"

using namespace domainxml;

bool VideoOSDInfoExXml::createDomainXmlNode(const std::vector<VideoOSDInfoEx>& infos, SafePointer<DomainXmlNode>& out)
{
    using R = VideoOSDInfoEx;
    // The "OSDInfo" items lie directly inside their camera's entry.
    return writeEach(out, infos, "VideoOSDInfoEx", [](DomainXmlNode& entry, const R& info) {
        OSDInfoExXml item;
        return setAttributes(entry, info, attribute("CameraId", &R::getCameraId))
            && appendEntries(entry, info.getOSDInfoExList(), "OSDInfo", item);
    });
}
