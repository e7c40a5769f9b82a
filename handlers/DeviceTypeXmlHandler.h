#ifndef HANDLERS_DEVICETYPEXMLHANDLER_H
#define HANDLERS_DEVICETYPEXMLHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the device type dictionary of the old file "DeviceType.xml" into
// the node of "DeviceType".
class DeviceTypeXmlHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
