#include "oldconfig/ProtocolConfig.h"

#include <cstdio>

#include "oldconfig/OldXmlReaderFrame.h"
#include "oldconfig/OldXmlValue.h"

namespace {

const char kNodeName[] = "ProtocolConfig";

}  // namespace

ProtocolConfig::ProtocolConfig()
{
}

ProtocolConfig::~ProtocolConfig()
{
}

bool ProtocolConfig::parse(const std::string& path)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(path, 1, XmlConfigureTool::MODE_READ_ONLY)) {
        printf("parse(%s)error\n", path.c_str());
        return false;
    }
    SafePointer<XmlConfigureNode> node;
    if (!frame.getNode(kNodeName, node)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!node->getItemList(items)) {
        return false;
    }

    m_vecProtocolTypeInfoList.clear();
    for (const SafePointer<XmlConfigureItem>& item : items) {
        // Every value is stored, a missing one as its start value.
        std::string name;
        std::string id;
        int type = 0;
        bool enable = false;
        OldXmlValue::readText(*item, "ProtocolName", name);
        OldXmlValue::readText(*item, "ProtocolId", id);
        OldXmlValue::readInt(*item, "ProtocolType", type);
        OldXmlValue::readBool(*item, "ProtocolEnable", enable);
        ProtocolTypeInfo info;
        info.setProtocolName(name);
        info.setProtocolId(id);
        info.setProtocolType(type);
        info.setProtocolEnable(enable);
        m_vecProtocolTypeInfoList.push_back(info);
    }
    frame.close();
    return true;
}

std::vector<ProtocolTypeInfo>& ProtocolConfig::getProtocolTypeInfoList()
{
    return m_vecProtocolTypeInfoList;
}
