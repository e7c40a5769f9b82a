#include "sensor/core/ISPParamParse.h"

#include <cstdio>
#include <string>
#include <vector>

#include "technic/FirmwarePath.h"
#include "technic/XmlConfigureTool.h"

const char* const ISPParamParse::kFilePath = "/hd1/program/config/ISPParam.xml";

namespace {

const int kUtf8 = 1;

}  // namespace

ISPParamParse::ISPParamParse() : m_nDelayTime(1), m_bRealTimeUpdate(false) {}

int ISPParamParse::parse()
{
    XmlConfigureTool tool;
    if (!tool.open(firmwarePath(kFilePath), kUtf8, XmlConfigureTool::MODE_READ_ONLY)) {
        std::printf("open %s failed\n", "ISPParam.xml");
        return 0;
    }
    SafePointer<XmlConfigureNode> config;
    if (!tool.getConfigNode("config", config)) {
        // Without its settings node the file cannot be used.
        std::printf("open %s failed\n", "ISPParam.xml");
        tool.close();
        return 0;
    }
    bool realTimeUpdate = false;
    config->getProperty("realTimeUpdate", realTimeUpdate);
    int delay = 0;
    config->getProperty("time", delay);
    m_bRealTimeUpdate = realTimeUpdate;
    m_nDelayTime = delay;

    std::vector<SafePointer<XmlConfigureNode> > sections;
    config->getAllConfigNodeList(sections);
    for (SafePointer<XmlConfigureNode>& section : sections) {
        std::string sectionName;
        section->getNodeName(sectionName);
        bool enable = false;
        section->getProperty("enable", enable);
        m_objISPParam.setEnableFlag(sectionName, enable);

        std::vector<SafePointer<XmlConfigureNode> > units;
        section->getAllConfigNodeList(units);
        for (SafePointer<XmlConfigureNode>& unit : units) {
            std::string unitName;
            unit->getNodeName(unitName);
            int low = 0;
            int high = 0;
            unit->getProperty("min", low);
            unit->getProperty("max", high);
            std::vector<SafePointer<XmlConfigureItem> > items;
            unit->getItemList(items);
            for (SafePointer<XmlConfigureItem>& item : items) {
                std::string name;
                item->getProperty("name", name);
                int value = 0;
                item->getProperty("value", value);
                m_objISPParam.setParam(sectionName, unitName, low, high, name, value);
            }
        }
    }
    tool.close();
    return 1;
}

int ISPParamParse::getISPParam(ISPParam& p_objOut) const
{
    if (&p_objOut != &m_objISPParam) {
        p_objOut = m_objISPParam;
    }
    return 1;
}

int ISPParamParse::getDelayTime() const
{
    return m_nDelayTime;
}

bool ISPParamParse::getRealTimeUpdate() const
{
    return m_bRealTimeUpdate;
}
