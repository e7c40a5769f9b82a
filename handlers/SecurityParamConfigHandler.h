#ifndef HANDLERS_SECURITYPARAMCONFIGHANDLER_H
#define HANDLERS_SECURITYPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the login security settings of "SecurityParamConfig.xml" into
// the node of "SecurityParam".
class SecurityParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
