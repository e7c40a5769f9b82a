#ifndef RECORDS_STREAMCONFIGURE_H
#define RECORDS_STREAMCONFIGURE_H

#include <string>

// One encoded stream of the camera as the audio/video ability file
// describes it. Written as a "StreamConfig" element inside the camera's
// capability element.
class StreamConfigure
{
public:
    int getStreamId() const;
    void setStreamId(int p_nStreamId);

    std::string getStreamName() const;
    void setStreamName(const std::string& p_strStreamName);

    int getVideoWidth() const;
    void setVideoWidth(int p_nVideoWidth);

    int getVideoHeight() const;
    void setVideoHeight(int p_nVideoHeight);

    double getFrameRate() const;
    void setFrameRate(double p_dFrameRate);

    int getBitRateType() const;
    void setBitRateType(int p_nBitRateType);

    int getBitRate() const;
    void setBitRate(int p_nBitRate);

    int getQuality() const;
    void setQuality(int p_nQuality);

    int getIFrameInterval() const;
    void setIFrameInterval(int p_nIFrameInterval);

    int getIFrameIntervalUnit() const;
    void setIFrameIntervalUnit(int p_nIFrameIntervalUnit);

    int getVideoEncoderType() const;
    void setVideoEncoderType(int p_nVideoEncoderType);

    int getAudioEncoderType() const;
    void setAudioEncoderType(int p_nAudioEncoderType);

    int getResolutionId() const;
    void setResolutionId(int p_nResolutionId);

private:
    int m_nStreamId = 0;
    std::string m_strStreamName;
    int m_nVideoWidth = 0;
    int m_nVideoHeight = 0;
    double m_dFrameRate = 0.0;
    int m_nBitRateType = 0;
    int m_nBitRate = 0;
    int m_nQuality = 0;
    int m_nIFrameInterval = 0;
    int m_nIFrameIntervalUnit = 1;
    int m_nVideoEncoderType = 0;
    int m_nAudioEncoderType = 0;
    int m_nResolutionId = 0;
};

#endif
