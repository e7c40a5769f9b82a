#ifndef RECORDS_DDNSPROVIDER_H
#define RECORDS_DDNSPROVIDER_H

#include "records/BoundedText.h"

// One entry of the list of dynamic-DNS providers ("DDNSConfigure.xml").
// Written as one "DDNSProvider" element per entry.
class DDNSProvider
{
public:
    int getDDNSProviderId() const;
    void setDDNSProviderId(int p_nDDNSProviderId);

    const char* getDDNSProviderName() const;
    bool setDDNSProviderName(const char* p_szDDNSProviderName);

private:
    int m_nDDNSProviderId = 0;
    BoundedText<33> m_szDDNSProviderName;
};

#endif
