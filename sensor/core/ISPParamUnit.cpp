#include "sensor/core/ISPParamUnit.h"

ISPParamUnit::ISPParamUnit() : m_nMin(0), m_nMax(0) {}

int ISPParamUnit::setName(const std::string& p_strName)
{
    m_strName = p_strName;
    return 1;
}

int ISPParamUnit::getName(std::string& p_strName) const
{
    p_strName = m_strName;
    return 1;
}

int ISPParamUnit::setMin(int p_nMin)
{
    m_nMin = p_nMin;
    return 1;
}

int ISPParamUnit::setMax(int p_nMax)
{
    m_nMax = p_nMax;
    return 1;
}

int ISPParamUnit::getMin(int& p_nMin) const
{
    p_nMin = m_nMin;
    return 1;
}

int ISPParamUnit::getMax(int& p_nMax) const
{
    p_nMax = m_nMax;
    return 1;
}

int ISPParamUnit::setParam(const std::string& p_strName, int p_nValue)
{
    m_mapParam[p_strName] = p_nValue;
    return 1;
}

int ISPParamUnit::getParam(const std::string& p_strName, int& p_nValue) const
{
    const std::map<std::string, int>::const_iterator it = m_mapParam.find(p_strName);
    if (it == m_mapParam.end()) {
        return 0;
    }
    p_nValue = it->second;
    return 1;
}
