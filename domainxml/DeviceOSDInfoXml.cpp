#include "domainxml/DeviceOSDInfoXml.h"

#include <cstdio>
#include <vector>

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/OSDPrintTimeXml.h"
#include "domainxml/VideoOSDInfoExXml.h"

using namespace domainxml;

namespace {

bool report(bool done, const char* message)
{
    if (!done) {
        std::printf("%s\n", message);
        std::fflush(stdout);
    }
    return done;
}

}  // namespace

bool DeviceOSDInfoXml::createDomainXmlNode(const DeviceOSDInfo& info, SafePointer<DomainXmlNode>& out)
{
    const std::vector<VideoOSDInfoEx> fonts = info.getOSDFontList();
    return buildNode(out, [&](DomainXmlNode& n) {
        return report(appendChild(n, "OSDPrintTime", OSDPrintTimeXml(), info.getOSDPrintTime()),
                      "DeviceOSDInfoXml::createDomainXmlNode NODE_OSD_PRINT_TIME failed 22222222")
            && report(setAttributes(n, info, attribute("PositionOSDType", &DeviceOSDInfo::getPositionOSDType)),
                      "DeviceOSDInfoXml::createDomainXmlNode ATTR_OSD_POSITION_TYPE failed 22222222")
            && report(appendNewChild(n, "OSDFontList",
                                     [&](SafePointer<DomainXmlNode>& list) {
                                         return VideoOSDInfoExXml().createDomainXmlNode(fonts, list);
                                     }),
                      "DeviceOSDInfoXml::createDomainXmlNode CONST_NODE_OSD_FONT_LIST failed 2222222222");
    });
}
