#include "oldconfig/PTZProtocolConfig.h"

#include "oldconfig/OldXmlReaderFrame.h"
#include "oldconfig/OldXmlValue.h"

namespace {

const char kPTZProtocol[] = "PTZProtocol";

}  // namespace

PTZProtocolConfig::PTZProtocolConfig(const std::string& path)
    : m_strPath(path)
{
}

PTZProtocolConfig::~PTZProtocolConfig()
{
}

bool PTZProtocolConfig::getPTZProtocolList(std::vector<PTZProtocol>& list)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    SafePointer<XmlConfigureNode> node;
    if (!frame.openOnly(m_strPath, 1, XmlConfigureTool::MODE_READ_ONLY) || !frame.getNode(kPTZProtocol, node)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    node->getItemList(items);
    for (const SafePointer<XmlConfigureItem>& item : items) {
        // Both values are stored, a missing one as 0 or empty; a name too
        // long for the record is refused and stays empty.
        int id = 0;
        std::string name;
        OldXmlValue::readInt(*item, "PTZProtocolId", id);
        OldXmlValue::readText(*item, "PTZProtocolName", name);
        PTZProtocol protocol;
        protocol.setProtocolId(id);
        protocol.setProtocolName(name.c_str());
        list.push_back(protocol);
    }
    return true;
}
