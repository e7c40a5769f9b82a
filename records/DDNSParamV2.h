#ifndef RECORDS_DDNSPARAMV2_H
#define RECORDS_DDNSPARAMV2_H

#include "records/BoundedText.h"
#include "records/CredentialText.h"

// The dynamic-DNS account in its new form ("DDNSParamConfig.xml"). Written
// as a "DDNSParamV2" element; the network card name goes under the attribute
// "DDNSNetwordCardName". Account and password take plain text or their
// encoded form.
class DDNSParamV2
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

    const char* getDDNSNetworkCardName() const;
    bool setDDNSNetworkCardName(const char* p_szDDNSNetworkCardName);

private:
    bool m_bDDNSEnableFlag = false;
    int m_nDDNSProviderId = 0;
    CredentialText<33> m_szDDNSAccounts;
    BoundedText<65> m_szDDNSDomainName;
    CredentialText<33> m_szDDNSPassword;
    BoundedText<33> m_szDDNSNetworkCardName;
};

#endif
