#include "records/DDNSProvider.h"

int DDNSProvider::getDDNSProviderId() const
{
    return m_nDDNSProviderId;
}

void DDNSProvider::setDDNSProviderId(int p_nDDNSProviderId)
{
    m_nDDNSProviderId = p_nDDNSProviderId;
}

const char* DDNSProvider::getDDNSProviderName() const
{
    return m_szDDNSProviderName.c_str();
}

bool DDNSProvider::setDDNSProviderName(const char* p_szDDNSProviderName)
{
    return m_szDDNSProviderName.assign(p_szDDNSProviderName);
}
