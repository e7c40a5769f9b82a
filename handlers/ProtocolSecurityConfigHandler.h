#ifndef HANDLERS_PROTOCOLSECURITYCONFIGHANDLER_H
#define HANDLERS_PROTOCOLSECURITYCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the user verification of "ProtocolSecurityConfig.xml" into the
// node of "ProtocolSecurityParam".
class ProtocolSecurityConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
