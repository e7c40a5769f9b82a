#ifndef HANDLERS_BROADCASTPARAMHANDLER_H
#define HANDLERS_BROADCASTPARAMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "broadcast_param" into the node of "BroadcastParam".
class BroadcastParamHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
