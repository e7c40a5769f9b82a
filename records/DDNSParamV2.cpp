#include "records/DDNSParamV2.h"

bool DDNSParamV2::getDDNSEnableFlag() const
{
    return m_bDDNSEnableFlag;
}

void DDNSParamV2::setDDNSEnableFlag(bool p_bDDNSEnableFlag)
{
    m_bDDNSEnableFlag = p_bDDNSEnableFlag;
}

int DDNSParamV2::getDDNSProviderId() const
{
    return m_nDDNSProviderId;
}

void DDNSParamV2::setDDNSProviderId(int p_nDDNSProviderId)
{
    m_nDDNSProviderId = p_nDDNSProviderId;
}

const char* DDNSParamV2::getDDNSAccounts() const
{
    return m_szDDNSAccounts.c_str();
}

bool DDNSParamV2::setDDNSAccounts(const char* p_szDDNSAccounts)
{
    return m_szDDNSAccounts.assign(p_szDDNSAccounts);
}

const char* DDNSParamV2::getDDNSDomainName() const
{
    return m_szDDNSDomainName.c_str();
}

bool DDNSParamV2::setDDNSDomainName(const char* p_szDDNSDomainName)
{
    return m_szDDNSDomainName.assign(p_szDDNSDomainName);
}

const char* DDNSParamV2::getDDNSPassword() const
{
    return m_szDDNSPassword.c_str();
}

bool DDNSParamV2::setDDNSPassword(const char* p_szDDNSPassword)
{
    return m_szDDNSPassword.assign(p_szDDNSPassword);
}

const char* DDNSParamV2::getDDNSNetworkCardName() const
{
    return m_szDDNSNetworkCardName.c_str();
}

bool DDNSParamV2::setDDNSNetworkCardName(const char* p_szDDNSNetworkCardName)
{
    return m_szDDNSNetworkCardName.assign(p_szDDNSNetworkCardName);
}
