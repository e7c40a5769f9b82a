#ifndef RECORDS_VIDEOOSDFONT_H
#define RECORDS_VIDEOOSDFONT_H

// The overlay font and its two colours for one camera. Written as an
// "OSDFont" element. The eight colour values are set and read together.
class VideoOSDFont
{
public:
    int getCameraID() const;
    void setCameraID(int p_nCameraID);

    int getStreamID() const;
    void setStreamID(int p_nStreamID);

    int getFontID() const;
    void setFontID(int p_nFontID);

    bool getInverseFlag() const;
    void setInverseFlag(bool p_bInverseFlag);

    // First colour (red, green, blue, opacity), then the second one.
    void setColor(int p_nRed, int p_nGreen, int p_nBlue, int p_nAlpha,
                  int p_nRed1, int p_nGreen1, int p_nBlue1, int p_nAlpha1);
    void getColor(int& p_nRed, int& p_nGreen, int& p_nBlue, int& p_nAlpha,
                  int& p_nRed1, int& p_nGreen1, int& p_nBlue1, int& p_nAlpha1) const;

private:
    int m_nCameraID = 0;
    int m_nStreamID = 0;
    int m_nFontID = 0;
    int m_nRed = 255;
    int m_nGreen = 255;
    int m_nBlue = 255;
    int m_nAlpha = 100;
    int m_nRed1 = 0;
    int m_nGreen1 = 0;
    int m_nBlue1 = 0;
    int m_nAlpha1 = 100;
    bool m_bInverseFlag = true;
};

#endif
