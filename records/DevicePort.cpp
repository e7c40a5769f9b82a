#include "records/DevicePort.h"

DevicePort::DevicePort()
{
    clear();
}

void DevicePort::clear()
{
    m_szDeviceId = BoundedText<33>();
    m_usControlPort = 0;
    m_usTCPAVPort = 0;
    m_usRTSPPort = 0;
    m_usRTPPort = 0;
    m_usRTCPPort = 0;
    m_usRegisterPort = 0;
    m_usHttpPort = 0;
    m_usReservePort1 = 0;
    m_usReservePort2 = 0;
    m_usReservePort3 = 0;
    m_usReservePort4 = 0;
}

const char* DevicePort::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool DevicePort::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

uint16_t DevicePort::getControlPort() const
{
    return m_usControlPort;
}

void DevicePort::setControlPort(uint16_t p_usControlPort)
{
    m_usControlPort = p_usControlPort;
}

uint16_t DevicePort::getTCPAVPort() const
{
    return m_usTCPAVPort;
}

void DevicePort::setTCPAVPort(uint16_t p_usTCPAVPort)
{
    m_usTCPAVPort = p_usTCPAVPort;
}

uint16_t DevicePort::getRTSPPort() const
{
    return m_usRTSPPort;
}

void DevicePort::setRTSPPort(uint16_t p_usRTSPPort)
{
    m_usRTSPPort = p_usRTSPPort;
}

uint16_t DevicePort::getRTPPort() const
{
    return m_usRTPPort;
}

void DevicePort::setRTPPort(uint16_t p_usRTPPort)
{
    m_usRTPPort = p_usRTPPort;
}

uint16_t DevicePort::getRTCPPort() const
{
    return m_usRTCPPort;
}

void DevicePort::setRTCPPort(uint16_t p_usRTCPPort)
{
    m_usRTCPPort = p_usRTCPPort;
}

uint16_t DevicePort::getRegisterPort() const
{
    return m_usRegisterPort;
}

void DevicePort::setRegisterPort(uint16_t p_usRegisterPort)
{
    m_usRegisterPort = p_usRegisterPort;
}

uint16_t DevicePort::getHttpPort() const
{
    return m_usHttpPort;
}

void DevicePort::setHttpPort(uint16_t p_usHttpPort)
{
    m_usHttpPort = p_usHttpPort;
}

uint16_t DevicePort::getReservePort1() const
{
    return m_usReservePort1;
}

void DevicePort::setReservePort1(uint16_t p_usReservePort1)
{
    m_usReservePort1 = p_usReservePort1;
}

uint16_t DevicePort::getReservePort2() const
{
    return m_usReservePort2;
}

void DevicePort::setReservePort2(uint16_t p_usReservePort2)
{
    m_usReservePort2 = p_usReservePort2;
}

uint16_t DevicePort::getReservePort3() const
{
    return m_usReservePort3;
}

void DevicePort::setReservePort3(uint16_t p_usReservePort3)
{
    m_usReservePort3 = p_usReservePort3;
}

uint16_t DevicePort::getReservePort4() const
{
    return m_usReservePort4;
}

void DevicePort::setReservePort4(uint16_t p_usReservePort4)
{
    m_usReservePort4 = p_usReservePort4;
}
