#ifndef SENSOR_CORE_SENSORLOG_H
#define SENSOR_CORE_SENSORLOG_H

#include "technic/DVLogger.h"

// One size-limited sensor log file; every line is echoed on the console.
class SensorLog {
public:
    SensorLog();
    ~SensorLog();

    // The path as the file is opened (callers map device paths first).
    void init(const char* p_szPath, unsigned int p_nMaxSize, unsigned int p_nBackupCount);
    void WriteSensorLog(const char* p_szType, const char* p_szText);

private:
    SensorLog(const SensorLog&) = delete;
    SensorLog& operator=(const SensorLog&) = delete;

    DVLogger m_objLogger;
};

#endif
