#include "sensor/core/IRPowerDefaultConfig.h"

#include <vector>

#include "sensor/host/IRPowerItem.h"
#include "technic/DiskManager.h"

namespace {

const std::string kRootName = "IRConfig";
const std::string kVersionNode = "version";
const std::string kPowerNode = "IRPower";
const std::string kZoomUp = "zoomup";
const std::string kFar = "far";
const std::string kMid = "mid";
const std::string kNear = "near";

const int kReadOnly = 1;
const int kReadWrite = 2;
const int kCreate = 3;

}  // namespace

IRPowerDefaultConfig::IRPowerDefaultConfig() : m_nVersion(1), m_bVersionKnown(false) {}

IRPowerDefaultConfig::~IRPowerDefaultConfig()
{
    m_bVersionKnown = false;
}

int IRPowerDefaultConfig::open(int p_nCharset, const std::string& p_strPath, int p_nMode)
{
    // Only a file that is not there is made; one whose lookup failed may
    // hold the rows and is never made anew over them.
    const DiskManager::PathState state = DiskManager::lookup(p_strPath.c_str());
    if (state == DiskManager::PathState::Unknown) {
        return 0;
    }
    const bool exists = state == DiskManager::PathState::Present;
    if (p_nMode == kReadOnly) {
        if (!exists) {
            return 0;
        }
        return m_objXmlConfigureTool.open(p_strPath, p_nCharset, XmlConfigureTool::MODE_READ_ONLY) ? 1 : 0;
    }
    if (exists) {
        return m_objXmlConfigureTool.open(p_strPath, p_nCharset, static_cast<XmlConfigureTool::OPEN_MODE>(p_nMode))
                   ? 1
                   : 0;
    }
    m_objXmlConfigureTool.setRootNodeName(kRootName);
    if (!m_objXmlConfigureTool.open(p_strPath, p_nCharset, static_cast<XmlConfigureTool::OPEN_MODE>(kCreate))) {
        return 0;
    }
    SafePointer<XmlConfigureNode> node(new XmlConfigureNode(kVersionNode, p_nCharset));
    SafePointer<XmlConfigureItem> item(new XmlConfigureItem(p_nCharset));
    if (item->setProperty(kVersionNode, m_nVersion) == 0) {
        return 0;
    }
    node->addConfigItem(item);
    m_objXmlConfigureTool.addConfigNode(node);
    m_bVersionKnown = true;
    return 1;
}

int IRPowerDefaultConfig::close()
{
    return m_objXmlConfigureTool.close() ? 1 : 0;
}

int IRPowerDefaultConfig::getVersion(int p_nCharset, const std::string& p_strPath, int& p_nVersion)
{
    if (m_bVersionKnown) {
        p_nVersion = m_nVersion;
        return 0;
    }
    if (open(p_nCharset, p_strPath, kReadOnly) == 0) {
        return -4;
    }
    SafePointer<XmlConfigureNode> node;
    if (!m_objXmlConfigureTool.getConfigNode(kVersionNode, node)) {
        return -1;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!node->getItemList(items) || items.empty()) {
        return -2;
    }
    int version = 0;
    if (!items.front()->getProperty(kVersionNode, version)) {
        return -3;
    }
    m_nVersion = version;
    p_nVersion = m_nVersion;
    m_bVersionKnown = true;
    return 0;
}

int IRPowerDefaultConfig::setVersion(int p_nCharset, const std::string& p_strPath, int p_nVersion)
{
    if (m_bVersionKnown && m_nVersion == p_nVersion) {
        return 0;
    }
    if (open(p_nCharset, p_strPath, kReadWrite) == 0) {
        return -4;
    }
    m_objXmlConfigureTool.removeConfigNode(kVersionNode);
    SafePointer<XmlConfigureNode> node(new XmlConfigureNode(kVersionNode, p_nCharset));
    SafePointer<XmlConfigureItem> item(new XmlConfigureItem(p_nCharset));
    if (item->setProperty(kVersionNode, p_nVersion) == 0) {
        return -3;
    }
    node->addConfigItem(item);
    m_objXmlConfigureTool.addConfigNode(node);
    m_nVersion = p_nVersion;
    m_bVersionKnown = true;
    close();
    return 0;
}

int IRPowerDefaultConfig::load(int p_nCharset, const std::string& p_strPath, IRPowerParamV2& p_objParam)
{
    if (open(p_nCharset, p_strPath, kReadOnly) == 0) {
        return -4;
    }
    SafePointer<XmlConfigureNode> node;
    if (!m_objXmlConfigureTool.getConfigNode(kPowerNode, node)) {
        return -1;
    }
    std::vector<SafePointer<XmlConfigureItem> > items;
    if (!node->getItemList(items) || items.empty()) {
        return -2;
    }
    std::vector<IRPowerItem> rows;
    for (SafePointer<XmlConfigureItem>& item : items) {
        int zoomUp = 0;
        int far = 0;
        int mid = 0;
        int near = 0;
        if (!item->getProperty(kZoomUp, zoomUp) || !item->getProperty(kFar, far) || !item->getProperty(kMid, mid) ||
            !item->getProperty(kNear, near)) {
            return -3;
        }
        IRPowerItem row;
        row.setZoomUp(zoomUp);
        row.setFarPower(far);
        row.setMidPower(mid);
        row.setNearPower(near);
        rows.push_back(row);
    }
    p_objParam.setIrPower(rows);
    close();
    return 0;
}
