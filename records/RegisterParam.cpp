#include "records/RegisterParam.h"

bool RegisterParam::getRegisterEnableFlag() const
{
    return m_bRegisterEnableFlag;
}

void RegisterParam::setRegisterEnableFlag(bool p_bRegisterEnableFlag)
{
    m_bRegisterEnableFlag = p_bRegisterEnableFlag;
}

const char* RegisterParam::getRegisterSrvIP() const
{
    return m_szRegisterSrvIP.c_str();
}

bool RegisterParam::setRegisterSrvIP(const char* p_szRegisterSrvIP)
{
    return m_szRegisterSrvIP.assign(p_szRegisterSrvIP);
}

uint16_t RegisterParam::getRegisterSrvPort() const
{
    return m_usRegisterSrvPort;
}

void RegisterParam::setRegisterSrvPort(uint16_t p_usRegisterSrvPort)
{
    m_usRegisterSrvPort = p_usRegisterSrvPort;
}

int RegisterParam::getIPProtoVer() const
{
    return m_nIPProtoVer;
}

void RegisterParam::setIPProtoVer(int p_nIPProtoVer)
{
    m_nIPProtoVer = p_nIPProtoVer;
}
