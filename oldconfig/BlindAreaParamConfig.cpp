#include "oldconfig/BlindAreaParamConfig.h"

#include "oldconfig/OldXmlField.h"

namespace {

const char kRootName[] = "BlindAreaParamConfig";
const char kBlindAreaParam[] = "BlindAreaParam";
const char kColorParam[] = "ColorParam";
const char kMosaicParam[] = "MosaicParam";
const char kAreaParamList[] = "AreaParamList";
const char kAreaParam[] = "AreaParam";

typedef std::vector<SafePointer<XmlConfigureNode> > NodeList;

}  // namespace

BlindAreaParamConfig::BlindAreaParamConfig()
    : m_nMode(1)
    , m_frame(m_tool)
{
}

BlindAreaParamConfig::~BlindAreaParamConfig()
{
    close();
}

bool BlindAreaParamConfig::open(int mode, const std::string& path, XmlConfigureTool::OPEN_MODE openMode)
{
    m_strPath = path;
    m_nMode = mode;
    return m_frame.openOrCreate(m_strPath, m_nMode, openMode, kRootName);
}

bool BlindAreaParamConfig::close()
{
    return m_frame.close();
}

bool BlindAreaParamConfig::getBlindAreaParamList(const std::string& deviceId, std::vector<BlindAreaParam>& list)
{
    NodeList nodes;
    if (!m_tool.getConfigNodeList(kBlindAreaParam, nodes)) {
        return false;
    }
    for (SafePointer<XmlConfigureNode>& node : nodes) {
        std::string nodeDeviceId;
        OldXmlValue::readText(*node, "DeviceID", nodeDeviceId);
        if (nodeDeviceId != deviceId) {
            continue;
        }
        BlindAreaParam param;
        readBlindAreaParam(node, param);
        list.push_back(param);
    }
    return !list.empty();
}

void BlindAreaParamConfig::readBlindAreaParam(SafePointer<XmlConfigureNode>& node, BlindAreaParam& param)
{
    using B = BlindAreaParam;
    readOldXmlFields(*node, param, OLD_XML_LENIENT, OldXmlField("CameraID", &B::setCameraId),
                     OldXmlField("EnableFlag", &B::setEnableFlag), OldXmlField("Type", &B::setType));
    ColorParam color;
    readColorParam(node, color);
    param.setColorParam(color);
    MosaicParam mosaic;
    readMosaicParam(node, mosaic);
    param.setMosaicParam(mosaic);
    std::vector<AreaParam> areas;
    readAreaParamList(node, areas);
    param.setAreaParamList(areas);
}

void BlindAreaParamConfig::readColorParam(SafePointer<XmlConfigureNode> node, ColorParam& color)
{
    // Each node in turn overwrites the values it carries.
    NodeList colorNodes;
    node->getConfigNodeList(kColorParam, colorNodes);
    for (const SafePointer<XmlConfigureNode>& colorNode : colorNodes) {
        readOldXmlFields(*colorNode, color, OLD_XML_LENIENT, OldXmlField("Red", &ColorParam::setRed),
                         OldXmlField("Green", &ColorParam::setGreen), OldXmlField("Blue", &ColorParam::setBlue),
                         OldXmlField("Alpha", &ColorParam::setAlpha));
    }
}

void BlindAreaParamConfig::readMosaicParam(SafePointer<XmlConfigureNode> node, MosaicParam& mosaic)
{
    NodeList mosaicNodes;
    node->getConfigNodeList(kMosaicParam, mosaicNodes);
    for (const SafePointer<XmlConfigureNode>& mosaicNode : mosaicNodes) {
        readOldXmlFields(*mosaicNode, mosaic, OLD_XML_LENIENT, OldXmlField("Width", &MosaicParam::setWidth),
                         OldXmlField("Height", &MosaicParam::setHeight));
    }
}

void BlindAreaParamConfig::readAreaParamList(SafePointer<XmlConfigureNode> node, std::vector<AreaParam>& list)
{
    NodeList listNodes;
    if (!node->getConfigNodeList(kAreaParamList, listNodes)) {
        return;
    }
    NodeList areaNodes;
    listNodes.front()->getConfigNodeList(kAreaParam, areaNodes);
    for (const SafePointer<XmlConfigureNode>& areaNode : areaNodes) {
        AreaParam area;
        readOldXmlFields(*areaNode, area, OLD_XML_LENIENT, OldXmlField("TopX", &AreaParam::setTopX),
                         OldXmlField("TopY", &AreaParam::setTopY), OldXmlField("Height", &AreaParam::setHeight),
                         OldXmlField("Width", &AreaParam::setWidth));
        list.push_back(area);
    }
}
