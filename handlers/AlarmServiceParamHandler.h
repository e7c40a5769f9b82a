#ifndef HANDLERS_ALARMSERVICEPARAMHANDLER_H
#define HANDLERS_ALARMSERVICEPARAMHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "alarm_service_param" (alarm centre and e-mail
// reporting, IP protocol version 1) into the node of "AlarmServiceParam".
class AlarmServiceParamHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
