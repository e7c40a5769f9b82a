#include "oldconfig/PTZParamConfig.h"

#include "oldconfig/OldXmlField.h"
#include "oldconfig/OldXmlReaderFrame.h"

namespace {

const char kInternalPTZParam[] = "InternalPTZParam";
const char kPTZParam[] = "PTZParam";

}  // namespace

PTZParamConfig::PTZParamConfig(int mode, const std::string& path)
    : m_nMode(mode)
    , m_strPath(path)
{
}

PTZParamConfig::~PTZParamConfig()
{
}

bool PTZParamConfig::wasLoaded() const
{
    return m_bLoaded;
}

bool PTZParamConfig::getInternalPTZParam(int& internalId)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    SafePointer<XmlConfigureNode> node;
    m_bLoaded = frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY);
    if (!m_bLoaded || !frame.getNode(kInternalPTZParam, node)) {
        return false;
    }
    // Read straight into the caller's value: missing leaves it 0.
    if (!node->getProperty("InternalPTZId", internalId)) {
        return false;
    }
    frame.close();
    return true;
}

bool PTZParamConfig::getPTZParamList(std::vector<PTZParam>& list)
{
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    m_bLoaded = frame.openOnly(m_strPath, m_nMode, XmlConfigureTool::MODE_READ_ONLY);
    if (!m_bLoaded || !tool.getConfigNodeList(kPTZParam, nodes)) {
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& node : nodes) {
        std::vector<SafePointer<XmlConfigureItem> > items;
        if (!node->getItemList(items)) {
            continue;
        }
        PTZParam param;
        using P = PTZParam;
        readOldXmlFields(*items.front(), param, OLD_XML_LENIENT, OldXmlField("PTZEnableFlag", &P::setPTZEnableFlag),
                         OldXmlField("CameraId", &P::setCameraId), OldXmlField("PTZDeviceId", &P::setPTZDeviceId),
                         OldXmlField("PTZProtocol", &P::setPTZProtocol), OldXmlField("ComId", &P::setComId),
                         OldXmlField("BaudRate", &P::setBaudRate), OldXmlField("DataBits", &P::setDataBits),
                         OldXmlField("StopBits", &P::setStopBits), OldXmlField("Parity", &P::setParity));
        list.push_back(param);
    }
    return true;
}
