#include "records/AVStreamMulticastAddr.h"

const char* AVStreamMulticastAddr::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool AVStreamMulticastAddr::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int AVStreamMulticastAddr::getCameraId() const
{
    return m_nCameraId;
}

void AVStreamMulticastAddr::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

const char* AVStreamMulticastAddr::getMulticastIP() const
{
    return m_szMulticastIP.c_str();
}

bool AVStreamMulticastAddr::setMulticastIP(const char* p_szMulticastIP)
{
    return m_szMulticastIP.assign(p_szMulticastIP);
}

int AVStreamMulticastAddr::getMulticastProt() const
{
    return m_nMulticastProt;
}

void AVStreamMulticastAddr::setMulticastProt(int p_nMulticastProt)
{
    m_nMulticastProt = p_nMulticastProt;
}
