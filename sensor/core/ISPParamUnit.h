#ifndef SENSOR_CORE_ISPPARAMUNIT_H
#define SENSOR_CORE_ISPPARAMUNIT_H

#include <map>
#include <string>

// One unit of an ISP table section: a name, the selector range
// [min, max) it covers and its named settings.
class ISPParamUnit {
public:
    ISPParamUnit();

    int setName(const std::string& p_strName);
    int getName(std::string& p_strName) const;
    int setMin(int p_nMin);
    int setMax(int p_nMax);
    int getMin(int& p_nMin) const;
    int getMax(int& p_nMax) const;
    int setParam(const std::string& p_strName, int p_nValue);
    int getParam(const std::string& p_strName, int& p_nValue) const;

private:
    std::string m_strName;
    int m_nMin;
    int m_nMax;
    std::map<std::string, int> m_mapParam;
};

#endif
