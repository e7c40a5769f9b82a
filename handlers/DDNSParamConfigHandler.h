#ifndef HANDLERS_DDNSPARAMCONFIGHANDLER_H
#define HANDLERS_DDNSPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the old DDNS settings file ("DDNSParamConfig.xml"), which holds them
// in the current form, into the node of "DDNSParamV2"; the account name and
// password are written as stored. A successful write sets
// g_nDDNSParamConfigFlag.
class DDNSParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

// 1 once a DDNSParamConfigHandler has written its node; never cleared.
extern int g_nDDNSParamConfigFlag;

#endif
