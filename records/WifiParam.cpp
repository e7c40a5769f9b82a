#include "records/WifiParam.h"

bool WifiParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void WifiParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

const char* WifiParam::getSSID() const
{
    return m_szSSID.c_str();
}

bool WifiParam::setSSID(const char* p_szSSID)
{
    return m_szSSID.assign(p_szSSID);
}

const char* WifiParam::getPassword() const
{
    return m_szPassword.c_str();
}

bool WifiParam::setPassword(const char* p_szPassword)
{
    return m_szPassword.assign(p_szPassword);
}

bool WifiParam::getUseDynamicIPFlag() const
{
    return m_bUseDynamicIPFlag;
}

void WifiParam::setUseDynamicIPFlag(bool p_bUseDynamicIPFlag)
{
    m_bUseDynamicIPFlag = p_bUseDynamicIPFlag;
}

const char* WifiParam::getStaticIP() const
{
    return m_szStaticIP.c_str();
}

bool WifiParam::setStaticIP(const char* p_szStaticIP)
{
    return m_szStaticIP.assign(p_szStaticIP);
}

const char* WifiParam::getSubnetMask() const
{
    return m_szSubnetMask.c_str();
}

bool WifiParam::setSubnetMask(const char* p_szSubnetMask)
{
    return m_szSubnetMask.assign(p_szSubnetMask);
}

const char* WifiParam::getGateway() const
{
    return m_szGateway.c_str();
}

bool WifiParam::setGateway(const char* p_szGateway)
{
    return m_szGateway.assign(p_szGateway);
}

const char* WifiParam::getDNS() const
{
    return m_szDNS.c_str();
}

bool WifiParam::setDNS(const char* p_szDNS)
{
    return m_szDNS.assign(p_szDNS);
}
