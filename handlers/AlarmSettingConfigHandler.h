#ifndef HANDLERS_ALARMSETTINGCONFIGHANDLER_H
#define HANDLERS_ALARMSETTINGCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the alarm interval of "AlarmSettingConfig.xml" into the node of
// "AlarmParam".
class AlarmSettingConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
