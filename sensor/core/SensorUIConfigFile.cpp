#include "sensor/core/SensorUIConfigFile.h"

#include <cstdio>
#include <vector>

#include "sensor/host/SensorLanguageConfigParser.h"
#include "sensor/core/MergedXml.h"
#include "sensor/core/ModuleValueCheck.h"
#include "technic/DVFile.h"
#include "technic/FirmwarePath.h"

namespace {

const std::string s_strEmptyUIConfig;

const long long kMaxFileLength = 4 * 1024 * 1024;

}  // namespace

SensorUIConfigFile::SensorUIConfigFile()
    : m_strUIConfigPath("/hd1/moduleConfig/sensorConfig"),
      m_strStylePath("/hd1/moduleConfig/sensorConfig/style"),
      m_strCommonPath("/hd1/moduleConfig/sensorConfig/common"),
      m_strLanguagePath("/hd1/moduleConfig/sensorConfig/language"),
      m_strStyleDiversityPath("/hd1/moduleConfig/sensorConfig/styleDiversity"),
      m_strLanguageDiversityPath("/hd1/moduleConfig/sensorConfig/languageDiversity"),
      m_strLanguageConfigFile("/hd1/moduleConfig/sensorConfig/SensorLanguageConfig.xml")
{
}

SensorUIConfigFile::~SensorUIConfigFile()
{
    m_mapUICommonConfig.clear();
    m_mapUILanguageConfig.clear();
}

void SensorUIConfigFile::setUIConfigPath(const std::string& p_strPath)
{
    if (&p_strPath != &m_strUIConfigPath) {
        m_strUIConfigPath = p_strPath;
    }
    m_strStylePath = m_strUIConfigPath + "/style";
    m_strCommonPath = m_strUIConfigPath + "/common";
    m_strLanguagePath = m_strUIConfigPath + "/language";
    m_strStyleDiversityPath = m_strUIConfigPath + "/styleDiversity";
    m_strLanguageDiversityPath = m_strUIConfigPath + "/languageDiversity";
    m_strLanguageConfigFile = m_strUIConfigPath + "/SensorLanguageConfig.xml";
}

void SensorUIConfigFile::setUIConfigPrefix(const std::string& p_strPrefix)
{
    m_strUIConfigPrefix = p_strPrefix;
}

int SensorUIConfigFile::getFileText(const std::string& p_strPath, std::string& p_strText)
{
    DVFile file;
    if (!file.open(firmwarePath(p_strPath).c_str(), DVFile::OPEN_READ)) {
        return 0;
    }
    const long long length = file.getLength();
    if (length < 0 || length > kMaxFileLength) {
        return 0;
    }
    std::vector<char> buffer(static_cast<std::size_t>(length), '\0');
    const int count = length > 0 ? file.read(buffer.data(), static_cast<unsigned int>(length)) : 0;
    if (count != length) {
        return 0;
    }
    p_strText.assign(buffer.begin(), buffer.end());
    return 1;
}

int SensorUIConfigFile::init(std::string p_strDetail)
{
    std::vector<SensorLanguageConfig> languages;
    if (SensorLanguageConfigParser::parse(firmwarePath(m_strLanguageConfigFile), languages) == 0) {
        std::printf("parse SensorLanguageConfig.xml failed \n");
        return 0;
    }
    const std::string stylePath = m_strStylePath + "/" + m_strUIConfigPrefix + "Style.xml";
    const std::string diversityPath = m_strStyleDiversityPath + "/" + m_strUIConfigPrefix + "StyleDiversity.xml";
    DVFile diversity;
    if (!diversity.open(firmwarePath(diversityPath).c_str(), DVFile::OPEN_READ)) {
        if (getFileText(stylePath, m_strUIStyleConfig) == 0) {
            std::printf("getStyleFileText failed , path=%s \n", stylePath.c_str());
            return 0;
        }
    } else {
        MergedXml merged;
        merged.setStyleOriginalPath(stylePath);
        merged.setStyleModifyPath(diversityPath);
        if (merged.getStyleMergedString(p_strDetail, m_strUIStyleConfig) == 0) {
            std::printf("objMergedXml.getStyleMergedString(%s) failed\n", p_strDetail.c_str());
            return 0;
        }
    }
    for (const SensorLanguageConfig& language : languages) {
        const int id = language.getLanguageId();
        const std::string folder = language.getFolderName();
        const std::string commonPath = m_strCommonPath + "/" + folder + "/" + "SensorCommon.xml";
        std::string common;
        if (!ModuleValueCheck::isPlainFileName(folder) || getFileText(commonPath, common) == 0) {
            std::printf("getCommonFile failed , path=%s\n", commonPath.c_str());
            continue;
        }
        m_mapUICommonConfig.insert(std::make_pair(id, common));
        const std::string languagePath = m_strLanguagePath + "/" + folder + "/" + m_strUIConfigPrefix + "Lang.xml";
        std::string text;
        if (getFileText(languagePath, text) == 0) {
            std::printf("getLanguageFile failed , path=%s\n", languagePath.c_str());
        } else {
            m_mapUILanguageConfig.insert(std::make_pair(id, text));
        }
    }
    return 1;
}

const std::string& SensorUIConfigFile::getUIStyleConfigString()
{
    return m_strUIStyleConfig;
}

const std::string& SensorUIConfigFile::lookUp(const std::map<int, std::string>& p_map, int p_nLanguageId)
{
    std::map<int, std::string>::const_iterator it = p_map.find(p_nLanguageId);
    if (it == p_map.end()) {
        it = p_map.find(1);
    }
    return it == p_map.end() ? s_strEmptyUIConfig : it->second;
}

const std::string& SensorUIConfigFile::getUICommonConfigString(int p_nLanguageId)
{
    return lookUp(m_mapUICommonConfig, p_nLanguageId);
}

const std::string& SensorUIConfigFile::getUILanguageConfigString(int p_nLanguageId)
{
    return lookUp(m_mapUILanguageConfig, p_nLanguageId);
}
