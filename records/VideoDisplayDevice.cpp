#include "records/VideoDisplayDevice.h"

const std::string& VideoDisplayDevice::getDeviceName() const
{
    return m_strDeviceName;
}

void VideoDisplayDevice::setDeviceName(const std::string& p_strDeviceName)
{
    if (&p_strDeviceName != &m_strDeviceName)
    {
        m_strDeviceName = p_strDeviceName;
    }
}

const std::string& VideoDisplayDevice::getDescription() const
{
    return m_strDescription;
}

void VideoDisplayDevice::setDescription(const std::string& p_strDescription)
{
    if (&p_strDescription != &m_strDescription)
    {
        m_strDescription = p_strDescription;
    }
}
