#ifndef HANDLERS_COMMUNICATIONPARAMHANDLER_H
#define HANDLERS_COMMUNICATIONPARAMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "communication_param" into the node of
// "CommunicationParam".
class CommunicationParamHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
