#ifndef OLDCONFIG_SERVERPARAMETERCONFIG_H
#define OLDCONFIG_SERVERPARAMETERCONFIG_H

#include "records/DevicePort.h"
#include "technic/DVMutex.h"

// Reader of the old server configuration ("ServerConfigure.xml", format
// "ParameterConfig", section "SystemConfig"): the eleven service ports, the
// client broadcast and web service ports, the NTP start flag, the device id
// and name, the working mode and the language. readConfigFile fills the
// fields; the getters answer from them.
class ServerParameterConfig {
public:
    ServerParameterConfig();
    ~ServerParameterConfig();

    ServerParameterConfig(const ServerParameterConfig&) = delete;
    ServerParameterConfig& operator=(const ServerParameterConfig&) = delete;

    // True when every required entry was read. A path longer than 256
    // characters is refused.
    bool readConfigFile(int mode, const char* path);

    DevicePort& getDevicePort();
    unsigned short getClientBroadcastPort() const;
    unsigned short getWebServicePort() const;
    unsigned char getNTPStartFlag() const;
    const char* getDeviceId() const;
    const char* getDeviceName() const;
    int getWorkingModeId() const;
    int getLanguageId() const;

    // Port used when the file names no web service port.
    static constexpr const char* kDefaultWebServicePort = "64001";

private:
    bool readFile();

    char m_szPath[257];
    DVMutex m_mutex;
    DevicePort m_devicePort;
    unsigned short m_usClientBroadcastPort;
    unsigned short m_usWebServicePort;
    char m_szDeviceId[33];
    char m_szDeviceName[33];
    unsigned char m_byNTPStartFlag;
    int m_nWorkingModeId;
    int m_nLanguageId;
    int m_nMode;
};

#endif
