#include "records/DDNSParam.h"

bool DDNSParam::getDDNSEnableFlag() const
{
    return m_bDDNSEnableFlag;
}

void DDNSParam::setDDNSEnableFlag(bool p_bDDNSEnableFlag)
{
    m_bDDNSEnableFlag = p_bDDNSEnableFlag;
}

int DDNSParam::getDDNSProviderId() const
{
    return m_nDDNSProviderId;
}

void DDNSParam::setDDNSProviderId(int p_nDDNSProviderId)
{
    m_nDDNSProviderId = p_nDDNSProviderId;
}

const char* DDNSParam::getDDNSAccounts() const
{
    return m_szDDNSAccounts.c_str();
}

bool DDNSParam::setDDNSAccounts(const char* p_szDDNSAccounts)
{
    return m_szDDNSAccounts.assign(p_szDDNSAccounts);
}

const char* DDNSParam::getDDNSDomainName() const
{
    return m_szDDNSDomainName.c_str();
}

bool DDNSParam::setDDNSDomainName(const char* p_szDDNSDomainName)
{
    return m_szDDNSDomainName.assign(p_szDDNSDomainName);
}

const char* DDNSParam::getDDNSPassword() const
{
    return m_szDDNSPassword.c_str();
}

bool DDNSParam::setDDNSPassword(const char* p_szDDNSPassword)
{
    return m_szDDNSPassword.assign(p_szDDNSPassword);
}
