#ifndef SENSOR_CORE_SENSORFILE_H
#define SENSOR_CORE_SENSORFILE_H

#include <string>

#include "sensor/host/ModuleConfigure.h"

class SensorUIConfigFile;

// The host's entry to the module configuration: the module this unit
// carries and the texts of its sensor user interface.
class SensorFile {
public:
    SensorFile();
    ~SensorFile();

    void setModuleConfigFileName(const std::string& p_strPath);
    void setSensorConfigFilePath(const std::string& p_strPath);
    int init(const std::string& p_strFirst, const std::string& p_strSecond);
    int initUIInitConfigString(const std::string& p_strPath);
    ModuleConfigure& getModuleConfigure();
    std::string& getUISensorConfig_V1();
    const std::string& getUIStyleConfig();
    const std::string& getUICommonConfig(int p_nLanguageId);
    const std::string& getUILanguageConfig(int p_nLanguageId);

private:
    SensorFile(const SensorFile&) = delete;
    SensorFile& operator=(const SensorFile&) = delete;

    std::string m_strModuleConfigFileName;
    std::string m_strSensorConfigFilePath;
    ModuleConfigure m_objModuleConfigure;
    std::string m_strUISensorConfig_V1;
    SensorUIConfigFile* m_pSensorUIConfigFile;
};

#endif
