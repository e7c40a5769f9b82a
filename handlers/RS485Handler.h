#ifndef HANDLERS_RS485HANDLER_H
#define HANDLERS_RS485HANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "rs485_device" (the device's serial ports) into the
// node of "RS485Device".
class RS485Handler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
