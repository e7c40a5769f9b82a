#include "oldconfig/UserDefineParamConfig.h"

#include "technic/DVNew.h"

UserDefineParamConfig::UserDefineParamConfig(int mode, const std::string& path,
                                             XmlConfigureTool::OPEN_MODE openMode)
    : m_nMode(mode)
    , m_strPath(path)
    , m_pTool(DVNEW XmlConfigureTool())
    , m_frame(*m_pTool)
    , m_bOpened(false)
    , m_eOpenMode(openMode)
{
}

UserDefineParamConfig::~UserDefineParamConfig()
{
    close();
}

bool UserDefineParamConfig::open()
{
    if (m_bOpened) {
        return true;
    }
    m_bOpened = m_frame.openOnly(m_strPath, m_nMode, m_eOpenMode);
    return m_bOpened;
}

bool UserDefineParamConfig::close()
{
    if (!m_bOpened) {
        return true;
    }
    m_bOpened = false;
    return m_frame.close();
}

bool UserDefineParamConfig::getUserDefineParamList(std::vector<UserDefineParam>& list)
{
    if (!open()) {
        return false;
    }
    std::vector<SafePointer<XmlConfigureNode> > groups;
    if (!m_pTool->getAllConfigNodeList(groups)) {
        return false;
    }
    for (const SafePointer<XmlConfigureNode>& group : groups) {
        std::string name;
        if (!group->getNodeName(name) || name == "version") {
            continue;
        }
        std::vector<SafePointer<XmlConfigureItem> > items;
        if (!group->getItemList(items)) {
            continue;
        }
        UserDefineParam param;
        param.setUserDefineParamType(name);
        std::vector<UserDefineParamItem> pairs;
        for (const SafePointer<XmlConfigureItem>& item : items) {
            UserDefineParamItem pair;
            readOldXmlFields(*item, pair, OLD_XML_LENIENT,
                             OldXmlField("ParamItemType", &UserDefineParamItem::setUserDefineParamItemType),
                             OldXmlField("ParamItemValue", &UserDefineParamItem::setUserDefineParamItemValue));
            pairs.push_back(pair);
        }
        param.setUserDefineParamItemList(pairs);
        list.push_back(param);
    }
    return true;
}
