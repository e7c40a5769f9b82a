#ifndef RECORDS_SPECIALCUSTOM_H
#define RECORDS_SPECIALCUSTOM_H

// Which parts of the stream information are shown
// ("SpecialCustomConfig.xml"). Written as a "SpecialCustom" element; the
// first flag is spelled "DispalyInfoShowFlag" there as well.
class SpecialCustom
{
public:
    bool getDispalyInfoShowFlag() const;
    void setDispalyInfoShowFlag(bool p_bDispalyInfoShowFlag);

    bool getStreamNameShowFlag() const;
    void setStreamNameShowFlag(bool p_bStreamNameShowFlag);

    bool getEncodeTypeShowFlag() const;
    void setEncodeTypeShowFlag(bool p_bEncodeTypeShowFlag);

    bool getResolutionNameShowFlag() const;
    void setResolutionNameShowFlag(bool p_bResolutionNameShowFlag);

    bool getFrameRateShowFlag() const;
    void setFrameRateShowFlag(bool p_bFrameRateShowFlag);

    bool getBitRateShowFlag() const;
    void setBitRateShowFlag(bool p_bBitRateShowFlag);

private:
    bool m_bDispalyInfoShowFlag = false;
    bool m_bStreamNameShowFlag = false;
    bool m_bEncodeTypeShowFlag = false;
    bool m_bResolutionNameShowFlag = false;
    bool m_bFrameRateShowFlag = false;
    bool m_bBitRateShowFlag = false;
};

#endif
