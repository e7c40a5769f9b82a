#include "records/VideoCaptureConfigure.h"

int VideoCaptureConfigure::getResolutionId() const
{
    return m_nResolutionId;
}

void VideoCaptureConfigure::setResolutionId(int p_nResolutionId)
{
    m_nResolutionId = p_nResolutionId;
}

void VideoCaptureConfigure::setSourceResolutionId(int p_nSourceResolutionId)
{
    m_nSourceResolutionId = p_nSourceResolutionId;
}

int VideoCaptureConfigure::getMode() const
{
    return m_nMode;
}

void VideoCaptureConfigure::setMode(int p_nMode)
{
    m_nMode = p_nMode;
}

int VideoCaptureConfigure::getCaptureId() const
{
    return m_nCaptureId;
}

void VideoCaptureConfigure::setCaptureId(int p_nCaptureId)
{
    m_nCaptureId = p_nCaptureId;
}

int VideoCaptureConfigure::getVIPId() const
{
    return m_nVIPId;
}

void VideoCaptureConfigure::setVIPId(int p_nVIPId)
{
    m_nVIPId = p_nVIPId;
}

int VideoCaptureConfigure::getVideoWidth() const
{
    return m_nVideoWidth;
}

void VideoCaptureConfigure::setVideoWidth(int p_nVideoWidth)
{
    m_nVideoWidth = p_nVideoWidth;
}

int VideoCaptureConfigure::getVideoHeight() const
{
    return m_nVideoHeight;
}

void VideoCaptureConfigure::setVideoHeight(int p_nVideoHeight)
{
    m_nVideoHeight = p_nVideoHeight;
}

int VideoCaptureConfigure::getUserVideoHeight() const
{
    return m_nUserVideoHeight;
}

void VideoCaptureConfigure::setUserVideoHeight(int p_nUserVideoHeight)
{
    m_nUserVideoHeight = p_nUserVideoHeight;
}

int VideoCaptureConfigure::getUserVideoWidth() const
{
    return m_nUserVideoWidth;
}

void VideoCaptureConfigure::setUserVideoWidth(int p_nUserVideoWidth)
{
    m_nUserVideoWidth = p_nUserVideoWidth;
}

int VideoCaptureConfigure::getInterlace() const
{
    return m_nInterlace;
}

void VideoCaptureConfigure::setInterlace(int p_nInterlace)
{
    m_nInterlace = p_nInterlace;
}

const std::string& VideoCaptureConfigure::getDeviceName() const
{
    return m_strDeviceName;
}

void VideoCaptureConfigure::setDeviceName(const std::string& p_strDeviceName)
{
    if (&p_strDeviceName != &m_strDeviceName)
    {
        m_strDeviceName = p_strDeviceName;
    }
}

int VideoCaptureConfigure::getBufferNumber() const
{
    return m_nBufferNumber;
}

void VideoCaptureConfigure::setBufferNumber(int p_nBufferNumber)
{
    m_nBufferNumber = p_nBufferNumber;
}

const std::string& VideoCaptureConfigure::getReserve() const
{
    return m_strReserve;
}

int VideoCaptureConfigure::getCaptureNum() const
{
    return m_nCaptureNum;
}
