#include "records/VideoOSDFont.h"

int VideoOSDFont::getCameraID() const
{
    return m_nCameraID;
}

void VideoOSDFont::setCameraID(int p_nCameraID)
{
    m_nCameraID = p_nCameraID;
}

int VideoOSDFont::getStreamID() const
{
    return m_nStreamID;
}

void VideoOSDFont::setStreamID(int p_nStreamID)
{
    m_nStreamID = p_nStreamID;
}

int VideoOSDFont::getFontID() const
{
    return m_nFontID;
}

void VideoOSDFont::setFontID(int p_nFontID)
{
    m_nFontID = p_nFontID;
}

bool VideoOSDFont::getInverseFlag() const
{
    return m_bInverseFlag;
}

void VideoOSDFont::setInverseFlag(bool p_bInverseFlag)
{
    m_bInverseFlag = p_bInverseFlag;
}

void VideoOSDFont::setColor(int p_nRed, int p_nGreen, int p_nBlue, int p_nAlpha,
                           int p_nRed1, int p_nGreen1, int p_nBlue1, int p_nAlpha1)
{
    m_nRed = p_nRed;
    m_nGreen = p_nGreen;
    m_nBlue = p_nBlue;
    m_nAlpha = p_nAlpha;
    m_nRed1 = p_nRed1;
    m_nGreen1 = p_nGreen1;
    m_nBlue1 = p_nBlue1;
    m_nAlpha1 = p_nAlpha1;
}

void VideoOSDFont::getColor(int& p_nRed, int& p_nGreen, int& p_nBlue, int& p_nAlpha,
                           int& p_nRed1, int& p_nGreen1, int& p_nBlue1, int& p_nAlpha1) const
{
    p_nRed = m_nRed;
    p_nGreen = m_nGreen;
    p_nBlue = m_nBlue;
    p_nAlpha = m_nAlpha;
    p_nRed1 = m_nRed1;
    p_nGreen1 = m_nGreen1;
    p_nBlue1 = m_nBlue1;
    p_nAlpha1 = m_nAlpha1;
}
