#ifndef RECORDS_SERVERPARAMETER_H
#define RECORDS_SERVERPARAMETER_H

#include <cstdint>

#include "records/BoundedText.h"
#include "records/DevicePort.h"

// The server identity and ports of the device ("ServerConfigure.xml",
// section "SystemConfig"). Written as a "ServerParameter" element with the
// child "DevicePort". The two text setters report nothing: a text that does
// not fit leaves the field as it was.
class ServerParameter
{
public:
    const char* getDeviceId() const;
    void setDeviceId(const char* p_szDeviceId);

    const char* getDeviceName() const;
    void setDeviceName(const char* p_szDeviceName);

    int getVersion() const;
    void setVersion(int p_nVersion);

    uint16_t getClientBroadcastPort() const;
    void setClientBroadcastPort(uint16_t p_usClientBroadcastPort);

    uint16_t getWebServicePort() const;
    void setWebServicePort(uint16_t p_usWebServicePort);

    uint16_t getAlarmCenterPort() const;
    void setAlarmCenterPort(uint16_t p_usAlarmCenterPort);

    int getWorkingModeID() const;
    void setWorkingModeID(int p_nWorkingModeID);

    int getLanguageID() const;
    void setLanguageID(int p_nLanguageID);

    bool getNTPStartFlag() const;
    void setNTPStartFlag(bool p_bNTPStartFlag);

    DevicePort& getDevicePort();
    const DevicePort& getDevicePort() const;
    void setDevicePort(const DevicePort& p_objDevicePort);

private:
    BoundedText<33> m_szDeviceId;
    BoundedText<33> m_szDeviceName;
    int m_nVersion = 0;
    uint16_t m_usClientBroadcastPort = 0;
    uint16_t m_usWebServicePort = 0;
    uint16_t m_usAlarmCenterPort = 0;
    int m_nWorkingModeID = 0;
    int m_nLanguageID = 0;
    bool m_bNTPStartFlag = false;
    DevicePort m_objDevicePort;
};

#endif
