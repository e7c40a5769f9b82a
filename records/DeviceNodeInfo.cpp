#include "records/DeviceNodeInfo.h"

void DeviceNodeInfo::getDomainName(std::string& p_strOut) const
{
    if (&p_strOut != &m_strDomainName)
    {
        p_strOut = m_strDomainName;
    }
}

void DeviceNodeInfo::setDomainName(const std::string& p_strDomainName)
{
    if (&p_strDomainName != &m_strDomainName)
    {
        m_strDomainName = p_strDomainName;
    }
}

void DeviceNodeInfo::getDomainNode(std::string& p_strOut) const
{
    if (&p_strOut != &m_strDomainNode)
    {
        p_strOut = m_strDomainNode;
    }
}

void DeviceNodeInfo::setDomainNode(const std::string& p_strDomainNode)
{
    if (&p_strDomainNode != &m_strDomainNode)
    {
        m_strDomainNode = p_strDomainNode;
    }
}

void DeviceNodeInfo::getDeviceNodeFilePath(std::string& p_strOut) const
{
    if (&p_strOut != &m_strDeviceNodeFilePath)
    {
        p_strOut = m_strDeviceNodeFilePath;
    }
}

void DeviceNodeInfo::setDeviceNodeFilePath(const std::string& p_strDeviceNodeFilePath)
{
    if (&p_strDeviceNodeFilePath != &m_strDeviceNodeFilePath)
    {
        m_strDeviceNodeFilePath = p_strDeviceNodeFilePath;
    }
}
