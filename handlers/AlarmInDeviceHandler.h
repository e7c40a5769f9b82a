#ifndef HANDLERS_ALARMINDEVICEHANDLER_H
#define HANDLERS_ALARMINDEVICEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "alarm_in_device" (the device's alarm inputs, in the
// order read) into the node of "AlarmInDevice".
class AlarmInDeviceHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
