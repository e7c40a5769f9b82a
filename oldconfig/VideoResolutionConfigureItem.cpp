#include "oldconfig/VideoResolutionConfigureItem.h"

int VideoResolutionConfigureItem::getVideoSystem() const
{
    return m_nVideoSystem;
}

void VideoResolutionConfigureItem::setVideoSystem(int p_nVideoSystem)
{
    m_nVideoSystem = p_nVideoSystem;
}

double VideoResolutionConfigureItem::getSourceFrameRate() const
{
    return m_dSourceFrameRate;
}

void VideoResolutionConfigureItem::setSourceFrameRate(double p_dSourceFrameRate)
{
    m_dSourceFrameRate = p_dSourceFrameRate;
}

const VideoResolution& VideoResolutionConfigureItem::getVideoResolution() const
{
    return m_oVideoResolution;
}

void VideoResolutionConfigureItem::setVideoResolution(const VideoResolution& p_oVideoResolution)
{
    m_oVideoResolution = p_oVideoResolution;
}
