#include "oldconfig/AVStreamMulticastAddrConfig.h"

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/XmlConfigureTool.h"

AVStreamMulticastAddrConfig::AVStreamMulticastAddrConfig(int mode, const std::string& path)
    : m_nMode(mode)
    , m_strPath(path)
{
}

AVStreamMulticastAddrConfig::~AVStreamMulticastAddrConfig()
{
}

bool AVStreamMulticastAddrConfig::getAVStreamMulticastAddrList(std::vector<AVStreamMulticastAddr>& list)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    if (!frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    if (!tool.getConfigNodeList("AVStreamMulticastAddr", nodes)) {
        return false;
    }
    using R = AVStreamMulticastAddr;
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        std::vector<SafePointer<XmlConfigureItem> > items;
        if (!node->getItemList(items)) {
            // Nothing to read the address from.
            continue;
        }
        AVStreamMulticastAddr addr;
        readOldXmlFields(*items.front(), addr, OLD_XML_LENIENT, OldXmlField("DeviceId", &R::setDeviceId),
                         OldXmlField("CameraId", &R::setCameraId), OldXmlField("MulticastIP", &R::setMulticastIP),
                         OldXmlField("MulticastProt", &R::setMulticastProt));
        list.push_back(addr);
    }
    return true;
}
