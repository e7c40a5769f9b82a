#include "oldconfig/WebParameterConfig.h"

#include <string>

#include "oldconfig/OldXmlValue.h"
#include "technic/XmlParameterConfig.h"

WebParameterConfig::WebParameterConfig()
    : m_szPath()
    , m_byWebLanguage(0)
    , m_bFTPEnableFlag(false)
    , m_bTelnetEnableFlag(false)
{
}

WebParameterConfig::~WebParameterConfig()
{
}

bool WebParameterConfig::readConfigFile(const char* path)
{
    // A cut path would name another file.
    if (path == nullptr || !OldXmlValue::copyWhole(m_szPath, path)) {
        return false;
    }
    DVMutexGuard lock(m_mutex, __FILE_NAME__, __LINE__);
    XmlParameterConfig file;
    if (!file.LoadXMLFile(m_szPath, 1)) {
        return false;
    }
    TiXmlElement* section = file.getConfigNode("SystemConfig");
    if (section == nullptr) {
        return false;
    }
    std::string unused;
    file.getParameter(section, "Version", unused);

    int value = 0;
    if (!file.getParameter(section, "WebLanguage", value)) {
        return false;
    }
    m_byWebLanguage = OldXmlValue::lowBits8(value);
    if (!file.getParameter(section, "FTPEnableFlag", value)) {
        return false;
    }
    m_bFTPEnableFlag = OldXmlValue::lowBits8(value) != 0;
    if (!file.getParameter(section, "TelnetEnableFlag", value)) {
        return false;
    }
    m_bTelnetEnableFlag = OldXmlValue::lowBits8(value) != 0;
    return true;
}

unsigned char WebParameterConfig::getWebLanguage() const
{
    return m_byWebLanguage;
}

bool WebParameterConfig::getFTPEnableFlag() const
{
    return m_bFTPEnableFlag;
}

bool WebParameterConfig::getTelnetEnableFlag() const
{
    return m_bTelnetEnableFlag;
}
