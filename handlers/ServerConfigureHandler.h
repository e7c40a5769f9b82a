#ifndef HANDLERS_SERVERCONFIGUREHANDLER_H
#define HANDLERS_SERVERCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the device's server settings ("ServerConfigure.xml": identity,
// ports, language, working mode, NTP start) into the node of
// "ServerParameter".
class ServerConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
