#ifndef HANDLERS_PTZTIMERCONFIGUREHANDLER_H
#define HANDLERS_PTZTIMERCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the PTZ timers ("PTZTimerConfigure.xml") into the node of
// "PTZTimer".
class PTZTimerConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
