#ifndef HANDLERS_PTZPROTOCOLCONFIGUREHANDLER_H
#define HANDLERS_PTZPROTOCOLCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the PTZ protocols ("PTZProtocolConfigure.xml") into the node of
// "PTZProtocol".
class PTZProtocolConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
