#ifndef HANDLERS_PROTOCOLPARAMETERHANDLER_H
#define HANDLERS_PROTOCOLPARAMETERHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the protocol list of "protocolParameter.xml" into the node of
// "ProtocolConfigParam".
class protocolParameterHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
