#include "sensor/core/SensorLog.h"

#include <cstdio>

SensorLog::SensorLog() {}

SensorLog::~SensorLog() {}

void SensorLog::init(const char* p_szPath, unsigned int p_nMaxSize, unsigned int p_nBackupCount)
{
    m_objLogger.init(p_szPath, p_nMaxSize, p_nBackupCount);
}

void SensorLog::WriteSensorLog(const char* p_szType, const char* p_szText)
{
    std::puts(p_szText);
    m_objLogger.writeLog(p_szType, p_szText);
}
