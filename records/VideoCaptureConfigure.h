#ifndef RECORDS_VIDEOCAPTURECONFIGURE_H
#define RECORDS_VIDEOCAPTURECONFIGURE_H

#include <string>

// One capture channel of a camera: the capture (source) size and the size
// the user sees. Written as a "VideoCaptureConfigure" element.
class VideoCaptureConfigure
{
public:
    int getResolutionId() const;
    void setResolutionId(int p_nResolutionId);

    // Kept for the lookup of the capture size; not written.
    void setSourceResolutionId(int p_nSourceResolutionId);

    int getMode() const;
    void setMode(int p_nMode);

    int getCaptureId() const;
    void setCaptureId(int p_nCaptureId);

    int getVIPId() const;
    void setVIPId(int p_nVIPId);

    // Width of the source resolution.
    int getVideoWidth() const;
    void setVideoWidth(int p_nVideoWidth);

    // Height of the source resolution.
    int getVideoHeight() const;
    void setVideoHeight(int p_nVideoHeight);

    // Height of the resolution that resolutionId names.
    int getUserVideoHeight() const;
    void setUserVideoHeight(int p_nUserVideoHeight);

    // Width of that resolution.
    int getUserVideoWidth() const;
    void setUserVideoWidth(int p_nUserVideoWidth);

    int getInterlace() const;
    void setInterlace(int p_nInterlace);

    const std::string& getDeviceName() const;
    void setDeviceName(const std::string& p_strDeviceName);

    int getBufferNumber() const;
    void setBufferNumber(int p_nBufferNumber);

    const std::string& getReserve() const;

    int getCaptureNum() const;

private:
    int m_nResolutionId = 0;
    int m_nSourceResolutionId = 0;
    int m_nMode = 0;
    int m_nCaptureId = 1;
    int m_nVIPId = 0;
    int m_nVideoWidth = 0;
    int m_nVideoHeight = 0;
    int m_nUserVideoHeight = 0;
    int m_nUserVideoWidth = 0;
    int m_nInterlace = 1;
    std::string m_strDeviceName;
    int m_nBufferNumber = 3;
    std::string m_strReserve;
    int m_nCaptureNum = 0;
};

#endif
