#include "records/AlarmServiceParam.h"

bool AlarmServiceParam::getAlarmCenterEnableFlag() const
{
    return m_bAlarmCenterEnableFlag;
}

void AlarmServiceParam::setAlarmCenterEnableFlag(bool p_bAlarmCenterEnableFlag)
{
    m_bAlarmCenterEnableFlag = p_bAlarmCenterEnableFlag;
}

const char* AlarmServiceParam::getAlarmCenterServerIP() const
{
    return m_szAlarmCenterServerIP.c_str();
}

bool AlarmServiceParam::setAlarmCenterServerIP(const char* p_szAlarmCenterServerIP)
{
    return m_szAlarmCenterServerIP.assign(p_szAlarmCenterServerIP);
}

uint16_t AlarmServiceParam::getAlarmCenterServerPort() const
{
    return m_usAlarmCenterServerPort;
}

void AlarmServiceParam::setAlarmCenterServerPort(uint16_t p_usAlarmCenterServerPort)
{
    m_usAlarmCenterServerPort = p_usAlarmCenterServerPort;
}

bool AlarmServiceParam::getAlarmEmailEnableFlag() const
{
    return m_bAlarmEmailEnableFlag;
}

void AlarmServiceParam::setAlarmEmailEnableFlag(bool p_bAlarmEmailEnableFlag)
{
    m_bAlarmEmailEnableFlag = p_bAlarmEmailEnableFlag;
}

const char* AlarmServiceParam::getAlarmEmailAddress() const
{
    return m_szAlarmEmailAddress.c_str();
}

bool AlarmServiceParam::setAlarmEmailAddress(const char* p_szAlarmEmailAddress)
{
    return m_szAlarmEmailAddress.assign(p_szAlarmEmailAddress);
}

int AlarmServiceParam::getIPProtoVer() const
{
    return m_nIPProtoVer;
}

void AlarmServiceParam::setIPProtoVer(int p_nIPProtoVer)
{
    m_nIPProtoVer = p_nIPProtoVer;
}
