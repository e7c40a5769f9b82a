#ifndef RECORDS_NTPPARAMV2_H
#define RECORDS_NTPPARAMV2_H

#include <cstdint>

#include "records/BoundedText.h"

// The time-server setting in its new form ("NTPConfigV2.xml"). Written as
// an "NTPParamV2" element. The address setter clears the whole field
// before copying.
class NTPParamV2
{
public:
    bool getNTPEnableFlag() const;
    void setNTPEnableFlag(bool p_bNTPEnableFlag);

    const char* getNTPIp() const;
    bool setNTPIp(const char* p_szNTPIp);

    uint16_t getNTPPort() const;
    void setNTPPort(uint16_t p_usNTPPort);

    int getRunTime() const;
    void setRunTime(int p_nRunTime);

    int getIPProtoVer() const;
    void setIPProtoVer(int p_nIPProtoVer);

private:
    bool m_bNTPEnableFlag = false;
    BoundedText<257> m_szNTPIp;
    uint16_t m_usNTPPort = 123;
    int m_nRunTime = 12;
    int m_nIPProtoVer = 1;
};

#endif
