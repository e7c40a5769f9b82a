#include "records/NTPParam.h"

bool NTPParam::getNTPEnableFlag() const
{
    return m_bNTPEnableFlag;
}

void NTPParam::setNTPEnableFlag(bool p_bNTPEnableFlag)
{
    m_bNTPEnableFlag = p_bNTPEnableFlag;
}

const char* NTPParam::getNTPIp() const
{
    return m_szNTPIp.c_str();
}

bool NTPParam::setNTPIp(const char* p_szNTPIp)
{
    return m_szNTPIp.assign(p_szNTPIp);
}

uint16_t NTPParam::getNTPPort() const
{
    return m_usNTPPort;
}

void NTPParam::setNTPPort(uint16_t p_usNTPPort)
{
    m_usNTPPort = p_usNTPPort;
}

int NTPParam::getNTPRunTime() const
{
    return m_nNTPRunTime;
}

void NTPParam::setNTPRunTime(int p_nNTPRunTime)
{
    m_nNTPRunTime = p_nNTPRunTime;
}

int NTPParam::getIPProtoVer() const
{
    return m_nIPProtoVer;
}

void NTPParam::setIPProtoVer(int p_nIPProtoVer)
{
    m_nIPProtoVer = p_nIPProtoVer;
}
