#ifndef HANDLERS_MULTICASTPARAMCONFIGHANDLER_H
#define HANDLERS_MULTICASTPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the multicast list of the old file "MulticastParamConfig.xml" into
// the node of "MulticastParam".
class MulticastParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
