#ifndef HANDLERS_WIFIPARAMCONFIGHANDLER_H
#define HANDLERS_WIFIPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>
#include <vector>

class WifiParam;
class DV_WifiParam;

// Migrates the wireless network entries of "WifiParamConfig.xml" into the
// node of "DV_WifiParam"; network name and password are written encoded.
class WifiParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

private:
    void convertWifiParamList(const std::vector<WifiParam>& p_vecOld, std::vector<DV_WifiParam>& p_vecNew);
};

#endif
