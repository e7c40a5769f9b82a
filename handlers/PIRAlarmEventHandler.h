#ifndef HANDLERS_PIRALARMEVENTHANDLER_H
#define HANDLERS_PIRALARMEVENTHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the PIR alarm events of the old file into the node of
// "PIRAlarmEvent".
class PIRAlarmEventHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
