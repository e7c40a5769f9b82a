#include "oldconfig/ServerParameterConfig.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "oldconfig/OldXmlValue.h"
#include "technic/GlobalEnv.h"
#include "technic/XmlParameterConfig.h"

namespace {

bool printing()
{
    return GlobalEnv::getInstance()->getPrintFlag();
}

// How a port entry treats the value 0.
enum ZeroRule {
    ZERO_ALLOWED,
    ZERO_FAILS_BEFORE_STORE
};

struct PortRow {
    const char* name;
    void (DevicePort::*set)(uint16_t);
    ZeroRule zero;
};

const PortRow kPorts[] = {
    {"ControlPort", &DevicePort::setControlPort, ZERO_FAILS_BEFORE_STORE},
    {"TCPAVPort", &DevicePort::setTCPAVPort, ZERO_FAILS_BEFORE_STORE},
    {"RTSPPort", &DevicePort::setRTSPPort, ZERO_ALLOWED},
    {"RTPPort", &DevicePort::setRTPPort, ZERO_ALLOWED},
    {"RTCPPort", &DevicePort::setRTCPPort, ZERO_ALLOWED},
    {"RegisterPort", &DevicePort::setRegisterPort, ZERO_ALLOWED},
    {"HttpPort", &DevicePort::setHttpPort, ZERO_ALLOWED},
    {"ReservePort1", &DevicePort::setReservePort1, ZERO_ALLOWED},
    {"ReservePort2", &DevicePort::setReservePort2, ZERO_ALLOWED},
    {"ReservePort3", &DevicePort::setReservePort3, ZERO_ALLOWED},
    {"ReservePort4", &DevicePort::setReservePort4, ZERO_ALLOWED},
};

// A required entry; its message when it is missing.
bool requiredText(XmlParameterConfig& file, TiXmlElement* section, const char* name, const char* path,
                  std::string& value)
{
    if (file.getParameter(section, name, value)) {
        return true;
    }
    if (printing()) {
        printf("read parameter(%s) from configFile(%s) error\n", name, path);
    }
    return false;
}

bool requiredNumber(XmlParameterConfig& file, TiXmlElement* section, const char* name, const char* path,
                    int& value)
{
    std::string text;
    if (!requiredText(file, section, name, path, text)) {
        return false;
    }
    value = OldXmlValue::textToInt(text);
    return true;
}

// An optional entry: fallback when it is missing.
std::string optionalText(XmlParameterConfig& file, TiXmlElement* section, const char* name, const char* fallback)
{
    std::string value;
    return file.getParameter(section, name, value) ? value : std::string(fallback);
}

}  // namespace

ServerParameterConfig::ServerParameterConfig()
    : m_szPath()
    , m_usClientBroadcastPort(0)
    , m_usWebServicePort(0)
    , m_szDeviceId()
    , m_szDeviceName()
    , m_byNTPStartFlag(0)
    , m_nWorkingModeId(0)
    , m_nLanguageId(0)
    , m_nMode(1)
{
}

ServerParameterConfig::~ServerParameterConfig()
{
}

bool ServerParameterConfig::readConfigFile(int mode, const char* path)
{
    DVMutexGuard lock(m_mutex, __FILE_NAME__, __LINE__);
    if (path == nullptr) {
        return false;
    }
    m_nMode = mode;
    // A cut path would name another file.
    if (!OldXmlValue::copyWhole(m_szPath, path)) {
        return false;
    }
    return readFile();
}

bool ServerParameterConfig::readFile()
{
    XmlParameterConfig file;
    if (!file.LoadXMLFile(m_szPath, m_nMode)) {
        if (printing()) {
            printf("open configFile(%s) error,errno=%d\n", m_szPath, errno);
        }
        return false;
    }
    TiXmlElement* section = file.getConfigNode("SystemConfig");
    if (section == nullptr) {
        if (printing()) {
            printf("read ConfigNode(SystemConfig) from configFile(%s) error\n", m_szPath);
        }
        return false;
    }
    std::string unused;
    file.getParameter(section, "Version", unused);

    int value = 0;
    for (const PortRow& row : kPorts) {
        if (!requiredNumber(file, section, row.name, m_szPath, value)) {
            return false;
        }
        const uint16_t port = OldXmlValue::lowBits16(value);
        if (row.zero == ZERO_FAILS_BEFORE_STORE && port == 0) {
            return false;
        }
        (m_devicePort.*row.set)(port);
    }

    if (!requiredNumber(file, section, "ClientBroadcastPort", m_szPath, value)) {
        return false;
    }
    m_usClientBroadcastPort = OldXmlValue::lowBits16(value);
    if (m_usClientBroadcastPort == 0) {
        return false;
    }

    m_usWebServicePort =
        OldXmlValue::lowBits16(OldXmlValue::textToInt(optionalText(file, section, "WebServicePort", kDefaultWebServicePort)));

    if (!requiredNumber(file, section, "NTPStartFlag", m_szPath, value)) {
        return false;
    }
    m_byNTPStartFlag = OldXmlValue::lowBits8(value);

    std::string text;
    std::memset(m_szDeviceId, 0, sizeof(m_szDeviceId));
    if (!requiredText(file, section, "DeviceId", m_szPath, text)) {
        return false;
    }
    OldXmlValue::copyCut(m_szDeviceId, text);

    std::memset(m_szDeviceName, 0, sizeof(m_szDeviceName));
    if (!requiredText(file, section, "DeviceName", m_szPath, text)) {
        return false;
    }
    OldXmlValue::copyCut(m_szDeviceName, text);

    m_nWorkingModeId = OldXmlValue::textToInt(optionalText(file, section, "WorkingModeID", "1"));
    if (!file.getParameter(section, "LanguageID", m_nLanguageId)) {
        m_nLanguageId = 1;
    }
    return true;
}

DevicePort& ServerParameterConfig::getDevicePort()
{
    return m_devicePort;
}

unsigned short ServerParameterConfig::getClientBroadcastPort() const
{
    return m_usClientBroadcastPort;
}

unsigned short ServerParameterConfig::getWebServicePort() const
{
    return m_usWebServicePort;
}

unsigned char ServerParameterConfig::getNTPStartFlag() const
{
    return m_byNTPStartFlag;
}

const char* ServerParameterConfig::getDeviceId() const
{
    return m_szDeviceId;
}

const char* ServerParameterConfig::getDeviceName() const
{
    return m_szDeviceName;
}

int ServerParameterConfig::getWorkingModeId() const
{
    return m_nWorkingModeId;
}

int ServerParameterConfig::getLanguageId() const
{
    return m_nLanguageId;
}
