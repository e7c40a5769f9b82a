#include "records/MulticastParam.h"

bool MulticastParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void MulticastParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

uint16_t MulticastParam::getPort() const
{
    return m_usPort;
}

void MulticastParam::setPort(uint16_t p_usPort)
{
    m_usPort = p_usPort;
}

int MulticastParam::getInterval() const
{
    return m_nInterval;
}

void MulticastParam::setInterval(int p_nInterval)
{
    m_nInterval = p_nInterval;
}

const char* MulticastParam::getIP() const
{
    return m_szIP.c_str();
}

bool MulticastParam::setIP(const char* p_szIP)
{
    return m_szIP.assign(p_szIP);
}

int MulticastParam::getIPProtoVer() const
{
    return m_nIPProtoVer;
}

void MulticastParam::setIPProtoVer(int p_nIPProtoVer)
{
    m_nIPProtoVer = p_nIPProtoVer;
}
