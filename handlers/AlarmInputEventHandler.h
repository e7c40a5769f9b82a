#ifndef HANDLERS_ALARMINPUTEVENTHANDLER_H
#define HANDLERS_ALARMINPUTEVENTHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the alarm-input events of the device (table "alarm_input_event"
// with their schedules and actions) into the node of "AlarmIOEvent".
class AlarmInputEventHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
