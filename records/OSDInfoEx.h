#ifndef RECORDS_OSDINFOEX_H
#define RECORDS_OSDINFOEX_H

#include "records/BoundedText.h"

// One overlay item in the new form, with a floating-point position.
// Written as an "OSDInfo" element inside "VideoOSDInfoEx".
class OSDInfoEx
{
public:
    int getOSDType() const;
    void setOSDType(int p_nOSDType);

    bool getOSDEnableFlag() const;
    void setOSDEnableFlag(bool p_bOSDEnableFlag);

    // Horizontal position.
    float getX() const;
    void setX(float p_fX);

    // Vertical position.
    float getY() const;
    void setY(float p_fY);

    const char* getInfo() const;
    bool setInfo(const char* p_szInfo);

private:
    int m_nOSDType = 0;
    bool m_bOSDEnableFlag = false;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    BoundedText<257> m_szInfo;
};

#endif
