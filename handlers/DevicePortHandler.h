#ifndef HANDLERS_DEVICEPORTHANDLER_H
#define HANDLERS_DEVICEPORTHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the device's row of the database table "device_port" into the node
// of "DevicePort".
class DevicePortHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
