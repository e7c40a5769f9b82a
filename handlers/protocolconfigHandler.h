#ifndef HANDLERS_PROTOCOLCONFIGHANDLER_H
#define HANDLERS_PROTOCOLCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the protocol list of the old file "protocolconfig.xml" into the node
// of "ProtocolTypeInfo".
class protocolconfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
