#include "records/ToneArmParam.h"

int ToneArmParam::getCameraId() const
{
    return m_nCameraId;
}

void ToneArmParam::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

bool ToneArmParam::getToneArmEnableFlag() const
{
    return m_bToneArmEnableFlag;
}

void ToneArmParam::setToneArmEnableFlag(bool p_bToneArmEnableFlag)
{
    m_bToneArmEnableFlag = p_bToneArmEnableFlag;
}

int ToneArmParam::getToneArmType() const
{
    return m_nToneArmType;
}

void ToneArmParam::setToneArmType(int p_nToneArmType)
{
    m_nToneArmType = p_nToneArmType;
}

int ToneArmParam::getVolume() const
{
    return m_nVolume;
}

void ToneArmParam::setVolume(int p_nVolume)
{
    m_nVolume = p_nVolume;
}
