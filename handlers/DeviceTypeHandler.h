#ifndef HANDLERS_DEVICETYPEHANDLER_H
#define HANDLERS_DEVICETYPEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the device type dictionary of the database table "device_type"
// into the node of "DeviceType".
class DeviceTypeHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
