#include "records/NTPParamV2.h"

bool NTPParamV2::getNTPEnableFlag() const
{
    return m_bNTPEnableFlag;
}

void NTPParamV2::setNTPEnableFlag(bool p_bNTPEnableFlag)
{
    m_bNTPEnableFlag = p_bNTPEnableFlag;
}

const char* NTPParamV2::getNTPIp() const
{
    return m_szNTPIp.c_str();
}

bool NTPParamV2::setNTPIp(const char* p_szNTPIp)
{
    return m_szNTPIp.assignCleared(p_szNTPIp);
}

uint16_t NTPParamV2::getNTPPort() const
{
    return m_usNTPPort;
}

void NTPParamV2::setNTPPort(uint16_t p_usNTPPort)
{
    m_usNTPPort = p_usNTPPort;
}

int NTPParamV2::getRunTime() const
{
    return m_nRunTime;
}

void NTPParamV2::setRunTime(int p_nRunTime)
{
    m_nRunTime = p_nRunTime;
}

int NTPParamV2::getIPProtoVer() const
{
    return m_nIPProtoVer;
}

void NTPParamV2::setIPProtoVer(int p_nIPProtoVer)
{
    m_nIPProtoVer = p_nIPProtoVer;
}
