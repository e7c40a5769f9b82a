#include "oldconfig/VideoResolutionConfigureParser.h"

#include <algorithm>

#include "technic/CharsetConvert.h"
#include "technic/DVNew.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlConfigureTool.h"

namespace {

const char kResolutionNodeName[] = "VideoResolution";
const char kResolutionIdAttribute[] = "resolutionId";
const char kVideoSystemAttribute[] = "videoSystem";
const char kSourceFrameRateAttribute[] = "sourceFrameRate";
const char kWidthAttribute[] = "width";
const char kHeightAttribute[] = "height";
const char kNameAttribute[] = "name";

} // namespace

VideoResolutionConfigureParser::VideoResolutionConfigureParser()
    : m_pXmlTool(DVNEW XmlConfigureTool())
{
}

VideoResolutionConfigureParser::~VideoResolutionConfigureParser()
{
    delete m_pXmlTool;
}

bool VideoResolutionConfigureParser::open(const std::string& p_strPath)
{
    return m_pXmlTool->open(firmwarePath(p_strPath), CHARSET_UTF8, XmlConfigureTool::MODE_READ_ONLY);
}

bool VideoResolutionConfigureParser::close()
{
    return m_pXmlTool->close();
}

bool VideoResolutionConfigureParser::getVideoResolutionConfigureList(
    std::vector<int> p_vecResolutionIds, SafePointer<VideoResolutionConfigureList>& p_spList)
{
    std::vector<SafePointer<XmlConfigureNode> > nodes;
    if (!getVideoResolutionNodeList(nodes)) {
        return false;
    }
    SafePointer<VideoResolutionConfigureList> list(DVNEW VideoResolutionConfigureList());
    parseVideoResolutionNodeList(nodes, p_vecResolutionIds, *list);
    p_spList = list;
    return true;
}

bool VideoResolutionConfigureParser::getVideoResolutionNodeList(
    std::vector<SafePointer<XmlConfigureNode> >& p_vecNodeList) const
{
    return m_pXmlTool->getConfigNodeList(kResolutionNodeName, p_vecNodeList);
}

void VideoResolutionConfigureParser::parseVideoResolutionNodeList(
    const std::vector<SafePointer<XmlConfigureNode> >& p_vecNodeList, const std::vector<int>& p_vecResolutionIds,
    VideoResolutionConfigureList& p_oList) const
{
    for (const SafePointer<XmlConfigureNode>& node : p_vecNodeList) {
        int resolutionId = 0;
        node->getProperty(kResolutionIdAttribute, resolutionId);
        if (std::find(p_vecResolutionIds.begin(), p_vecResolutionIds.end(), resolutionId)
            == p_vecResolutionIds.end()) {
            continue;
        }
        SafePointer<VideoResolutionConfigure> group(DVNEW VideoResolutionConfigure());
        parseVideoResolutionNode(node, *group);
        p_oList.addVideoResolutionConfigure(group);
    }
}

void VideoResolutionConfigureParser::parseVideoResolutionNode(const SafePointer<XmlConfigureNode>& p_spNode,
                                                              VideoResolutionConfigure& p_oConfigure) const
{
    int resolutionId = 0;
    p_spNode->getProperty(kResolutionIdAttribute, resolutionId);
    p_oConfigure.setResolutionId(resolutionId);

    std::vector<SafePointer<XmlConfigureItem> > items;
    p_spNode->getItemList(items);
    std::vector<VideoResolutionConfigureItem> variants;
    for (const SafePointer<XmlConfigureItem>& item : items) {
        VideoResolutionConfigureItem variant;
        parseVideoResolutionItem(item, variant);
        variants.push_back(variant);
    }
    p_oConfigure.setItemList(variants);
}

void VideoResolutionConfigureParser::parseVideoResolutionItem(const SafePointer<XmlConfigureItem>& p_spItem,
                                                              VideoResolutionConfigureItem& p_oItem) const
{
    int videoSystem = 0;
    p_spItem->getProperty(kVideoSystemAttribute, videoSystem);
    p_oItem.setVideoSystem(videoSystem);

    double sourceFrameRate = 0.0;
    p_spItem->getProperty(kSourceFrameRateAttribute, sourceFrameRate);
    p_oItem.setSourceFrameRate(sourceFrameRate);

    int width = 0;
    int height = 0;
    std::string name;
    p_spItem->getProperty(kWidthAttribute, width);
    p_spItem->getProperty(kHeightAttribute, height);
    p_spItem->getProperty(kNameAttribute, name);
    VideoResolution resolution;
    resolution.setVideoWidth(width);
    resolution.setVideoHeight(height);
    // A name of more than 32 characters is refused and leaves it empty.
    resolution.setResolutionName(name.c_str());
    p_oItem.setVideoResolution(resolution);
}
