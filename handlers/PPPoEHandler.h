#ifndef HANDLERS_PPPOEHANDLER_H
#define HANDLERS_PPPOEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the PPPoE account of the device (database table "pppoe_param")
// into the node of "PPPoEParam"; account name and password are written
// encoded.
class PPPoEHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
