#ifndef HANDLERS_REGISTERHANDLER_H
#define HANDLERS_REGISTERHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the table "register_param" (registration server, IP protocol
// version 1) into the node of "RegisterParam", as a list of one.
class RegisterHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
