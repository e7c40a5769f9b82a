#ifndef RECORDS_BLINDABILITYCONFIGURE_H
#define RECORDS_BLINDABILITYCONFIGURE_H

// The privacy-mask limits of a camera. Written as the "BlindAbility" child
// of "CameraConfigureEx".
class BlindAbilityConfigure
{
public:
    int getMaxBlindAreaNum() const;
    void setMaxBlindAreaNum(const int& p_nMaxBlindAreaNum);

    int getBlindWidth() const;
    void setBlindWidth(const int& p_nBlindWidth);

    int getBlindHeight() const;
    void setBlindHeight(const int& p_nBlindHeight);

    int getBlindType() const;
    void setBlindType(const int& p_nBlindType);

private:
    int m_nMaxBlindAreaNum = 0;
    int m_nBlindWidth = 0;
    int m_nBlindHeight = 0;
    int m_nBlindType = 0;
};

#endif
