#include "records/CameraDevice.h"

int CameraDevice::getCameraId() const
{
    return m_nCameraId;
}

void CameraDevice::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

const char* CameraDevice::getCameraName() const
{
    return m_szCameraName.c_str();
}

bool CameraDevice::setCameraName(const char* p_szCameraName)
{
    return m_szCameraName.assign(p_szCameraName);
}

const char* CameraDevice::getCameraModel() const
{
    return m_szCameraModel.c_str();
}

bool CameraDevice::setCameraModel(const char* p_szCameraModel)
{
    return m_szCameraModel.assign(p_szCameraModel);
}

int CameraDevice::getVideoSystem() const
{
    return m_nVideoSystem;
}

void CameraDevice::setVideoSystem(int p_nVideoSystem)
{
    m_nVideoSystem = p_nVideoSystem;
}
