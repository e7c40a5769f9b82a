#include "records/SnapshotParameter.h"

int SnapshotParameter::getDuration() const
{
    return m_nDuration;
}

void SnapshotParameter::setDuration(int p_nDuration)
{
    m_nDuration = p_nDuration;
}

VideoResolution& SnapshotParameter::getVideoResolution()
{
    return m_oVideoResolution;
}

const VideoResolution& SnapshotParameter::getVideoResolution() const
{
    return m_oVideoResolution;
}

void SnapshotParameter::setVideoResolution(const VideoResolution& p_oVideoResolution)
{
    m_oVideoResolution = p_oVideoResolution;
}

int SnapshotParameter::getQuality() const
{
    return m_nQuality;
}

void SnapshotParameter::setQuality(int p_nQuality)
{
    m_nQuality = p_nQuality;
}

int SnapshotParameter::getInterval() const
{
    return m_nInterval;
}

void SnapshotParameter::setInterval(int p_nInterval)
{
    m_nInterval = p_nInterval;
}

int SnapshotParameter::getShootTimes() const
{
    return m_nShootTimes;
}

void SnapshotParameter::setShootTimes(int p_nShootTimes)
{
    m_nShootTimes = p_nShootTimes;
}
