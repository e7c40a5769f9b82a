#include "sensor/host/SensorLanguageConfig.h"

SensorLanguageConfig::SensorLanguageConfig() : m_nLanguageId(0) {}

SensorLanguageConfig::SensorLanguageConfig(int p_nLanguageId, const std::string& p_strFolderName)
    : m_nLanguageId(p_nLanguageId), m_strFolderName(p_strFolderName)
{
}

int SensorLanguageConfig::getLanguageId() const
{
    return m_nLanguageId;
}

std::string SensorLanguageConfig::getFolderName() const
{
    return m_strFolderName;
}
