#include "oldconfig/VideoOSDInfoExConfig.h"

#include <limits>

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlReaderFrame.h"

namespace {

const char kVideoOSDInfoEx[] = "VideoOSDInfoEx";
const char kPositionOSDType[] = "PositionOSDType";
const char kPrintOSDTime[] = "PrintOSDTime";

// A real as the record holds it: strtod, then single precision.
class OSDPosition {
public:
    OSDPosition(const char* name, void (OSDInfoEx::*setter)(float))
        : m_szName(name)
        , m_setter(setter)
    {
    }
    int read(const XmlConfigureItem& item, OSDInfoEx& info, OldXmlPolicy) const
    {
        double value = 0.0;
        if (item.getProperty(m_szName, value)) {
            (info.*m_setter)(toFloat(value));
        }
        return kOldXmlStored;
    }

private:
    // Values beyond the float range become infinite, as the hardware
    // conversion does, rather than an undefined conversion.
    static float toFloat(double value)
    {
        const double limit = std::numeric_limits<float>::max();
        if (value > limit) {
            return std::numeric_limits<float>::infinity();
        }
        if (value < -limit) {
            return -std::numeric_limits<float>::infinity();
        }
        return static_cast<float>(value);
    }

    const char* m_szName;
    void (OSDInfoEx::*m_setter)(float);
};

}  // namespace

VideoOSDInfoExConfig::VideoOSDInfoExConfig(int mode, const std::string& path)
    : m_nMode(mode)
    , m_strPath(path)
{
}

VideoOSDInfoExConfig::~VideoOSDInfoExConfig()
{
}

bool VideoOSDInfoExConfig::getVideoOSDInfoExList(std::vector<VideoOSDInfoEx>& list)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    if (!tool.getConfigNodeList(kVideoOSDInfoEx, nodes)) {
        frame.close();
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        VideoOSDInfoEx record;
        readOldXmlFields(*node, record, OLD_XML_LENIENT, OldXmlField("CameraId", &VideoOSDInfoEx::setCameraId));

        std::vector<SafePointer<XmlConfigureItem> > items;
        node->getItemList(items);
        std::vector<OSDInfoEx> infos;
        for (const SafePointer<XmlConfigureItem>& item : items) {
            OSDInfoEx info;
            readOldXmlFields(*item, info, OLD_XML_LENIENT, OldXmlField("OSDType", &OSDInfoEx::setOSDType),
                             OldXmlField("OSDEnableFlag", &OSDInfoEx::setOSDEnableFlag),
                             OSDPosition("X", &OSDInfoEx::setX), OSDPosition("Y", &OSDInfoEx::setY),
                             OldXmlField("Info", &OSDInfoEx::setInfo));
            infos.push_back(info);
        }
        if (!items.empty()) {
            record.setOSDInfoExList(infos);
        }
        list.push_back(record);
    }
    frame.close();
    return true;
}

bool VideoOSDInfoExConfig::getPositionOSDType(int& type)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    SafePointer<XmlConfigureNode> node;
    const bool found = frame.getNode(kPositionOSDType, node) && OldXmlValue::readInt(*node, "Type", type);
    frame.close();
    return found;
}

bool VideoOSDInfoExConfig::getPrintOSDTime(int& osdType, int& time)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    SafePointer<XmlConfigureNode> node;
    std::vector<SafePointer<XmlConfigureItem> > items;
    bool found = false;
    if (frame.getNode(kPrintOSDTime, node) && node->getItemList(items)) {
        for (std::size_t i = 0; !found && i < items.size(); ++i) {
            found = OldXmlValue::readInt(*items[i], "OSDType", osdType) &&
                    OldXmlValue::readInt(*items[i], "Time", time);
        }
    }
    frame.close();
    return found;
}
