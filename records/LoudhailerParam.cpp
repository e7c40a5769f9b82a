#include "records/LoudhailerParam.h"

int LoudhailerParam::getCameraId() const
{
    return m_nCameraId;
}

void LoudhailerParam::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

bool LoudhailerParam::getLoudhailerEnableFlag() const
{
    return m_bLoudhailerEnableFlag;
}

void LoudhailerParam::setLoudhailerEnableFlag(bool p_bLoudhailerEnableFlag)
{
    m_bLoudhailerEnableFlag = p_bLoudhailerEnableFlag;
}

int LoudhailerParam::getLoudhailerType() const
{
    return m_nLoudhailerType;
}

void LoudhailerParam::setLoudhailerType(int p_nLoudhailerType)
{
    m_nLoudhailerType = p_nLoudhailerType;
}

int LoudhailerParam::getVolume() const
{
    return m_nVolume;
}

void LoudhailerParam::setVolume(int p_nVolume)
{
    m_nVolume = p_nVolume;
}
