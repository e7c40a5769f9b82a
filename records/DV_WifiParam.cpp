#include "records/DV_WifiParam.h"

bool DV_WifiParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void DV_WifiParam::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

const std::string& DV_WifiParam::getSSID() const
{
    return m_strSSID;
}

void DV_WifiParam::setSSID(const std::string& p_strSSID)
{
    if (&p_strSSID != &m_strSSID)
    {
        m_strSSID = p_strSSID;
    }
}

const std::string& DV_WifiParam::getPassword() const
{
    return m_strPassword;
}

void DV_WifiParam::setPassword(const std::string& p_strPassword)
{
    if (&p_strPassword != &m_strPassword)
    {
        m_strPassword = p_strPassword;
    }
}

bool DV_WifiParam::getUseDynamicIPFlag() const
{
    return m_bUseDynamicIPFlag;
}

void DV_WifiParam::setUseDynamicIPFlag(bool p_bUseDynamicIPFlag)
{
    m_bUseDynamicIPFlag = p_bUseDynamicIPFlag;
}

const std::string& DV_WifiParam::getStaticIP() const
{
    return m_strStaticIP;
}

void DV_WifiParam::setStaticIP(const std::string& p_strStaticIP)
{
    if (&p_strStaticIP != &m_strStaticIP)
    {
        m_strStaticIP = p_strStaticIP;
    }
}

const std::string& DV_WifiParam::getSubnetMask() const
{
    return m_strSubnetMask;
}

void DV_WifiParam::setSubnetMask(const std::string& p_strSubnetMask)
{
    if (&p_strSubnetMask != &m_strSubnetMask)
    {
        m_strSubnetMask = p_strSubnetMask;
    }
}

const std::string& DV_WifiParam::getGateway() const
{
    return m_strGateway;
}

void DV_WifiParam::setGateway(const std::string& p_strGateway)
{
    if (&p_strGateway != &m_strGateway)
    {
        m_strGateway = p_strGateway;
    }
}

const std::string& DV_WifiParam::getDNS() const
{
    return m_strDNS;
}

void DV_WifiParam::setDNS(const std::string& p_strDNS)
{
    if (&p_strDNS != &m_strDNS)
    {
        m_strDNS = p_strDNS;
    }
}
