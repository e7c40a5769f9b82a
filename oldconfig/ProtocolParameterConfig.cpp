#include "oldconfig/ProtocolParameterConfig.h"

#include "oldconfig/OldXmlReaderFrame.h"
#include "oldconfig/OldXmlValue.h"

namespace {

const char kNodeName[] = "protocol";

// The four values of one item; false at the first one missing.
bool readItem(const XmlConfigureItem& item, ProtocolConfigParam& param)
{
    std::string name;
    std::string version;
    bool enableFlag = false;
    std::string protocolName;
    if (!OldXmlValue::readText(item, "name", name) || !OldXmlValue::readText(item, "version", version) ||
        !OldXmlValue::readBool(item, "enableFlag", enableFlag) ||
        !OldXmlValue::readText(item, "protocolName", protocolName)) {
        return false;
    }
    // A text too long for its field is refused and leaves it empty.
    param.setProtocolName(name.c_str());
    param.setProtocolVersion(version.c_str());
    param.setEnableFlag(enableFlag);
    param.setProtocolItemName(protocolName.c_str());
    return true;
}

}  // namespace

ProtocolParameterConfig::ProtocolParameterConfig()
{
}

ProtocolParameterConfig::~ProtocolParameterConfig()
{
}

bool ProtocolParameterConfig::parse(const std::string& path)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(path, 1, XmlConfigureTool::MODE_READ_WRITE)) {
        return false;
    }
    SafePointer<XmlConfigureNode> node;
    std::vector<SafePointer<XmlConfigureItem> > items;
    bool complete = frame.getNode(kNodeName, node) && node->getItemList(items);
    for (std::size_t i = 0; complete && i < items.size(); ++i) {
        ProtocolConfigParam param;
        complete = readItem(*items[i], param);
        if (complete) {
            m_vecProtocolConfigParamList.push_back(param);
        }
    }
    frame.close();
    return complete;
}

std::vector<ProtocolConfigParam>& ProtocolParameterConfig::getProtocolConfigParamList()
{
    return m_vecProtocolConfigParamList;
}
