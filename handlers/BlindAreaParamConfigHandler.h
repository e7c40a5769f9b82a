#ifndef HANDLERS_BLINDAREAPARAMCONFIGHANDLER_H
#define HANDLERS_BLINDAREAPARAMCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the privacy masks of this device ("BlindAreaParamConfig.xml",
// entries whose DeviceID is the device id) into the node of
// "BlindAreaParam".
class BlindAreaParamConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
