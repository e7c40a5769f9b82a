#include "records/OriginalYUVConfigure.h"

bool OriginalYUVConfigure::getSupport() const
{
    return m_bSupport;
}

void OriginalYUVConfigure::setSupport(bool p_bSupport)
{
    m_bSupport = p_bSupport;
}

int OriginalYUVConfigure::getResolutionId() const
{
    return m_nResolutionId;
}

void OriginalYUVConfigure::setResolutionId(int p_nResolutionId)
{
    m_nResolutionId = p_nResolutionId;
}

int OriginalYUVConfigure::getFrameRate() const
{
    return m_nFrameRate;
}

void OriginalYUVConfigure::setFrameRate(int p_nFrameRate)
{
    m_nFrameRate = p_nFrameRate;
}

int OriginalYUVConfigure::getVideoType() const
{
    return m_nVideoType;
}

void OriginalYUVConfigure::setVideoType(int p_nVideoType)
{
    m_nVideoType = p_nVideoType;
}

int OriginalYUVConfigure::getWidth() const
{
    return m_nWidth;
}

void OriginalYUVConfigure::setWidth(int p_nWidth)
{
    m_nWidth = p_nWidth;
}

int OriginalYUVConfigure::getHeight() const
{
    return m_nHeight;
}

void OriginalYUVConfigure::setHeight(int p_nHeight)
{
    m_nHeight = p_nHeight;
}
