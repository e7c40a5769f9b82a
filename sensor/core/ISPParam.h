#ifndef SENSOR_CORE_ISPPARAM_H
#define SENSOR_CORE_ISPPARAM_H

#include <map>
#include <string>
#include <vector>

#include "sensor/core/ISPParamUnit.h"

// The ISP table: units per section, and an enable flag per section.
class ISPParam {
public:
    ISPParam();

    int setEnableFlag(const std::string& p_strSection, bool p_bFlag);
    int getEnableFlag(const std::string& p_strSection, bool& p_bFlag) const;
    int setParam(const std::string& p_strSection, const std::string& p_strUnit, int p_nMin, int p_nMax,
                 const std::string& p_strName, int p_nValue);
    // The setting of the first unit of the section that covers the selector.
    int getParam(const std::string& p_strSection, const std::string& p_strName, int p_nSelector,
                 int& p_nValue) const;
    int clear();

private:
    std::map<std::string, std::vector<ISPParamUnit> > m_mapISPParam;
    std::map<std::string, bool> m_mapEnableFlag;
};

#endif
