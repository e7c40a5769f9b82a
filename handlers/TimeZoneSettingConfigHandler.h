#ifndef HANDLERS_TIMEZONESETTINGCONFIGHANDLER_H
#define HANDLERS_TIMEZONESETTINGCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the time zone and daylight-saving settings of
// "TimeZoneSettingConfig.xml" into the node of "TimeZoneParam".
class TimeZoneSettingConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
