#include "extract/ConfigFilePathInfo.h"

ConfigFilePathInfo::ConfigFilePathInfo()
    : m_nMode(1), m_bIsDelete(false)
{
}

int ConfigFilePathInfo::getMode() const
{
    return m_nMode;
}

void ConfigFilePathInfo::setMode(int mode)
{
    m_nMode = mode;
}

const std::string& ConfigFilePathInfo::getModeName() const
{
    return m_strModeName;
}

void ConfigFilePathInfo::setModeName(const std::string& modeName)
{
    m_strModeName = modeName;
}

const std::string& ConfigFilePathInfo::getDir() const
{
    return m_strDir;
}

void ConfigFilePathInfo::setDir(const std::string& dir)
{
    m_strDir = dir;
}

bool ConfigFilePathInfo::getIsDelete() const
{
    return m_bIsDelete;
}

void ConfigFilePathInfo::setIsDelete(bool isDelete)
{
    m_bIsDelete = isDelete;
}
