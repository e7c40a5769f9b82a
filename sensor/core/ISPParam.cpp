#include "sensor/core/ISPParam.h"

ISPParam::ISPParam() {}

int ISPParam::setEnableFlag(const std::string& p_strSection, bool p_bFlag)
{
    m_mapEnableFlag[p_strSection] = p_bFlag;
    return 1;
}

int ISPParam::getEnableFlag(const std::string& p_strSection, bool& p_bFlag) const
{
    const std::map<std::string, bool>::const_iterator it = m_mapEnableFlag.find(p_strSection);
    if (it == m_mapEnableFlag.end()) {
        return 0;
    }
    p_bFlag = it->second;
    return 1;
}

int ISPParam::setParam(const std::string& p_strSection, const std::string& p_strUnit, int p_nMin, int p_nMax,
                       const std::string& p_strName, int p_nValue)
{
    std::vector<ISPParamUnit>& units = m_mapISPParam[p_strSection];
    for (ISPParamUnit& unit : units) {
        std::string name;
        unit.getName(name);
        if (name == p_strUnit) {
            unit.setParam(p_strName, p_nValue);
            return 1;
        }
    }
    ISPParamUnit unit;
    unit.setName(p_strUnit);
    unit.setMin(p_nMin);
    unit.setMax(p_nMax);
    unit.setParam(p_strName, p_nValue);
    units.push_back(unit);
    return 1;
}

int ISPParam::getParam(const std::string& p_strSection, const std::string& p_strName, int p_nSelector,
                       int& p_nValue) const
{
    const std::map<std::string, std::vector<ISPParamUnit> >::const_iterator section =
        m_mapISPParam.find(p_strSection);
    if (section == m_mapISPParam.end()) {
        return 0;
    }
    for (const ISPParamUnit& unit : section->second) {
        int low = 0;
        int high = 0;
        unit.getMin(low);
        unit.getMax(high);
        if (low <= p_nSelector && p_nSelector < high) {
            return unit.getParam(p_strName, p_nValue);
        }
    }
    return 0;
}

int ISPParam::clear()
{
    m_mapISPParam.clear();
    m_mapEnableFlag.clear();
    return 1;
}
