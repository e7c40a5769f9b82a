#include "records/ServerParameter.h"

const char* ServerParameter::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

void ServerParameter::setDeviceId(const char* p_szDeviceId)
{
    m_szDeviceId.assign(p_szDeviceId);
}

const char* ServerParameter::getDeviceName() const
{
    return m_szDeviceName.c_str();
}

void ServerParameter::setDeviceName(const char* p_szDeviceName)
{
    m_szDeviceName.assign(p_szDeviceName);
}

int ServerParameter::getVersion() const
{
    return m_nVersion;
}

void ServerParameter::setVersion(int p_nVersion)
{
    m_nVersion = p_nVersion;
}

uint16_t ServerParameter::getClientBroadcastPort() const
{
    return m_usClientBroadcastPort;
}

void ServerParameter::setClientBroadcastPort(uint16_t p_usClientBroadcastPort)
{
    m_usClientBroadcastPort = p_usClientBroadcastPort;
}

uint16_t ServerParameter::getWebServicePort() const
{
    return m_usWebServicePort;
}

void ServerParameter::setWebServicePort(uint16_t p_usWebServicePort)
{
    m_usWebServicePort = p_usWebServicePort;
}

uint16_t ServerParameter::getAlarmCenterPort() const
{
    return m_usAlarmCenterPort;
}

void ServerParameter::setAlarmCenterPort(uint16_t p_usAlarmCenterPort)
{
    m_usAlarmCenterPort = p_usAlarmCenterPort;
}

int ServerParameter::getWorkingModeID() const
{
    return m_nWorkingModeID;
}

void ServerParameter::setWorkingModeID(int p_nWorkingModeID)
{
    m_nWorkingModeID = p_nWorkingModeID;
}

int ServerParameter::getLanguageID() const
{
    return m_nLanguageID;
}

void ServerParameter::setLanguageID(int p_nLanguageID)
{
    m_nLanguageID = p_nLanguageID;
}

bool ServerParameter::getNTPStartFlag() const
{
    return m_bNTPStartFlag;
}

void ServerParameter::setNTPStartFlag(bool p_bNTPStartFlag)
{
    m_bNTPStartFlag = p_bNTPStartFlag;
}

DevicePort& ServerParameter::getDevicePort()
{
    return m_objDevicePort;
}

const DevicePort& ServerParameter::getDevicePort() const
{
    return m_objDevicePort;
}

void ServerParameter::setDevicePort(const DevicePort& p_objDevicePort)
{
    m_objDevicePort = p_objDevicePort;
}
