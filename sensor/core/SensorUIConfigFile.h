#ifndef SENSOR_CORE_SENSORUICONFIGFILE_H
#define SENSOR_CORE_SENSORUICONFIGFILE_H

#include <map>
#include <string>

// The texts of the sensor user interface: the module's style text (merged
// with its diversity file when there is one) and, per UI language, a common
// text and a language text. Paths are device paths.
class SensorUIConfigFile {
public:
    SensorUIConfigFile();
    ~SensorUIConfigFile();

    void setUIConfigPath(const std::string& p_strPath);
    void setUIConfigPrefix(const std::string& p_strPrefix);
    int init(std::string p_strDetail);
    int getFileText(const std::string& p_strPath, std::string& p_strText);
    const std::string& getUIStyleConfigString();
    const std::string& getUICommonConfigString(int p_nLanguageId);
    const std::string& getUILanguageConfigString(int p_nLanguageId);

private:
    SensorUIConfigFile(const SensorUIConfigFile&) = delete;
    SensorUIConfigFile& operator=(const SensorUIConfigFile&) = delete;

    static const std::string& lookUp(const std::map<int, std::string>& p_map, int p_nLanguageId);

    std::string m_strUIConfigPath;
    std::string m_strStylePath;
    std::string m_strCommonPath;
    std::string m_strLanguagePath;
    std::string m_strStyleDiversityPath;
    std::string m_strLanguageDiversityPath;
    std::string m_strLanguageConfigFile;
    std::string m_strUIConfigPrefix;
    std::string m_strUIStyleConfig;
    std::map<int, std::string> m_mapUICommonConfig;
    std::map<int, std::string> m_mapUILanguageConfig;
};

#endif
