#include "oldconfig/MulticastParamConfig.h"

#include "oldconfig/OldXmlReaderFrame.h"
#include "technic/XmlConfigureTool.h"

MulticastParamConfig::MulticastParamConfig()
{
}

MulticastParamConfig::~MulticastParamConfig()
{
}

bool MulticastParamConfig::getMulticastParamList(std::vector<MulticastParam>& list, const std::string& path)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    tool.setRootNodeName("MulticastParamConfig");
    if (!frame.openOnly(path, 1, XmlConfigureTool::MODE_READ_ONLY)) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    const bool found = tool.getConfigNodeList("MulticastParam", nodes);
    frame.close();
    if (!found) {
        return false;
    }
    using R = MulticastParam;
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        MulticastParam param;
        if (readOldXmlFields(*node, param, OLD_XML_REQUIRED, OldXmlField("MulticastEnableFlag", &R::setEnableFlag),
                             OldXmlField("MulticastPort", &R::setPort),
                             OldXmlField("MulticastInterval", &R::setInterval),
                             OldXmlField("MulticastHostIP", &R::setIP),
                             OldXmlField("MulticastIPProtoVer", &R::setIPProtoVer)) != 0) {
            return false;
        }
        list.push_back(param);
    }
    return true;
}
