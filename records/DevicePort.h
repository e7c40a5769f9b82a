#ifndef RECORDS_DEVICEPORT_H
#define RECORDS_DEVICEPORT_H

#include <cstdint>

#include "records/BoundedText.h"

// The device's service ports (old table device_port, section "SystemConfig"
// of "ServerConfigure.xml"). Written as a "DevicePort" element; also
// embedded in ServerParameter.
class DevicePort
{
public:
    DevicePort();

    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    uint16_t getControlPort() const;
    void setControlPort(uint16_t p_usControlPort);

    uint16_t getTCPAVPort() const;
    void setTCPAVPort(uint16_t p_usTCPAVPort);

    uint16_t getRTSPPort() const;
    void setRTSPPort(uint16_t p_usRTSPPort);

    uint16_t getRTPPort() const;
    void setRTPPort(uint16_t p_usRTPPort);

    uint16_t getRTCPPort() const;
    void setRTCPPort(uint16_t p_usRTCPPort);

    uint16_t getRegisterPort() const;
    void setRegisterPort(uint16_t p_usRegisterPort);

    uint16_t getHttpPort() const;
    void setHttpPort(uint16_t p_usHttpPort);

    uint16_t getReservePort1() const;
    void setReservePort1(uint16_t p_usReservePort1);

    uint16_t getReservePort2() const;
    void setReservePort2(uint16_t p_usReservePort2);

    uint16_t getReservePort3() const;
    void setReservePort3(uint16_t p_usReservePort3);

    uint16_t getReservePort4() const;
    void setReservePort4(uint16_t p_usReservePort4);

    // Empties DeviceId and sets every port to 0.
    void clear();

private:
    BoundedText<33> m_szDeviceId;
    uint16_t m_usControlPort = 0;
    uint16_t m_usTCPAVPort = 0;
    uint16_t m_usRTSPPort = 0;
    uint16_t m_usRTPPort = 0;
    uint16_t m_usRTCPPort = 0;
    uint16_t m_usRegisterPort = 0;
    uint16_t m_usHttpPort = 0;
    uint16_t m_usReservePort1 = 0;
    uint16_t m_usReservePort2 = 0;
    uint16_t m_usReservePort3 = 0;
    uint16_t m_usReservePort4 = 0;
};

#endif
