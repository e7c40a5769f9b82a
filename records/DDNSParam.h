#ifndef RECORDS_DDNSPARAM_H
#define RECORDS_DDNSPARAM_H

#include "records/BoundedText.h"

// The dynamic-DNS account as the old database holds it (table ddns_param).
// Not written: its handler copies it into a DDNSParamV2.
class DDNSParam
{
public:
    bool getDDNSEnableFlag() const;
    void setDDNSEnableFlag(bool p_bDDNSEnableFlag);

    int getDDNSProviderId() const;
    void setDDNSProviderId(int p_nDDNSProviderId);

    const char* getDDNSAccounts() const;
    bool setDDNSAccounts(const char* p_szDDNSAccounts);

    const char* getDDNSDomainName() const;
    bool setDDNSDomainName(const char* p_szDDNSDomainName);

    const char* getDDNSPassword() const;
    bool setDDNSPassword(const char* p_szDDNSPassword);

private:
    bool m_bDDNSEnableFlag = false;
    int m_nDDNSProviderId = 0;
    BoundedText<33> m_szDDNSAccounts;
    BoundedText<65> m_szDDNSDomainName;
    BoundedText<33> m_szDDNSPassword;
};

#endif
