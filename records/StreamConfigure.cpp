#include "records/StreamConfigure.h"

int StreamConfigure::getStreamId() const
{
    return m_nStreamId;
}

void StreamConfigure::setStreamId(int p_nStreamId)
{
    m_nStreamId = p_nStreamId;
}

std::string StreamConfigure::getStreamName() const
{
    return m_strStreamName;
}

void StreamConfigure::setStreamName(const std::string& p_strStreamName)
{
    if (&p_strStreamName != &m_strStreamName)
    {
        m_strStreamName = p_strStreamName;
    }
}

int StreamConfigure::getVideoWidth() const
{
    return m_nVideoWidth;
}

void StreamConfigure::setVideoWidth(int p_nVideoWidth)
{
    m_nVideoWidth = p_nVideoWidth;
}

int StreamConfigure::getVideoHeight() const
{
    return m_nVideoHeight;
}

void StreamConfigure::setVideoHeight(int p_nVideoHeight)
{
    m_nVideoHeight = p_nVideoHeight;
}

double StreamConfigure::getFrameRate() const
{
    return m_dFrameRate;
}

void StreamConfigure::setFrameRate(double p_dFrameRate)
{
    m_dFrameRate = p_dFrameRate;
}

int StreamConfigure::getBitRateType() const
{
    return m_nBitRateType;
}

void StreamConfigure::setBitRateType(int p_nBitRateType)
{
    m_nBitRateType = p_nBitRateType;
}

int StreamConfigure::getBitRate() const
{
    return m_nBitRate;
}

void StreamConfigure::setBitRate(int p_nBitRate)
{
    m_nBitRate = p_nBitRate;
}

int StreamConfigure::getQuality() const
{
    return m_nQuality;
}

void StreamConfigure::setQuality(int p_nQuality)
{
    m_nQuality = p_nQuality;
}

int StreamConfigure::getIFrameInterval() const
{
    return m_nIFrameInterval;
}

void StreamConfigure::setIFrameInterval(int p_nIFrameInterval)
{
    m_nIFrameInterval = p_nIFrameInterval;
}

int StreamConfigure::getIFrameIntervalUnit() const
{
    return m_nIFrameIntervalUnit;
}

void StreamConfigure::setIFrameIntervalUnit(int p_nIFrameIntervalUnit)
{
    m_nIFrameIntervalUnit = p_nIFrameIntervalUnit;
}

int StreamConfigure::getVideoEncoderType() const
{
    return m_nVideoEncoderType;
}

void StreamConfigure::setVideoEncoderType(int p_nVideoEncoderType)
{
    m_nVideoEncoderType = p_nVideoEncoderType;
}

int StreamConfigure::getAudioEncoderType() const
{
    return m_nAudioEncoderType;
}

void StreamConfigure::setAudioEncoderType(int p_nAudioEncoderType)
{
    m_nAudioEncoderType = p_nAudioEncoderType;
}

int StreamConfigure::getResolutionId() const
{
    return m_nResolutionId;
}

void StreamConfigure::setResolutionId(int p_nResolutionId)
{
    m_nResolutionId = p_nResolutionId;
}
