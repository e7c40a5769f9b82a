#ifndef HANDLERS_ALARMOUTDEVICEHANDLER_H
#define HANDLERS_ALARMOUTDEVICEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "alarm_out_device" (the device's alarm outputs, in the
// order read) into the node of "AlarmOutDevice".
class AlarmOutDeviceHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
