#ifndef SENSOR_HOST_SENSORLANGUAGECONFIG_H
#define SENSOR_HOST_SENSORLANGUAGECONFIG_H

#include <string>

// One language of the sensor user interface: its id and the folder of its texts.
class SensorLanguageConfig {
public:
    SensorLanguageConfig();
    SensorLanguageConfig(int p_nLanguageId, const std::string& p_strFolderName);

    int getLanguageId() const;
    std::string getFolderName() const;

private:
    int m_nLanguageId;
    std::string m_strFolderName;
};

#endif
