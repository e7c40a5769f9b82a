#include "oldconfig/OSDFontConfig.h"

#include <cstdio>

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/XmlConfigureTool.h"

namespace {

// The eleven values of one entry, in reading order.
struct FontEntry {
    int cameraId = 0;
    int fontId = 0;
    bool inverseFlag = false;
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int red1 = 0;
    int green1 = 0;
    int blue1 = 0;
    int alpha1 = 0;

    bool read(const XmlConfigureItem& item)
    {
        return OldXmlValue::readInt(item, "CameraId", cameraId) && OldXmlValue::readInt(item, "fontId", fontId) &&
               OldXmlValue::readBool(item, "InverseFlag", inverseFlag) && OldXmlValue::readInt(item, "Red", red) &&
               OldXmlValue::readInt(item, "Green", green) && OldXmlValue::readInt(item, "Blue", blue) &&
               OldXmlValue::readInt(item, "Alpha", alpha) && OldXmlValue::readInt(item, "Red1", red1) &&
               OldXmlValue::readInt(item, "Green1", green1) && OldXmlValue::readInt(item, "Blue1", blue1) &&
               OldXmlValue::readInt(item, "Alpha1", alpha1);
    }
};

}  // namespace

OSDFontConfig::OSDFontConfig(int mode)
    : m_nMode(mode)
{
}

OSDFontConfig::~OSDFontConfig()
{
}

bool OSDFontConfig::getVideoOSDFontList(const std::string& path, std::vector<VideoOSDFont>& list)
{
    XmlConfigureTool objXmlConfigureTool;
    OldXmlReaderFrame frame(objXmlConfigureTool);
    if (!frame.openOnly(path, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        printf("!!!! open  %s failure!!! \n", path.c_str());
        return false;
    }
    SafePointer<XmlConfigureNode> pobjOSDFontTypeListNode;
    if (!frame.getNode("OSDFontTypeList", pobjOSDFontTypeListNode)) {
        printf("!!!!objXmlConfigureTool.getConfigNode() failure!!!\n ");
        frame.close();
        return false;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!pobjOSDFontTypeListNode->getItemList(items)) {
        printf("!!!!pobjOSDFontTypeListNode->getItemList() failure!!!\n ");
        frame.close();
        return false;
    }
    for (const SafePointer<XmlConfigureItem>& item : items) {
        FontEntry entry;
        if (!entry.read(*item)) {
            frame.close();
            return false;
        }
        VideoOSDFont font;
        font.setCameraID(entry.cameraId);
        font.setFontID(entry.fontId);
        font.setColor(entry.red, entry.green, entry.blue, entry.alpha, entry.red1, entry.green1, entry.blue1,
                      entry.alpha1);
        font.setInverseFlag(entry.inverseFlag);
        list.push_back(font);
    }
    frame.close();
    return true;
}
