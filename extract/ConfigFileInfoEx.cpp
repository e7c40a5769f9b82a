#include "extract/ConfigFileInfoEx.h"

ConfigFileInfoEx::ConfigFileInfoEx()
    : m_nMode(0), m_bIsUpdata(false)
{
}

const std::string& ConfigFileInfoEx::getName() const
{
    return m_strName;
}

void ConfigFileInfoEx::setName(const std::string& name)
{
    m_strName = name;
}

int ConfigFileInfoEx::getMode() const
{
    return m_nMode;
}

void ConfigFileInfoEx::setMode(int mode)
{
    m_nMode = mode;
}

bool ConfigFileInfoEx::getIsUpdata() const
{
    return m_bIsUpdata;
}

void ConfigFileInfoEx::setIsUpdata(bool isUpdata)
{
    m_bIsUpdata = isUpdata;
}
