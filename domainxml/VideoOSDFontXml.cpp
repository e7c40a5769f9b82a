#include "domainxml/VideoOSDFontXml.h"

#include "domainxml/DomainXmlHelper.h"
#include "domainxml/EntryWriters.h"

using namespace domainxml;

namespace {

// The eight colour values, read together as the record hands them out.
struct Colours {
    explicit Colours(const VideoOSDFont& font)
    {
        font.getColor(red, green, blue, alpha, red1, green1, blue1, alpha1);
    }
    int red = 0, green = 0, blue = 0, alpha = 0;
    int red1 = 0, green1 = 0, blue1 = 0, alpha1 = 0;
};

}  // namespace

bool VideoOSDFontXml::createDomainXmlNode(const std::vector<VideoOSDFont>& fonts, SafePointer<DomainXmlNode>& out)
{
    using R = VideoOSDFont;
    // Every entry is appended with whatever attributes it received.
    return writeEach(out, fonts, "OSDFont", [](DomainXmlNode& entry, const R& font) {
        setAttributes(entry, font,
            attribute("CameraID", &R::getCameraID),
            attribute("StreamID", &R::getStreamID),
            attribute("InverseFlag", &R::getInverseFlag),
            attribute("FontID", &R::getFontID));
        setAttributes(entry, Colours(font),
            attribute("Red", &Colours::red),
            attribute("Green", &Colours::green),
            attribute("Blue", &Colours::blue),
            attribute("Alpha", &Colours::alpha),
            attribute("Red1", &Colours::red1),
            attribute("Green1", &Colours::green1),
            attribute("Blue1", &Colours::blue1),
            attribute("Alpha1", &Colours::alpha1));
        return true;
    });
}
