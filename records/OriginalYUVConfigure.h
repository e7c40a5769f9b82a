#ifndef RECORDS_ORIGINALYUVCONFIGURE_H
#define RECORDS_ORIGINALYUVCONFIGURE_H

// The raw YUV output ability of a camera. Written as the "OriginalYUV"
// child of "CameraConfigureEx".
class OriginalYUVConfigure
{
public:
    bool getSupport() const;
    void setSupport(bool p_bSupport);

    int getResolutionId() const;
    void setResolutionId(int p_nResolutionId);

    int getFrameRate() const;
    void setFrameRate(int p_nFrameRate);

    int getVideoType() const;
    void setVideoType(int p_nVideoType);

    // Width of the resolution that resolutionId names.
    int getWidth() const;
    void setWidth(int p_nWidth);

    // Height of that resolution.
    int getHeight() const;
    void setHeight(int p_nHeight);

private:
    bool m_bSupport = false;
    int m_nResolutionId = 0;
    int m_nFrameRate = 25;
    int m_nVideoType = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

#endif
