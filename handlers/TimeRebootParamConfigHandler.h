#ifndef HANDLERS_TIMEREBOOTPARAMCONFIGHANDLER_H
#define HANDLERS_TIMEREBOOTPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the scheduled reboots of "TimeRebootParamConfig.xml" into the
// node of "TimeRebootParam". The old file is opened for writing back and
// written as it was read.
class TimeRebootParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
