#include "sensor/core/SensorFile.h"

#include <cstdio>
#include <vector>

#include "sensor/host/ModuleConfigureParser.h"
#include "sensor/host/ModuleParameterParser.h"
#include "sensor/core/ModuleValueCheck.h"
#include "sensor/core/SensorUIConfigFile.h"
#include "technic/DVFile.h"
#include "technic/FirmwarePath.h"

namespace {

const long long kMaxFileLength = 4 * 1024 * 1024;

}  // namespace

SensorFile::SensorFile()
    : m_strModuleConfigFileName("/hd1/moduleConfig/moduleConfig.xml"),
      m_strSensorConfigFilePath("/hd1/moduleConfig/sensorConfig"),
      m_pSensorUIConfigFile(new SensorUIConfigFile())
{
}

SensorFile::~SensorFile()
{
    delete m_pSensorUIConfigFile;
    m_pSensorUIConfigFile = nullptr;
}

void SensorFile::setModuleConfigFileName(const std::string& p_strPath)
{
    if (&p_strPath != &m_strModuleConfigFileName) {
        m_strModuleConfigFileName = p_strPath;
    }
}

void SensorFile::setSensorConfigFilePath(const std::string& p_strPath)
{
    if (&p_strPath != &m_strSensorConfigFilePath) {
        m_strSensorConfigFilePath = p_strPath;
    }
}

int SensorFile::init(const std::string& p_strFirst, const std::string& p_strSecond)
{
    std::vector<ModuleConfigure> modules;
    if (ModuleConfigureParser::parse(firmwarePath(m_strModuleConfigFileName), p_strFirst, p_strSecond, modules) ==
        0) {
        m_objModuleConfigure.setModuleId(0);
    }
    for (const ModuleConfigure& module : modules) {
        if (module.getModuleId() > 0 && module.getModuleId() < 100) {
            m_objModuleConfigure = module;
        }
    }

    ModuleParameterParser parser;
    if (parser.parse(m_objModuleConfigure.getParameters()) == 0) {
        std::printf("parse senseParameter failed\n");
        return 0;
    }
    std::string guiConfig;
    if (parser.getValue("GUIConfig", guiConfig) == 0 || !ModuleValueCheck::isPlainFileName(guiConfig)) {
        std::printf("get GUIConfigName from senseParameter failed\n");
        guiConfig.clear();
    }
    const std::string uiInitPath = m_strSensorConfigFilePath + "/" + guiConfig;
    if (initUIInitConfigString(uiInitPath) == 0) {
        std::printf("initUIConfigString from %s failed\n", uiInitPath.c_str());
    }
    std::string prefix;
    if (parser.getValue("Prefix", prefix) == 0 || !ModuleValueCheck::isPlainFileName(prefix)) {
        std::printf("getPrefix failed \n");
        return 0;
    }
    m_pSensorUIConfigFile->setUIConfigPath(m_strSensorConfigFilePath);
    m_pSensorUIConfigFile->setUIConfigPrefix(prefix);
    if (m_pSensorUIConfigFile->init(m_objModuleConfigure.getDetail()) == 0) {
        std::printf("m_pSensorUIConfigFile  init  failed\n");
        return 0;
    }
    std::printf("SensorFile::init  successs !!!!\n");
    return 1;
}

int SensorFile::initUIInitConfigString(const std::string& p_strPath)
{
    DVFile file;
    if (!file.open(firmwarePath(p_strPath).c_str(), DVFile::OPEN_READ)) {
        std::printf("ISensorController::initUIInitConfigString error\n");
        return 0;
    }
    const long long length = file.getLength();
    if (length < 0 || length > kMaxFileLength) {
        std::printf("read sensorUIConfig failed,fileLength = %lld,readLength = %d\n", length, 0);
        return 0;
    }
    std::vector<char> buffer(static_cast<std::size_t>(length), '\0');
    const int count = length > 0 ? file.read(buffer.data(), static_cast<unsigned int>(length)) : 0;
    if (count != length) {
        std::printf("read sensorUIConfig failed,fileLength = %lld,readLength = %d\n", length, count);
        return 0;
    }
    m_strUISensorConfig_V1.assign(buffer.begin(), buffer.end());
    return 1;
}

ModuleConfigure& SensorFile::getModuleConfigure()
{
    return m_objModuleConfigure;
}

std::string& SensorFile::getUISensorConfig_V1()
{
    return m_strUISensorConfig_V1;
}

const std::string& SensorFile::getUIStyleConfig()
{
    return m_pSensorUIConfigFile->getUIStyleConfigString();
}

const std::string& SensorFile::getUICommonConfig(int p_nLanguageId)
{
    return m_pSensorUIConfigFile->getUICommonConfigString(p_nLanguageId);
}

const std::string& SensorFile::getUILanguageConfig(int p_nLanguageId)
{
    return m_pSensorUIConfigFile->getUILanguageConfigString(p_nLanguageId);
}
