#include "records/VideoResolution.h"

int VideoResolution::getVideoHeight() const
{
    return m_nVideoHeight;
}

void VideoResolution::setVideoHeight(int p_nVideoHeight)
{
    m_nVideoHeight = p_nVideoHeight;
}

int VideoResolution::getVideoWidth() const
{
    return m_nVideoWidth;
}

void VideoResolution::setVideoWidth(int p_nVideoWidth)
{
    m_nVideoWidth = p_nVideoWidth;
}

const char* VideoResolution::getResolutionName() const
{
    return m_szResolutionName.c_str();
}

bool VideoResolution::setResolutionName(const char* p_szResolutionName)
{
    return m_szResolutionName.assign(p_szResolutionName);
}
