#include "oldconfig/SourceResolutionConfigureParser.h"

#include "technic/CharsetConvert.h"
#include "technic/DVNew.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

namespace {

const char kSectionName[] = "SourceResolutionAbility";
const char kNormalNodeName[] = "normal";
const char kResolutionIdAttribute[] = "resolutionId";
const char kSourceResolutionIdAttribute[] = "sourceResolutionId";
const char kModeAttribute[] = "mode";

} // namespace

SourceResolutionConfigureParser::SourceResolutionConfigureParser()
    : m_pXmlTool(DVNEW XmlConfigureTool())
{
}

SourceResolutionConfigureParser::~SourceResolutionConfigureParser()
{
    delete m_pXmlTool;
}

bool SourceResolutionConfigureParser::open(const std::string& p_strPath)
{
    return m_pXmlTool->open(firmwarePath(p_strPath), CHARSET_UTF8, XmlConfigureTool::MODE_READ_ONLY);
}

bool SourceResolutionConfigureParser::close()
{
    return m_pXmlTool->close();
}

bool SourceResolutionConfigureParser::getNormalItemList(
    std::vector<SafePointer<XmlConfigureItem> >& p_vecItemList) const
{
    SafePointer<XmlConfigureNode> section;
    if (!m_pXmlTool->getConfigNode(kSectionName, section)) {
        return false;
    }
    SafePointer<XmlConfigureNode> normal;
    if (!section->getConfigNode(kNormalNodeName, normal)) {
        return false;
    }
    // A "normal" node without entries is no failure.
    normal->getItemList(p_vecItemList);
    return true;
}

bool SourceResolutionConfigureParser::isIdExist(const std::vector<int>& p_vecIds, int p_nId) const
{
    for (int id : p_vecIds) {
        if (id == p_nId) {
            return true;
        }
    }
    return false;
}

bool SourceResolutionConfigureParser::getResolutionIdList(std::vector<int>& p_vecResolutionIds)
{
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!getNormalItemList(items)) {
        return false;
    }
    for (const SafePointer<XmlConfigureItem>& item : items) {
        int resolutionId = 0;
        if (!item->getProperty(kResolutionIdAttribute, resolutionId)) {
            return false;
        }
        if (!isIdExist(p_vecResolutionIds, resolutionId)) {
            p_vecResolutionIds.push_back(resolutionId);
        }
        int sourceResolutionId = 0;
        if (!item->getProperty(kSourceResolutionIdAttribute, sourceResolutionId)) {
            return false;
        }
        if (!isIdExist(p_vecResolutionIds, sourceResolutionId)) {
            p_vecResolutionIds.push_back(sourceResolutionId);
        }
    }
    return true;
}

bool SourceResolutionConfigureParser::getSourceResolutionMap(SourceResolutionMap& p_mapSourceResolution)
{
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!getNormalItemList(items)) {
        return false;
    }
    for (const SafePointer<XmlConfigureItem>& item : items) {
        int resolutionId = 0;
        int sourceResolutionId = 0;
        int mode = 0;
        if (!item->getProperty(kResolutionIdAttribute, resolutionId)
            || !item->getProperty(kSourceResolutionIdAttribute, sourceResolutionId)
            || !item->getProperty(kModeAttribute, mode)) {
            return false;
        }
        // insert keeps an entry that is already there.
        p_mapSourceResolution.insert(std::make_pair(resolutionId, std::make_pair(sourceResolutionId, mode)));
    }
    return true;
}
