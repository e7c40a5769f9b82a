#ifndef HANDLERS_ALARMTYPEHANDLER_H
#define HANDLERS_ALARMTYPEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the whole dictionary table "alarm_type" into the node of
// "AlarmType".
class AlarmTypeHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
