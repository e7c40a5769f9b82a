#ifndef HANDLERS_MTUPARAMCONFIGHANDLER_H
#define HANDLERS_MTUPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the MTU value of the old file "MTUParamConfig.xml" into the node of
// "MTUParam".
class MTUParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
