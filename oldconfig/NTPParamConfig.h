#ifndef OLDCONFIG_NTPPARAMCONFIG_H
#define OLDCONFIG_NTPPARAMCONFIG_H

#include <string>

#include "records/NTPParam.h"

// Reader of the old NTP settings ("NTPParamConfig.xml"): the first node
// "NTPParam", every value optional. Opens a read-only tool per call.
class NTPParamConfig {
public:
    NTPParamConfig(int mode, const std::string& path);
    ~NTPParamConfig();

    // False when the file cannot be loaded; true otherwise (a missing node
    // leaves the record untouched).
    bool getNTPParam(NTPParam& param);

private:
    std::string m_strPath;
    int m_nMode;
};

#endif
