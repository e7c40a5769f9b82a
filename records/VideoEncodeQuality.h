#ifndef RECORDS_VIDEOENCODEQUALITY_H
#define RECORDS_VIDEOENCODEQUALITY_H

// One encoder profile of a camera (a row of the old table encode_quality).
// Written as a "VideoEncodeQuality" element inside "VideoEncodeQualityList".
class VideoEncodeQuality
{
public:
    int getVideoSystem() const;
    void setVideoSystem(int p_nVideoSystem);

    double getFrameRate() const;
    void setFrameRate(double p_dFrameRate);

    int getImageFormatId() const;
    void setImageFormatId(int p_nImageFormatId);

    int getBitRateType() const;
    void setBitRateType(int p_nBitRateType);

    int getBitRate() const;
    void setBitRate(int p_nBitRate);

    int getQuant() const;
    void setQuant(int p_nQuant);

    int getIFrameInterval() const;
    void setIFrameInterval(int p_nIFrameInterval);

    int getEncoderType() const;
    void setEncoderType(int p_nEncoderType);

    int getQuality() const;
    void setQuality(int p_nQuality);

    int getCodingFlag() const;
    void setCodingFlag(int p_nCodingFlag);

private:
    int m_nVideoSystem = 1;
    double m_dFrameRate = 25.0;
    int m_nImageFormatId = 1;
    int m_nBitRateType = 2;
    int m_nBitRate = 1024;
    int m_nQuant = 1;
    int m_nIFrameInterval = 2;
    int m_nEncoderType = 1;
    int m_nQuality = 5;
    int m_nCodingFlag = 1;
};

#endif
