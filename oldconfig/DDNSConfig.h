#ifndef OLDCONFIG_DDNSCONFIG_H
#define OLDCONFIG_DDNSCONFIG_H

#include <string>
#include <vector>

#include "records/DDNSProvider.h"

// Reader of the old DDNS provider list ("DDNSConfigure.xml", format
// "ParameterConfig", section "DDNSConfig"): every entry is one provider, its
// name the provider id and its value the provider name.
class DDNSConfig {
public:
    explicit DDNSConfig(const std::string& path);
    ~DDNSConfig();

    // False (list untouched) when the file cannot be loaded or has no
    // section; otherwise the list is cleared and refilled, true.
    bool getDDNSProviderList(std::vector<DDNSProvider>& list);

private:
    std::string m_strPath;
};

#endif
