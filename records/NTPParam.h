#ifndef RECORDS_NTPPARAM_H
#define RECORDS_NTPPARAM_H

#include <cstdint>

#include "records/BoundedText.h"

// The time-server setting as the old configuration holds it (table
// ntp_param, "NTPParamConfig.xml"). Not written: the handlers copy it into
// an NTPParamV2.
class NTPParam
{
public:
    bool getNTPEnableFlag() const;
    void setNTPEnableFlag(bool p_bNTPEnableFlag);

    const char* getNTPIp() const;
    bool setNTPIp(const char* p_szNTPIp);

    uint16_t getNTPPort() const;
    void setNTPPort(uint16_t p_usNTPPort);

    int getNTPRunTime() const;
    void setNTPRunTime(int p_nNTPRunTime);

    int getIPProtoVer() const;
    void setIPProtoVer(int p_nIPProtoVer);

private:
    bool m_bNTPEnableFlag = false;
    BoundedText<49> m_szNTPIp;
    uint16_t m_usNTPPort = 0;
    int m_nNTPRunTime = 12;
    int m_nIPProtoVer = 1;
};

#endif
