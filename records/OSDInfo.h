#ifndef RECORDS_OSDINFO_H
#define RECORDS_OSDINFO_H

#include "records/BoundedText.h"

// One overlay item in the old form, with an integer position. Also the
// overlay text of an alarm overlay action.
class OSDInfo
{
public:
    int getOSDType() const;
    void setOSDType(int p_nOSDType);

    bool getOSDEnableFlag() const;
    void setOSDEnableFlag(bool p_bOSDEnableFlag);

    int getTopX() const;
    void setTopX(int p_nTopX);

    int getTopY() const;
    void setTopY(int p_nTopY);

    const char* getInfo() const;
    bool setInfo(const char* p_szInfo);

private:
    int m_nOSDType = 0;
    bool m_bOSDEnableFlag = false;
    int m_nTopX = 0;
    int m_nTopY = 0;
    BoundedText<257> m_szInfo;
};

#endif
