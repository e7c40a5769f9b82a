#include "records/VideoEncodeQuality.h"

int VideoEncodeQuality::getVideoSystem() const
{
    return m_nVideoSystem;
}

void VideoEncodeQuality::setVideoSystem(int p_nVideoSystem)
{
    m_nVideoSystem = p_nVideoSystem;
}

double VideoEncodeQuality::getFrameRate() const
{
    return m_dFrameRate;
}

void VideoEncodeQuality::setFrameRate(double p_dFrameRate)
{
    m_dFrameRate = p_dFrameRate;
}

int VideoEncodeQuality::getImageFormatId() const
{
    return m_nImageFormatId;
}

void VideoEncodeQuality::setImageFormatId(int p_nImageFormatId)
{
    m_nImageFormatId = p_nImageFormatId;
}

int VideoEncodeQuality::getBitRateType() const
{
    return m_nBitRateType;
}

void VideoEncodeQuality::setBitRateType(int p_nBitRateType)
{
    m_nBitRateType = p_nBitRateType;
}

int VideoEncodeQuality::getBitRate() const
{
    return m_nBitRate;
}

void VideoEncodeQuality::setBitRate(int p_nBitRate)
{
    m_nBitRate = p_nBitRate;
}

int VideoEncodeQuality::getQuant() const
{
    return m_nQuant;
}

void VideoEncodeQuality::setQuant(int p_nQuant)
{
    m_nQuant = p_nQuant;
}

int VideoEncodeQuality::getIFrameInterval() const
{
    return m_nIFrameInterval;
}

void VideoEncodeQuality::setIFrameInterval(int p_nIFrameInterval)
{
    m_nIFrameInterval = p_nIFrameInterval;
}

int VideoEncodeQuality::getEncoderType() const
{
    return m_nEncoderType;
}

void VideoEncodeQuality::setEncoderType(int p_nEncoderType)
{
    m_nEncoderType = p_nEncoderType;
}

int VideoEncodeQuality::getQuality() const
{
    return m_nQuality;
}

void VideoEncodeQuality::setQuality(int p_nQuality)
{
    m_nQuality = p_nQuality;
}

int VideoEncodeQuality::getCodingFlag() const
{
    return m_nCodingFlag;
}

void VideoEncodeQuality::setCodingFlag(int p_nCodingFlag)
{
    m_nCodingFlag = p_nCodingFlag;
}
