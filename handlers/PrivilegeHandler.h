#ifndef HANDLERS_PRIVILEGEHANDLER_H
#define HANDLERS_PRIVILEGEHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the rights of every user group (database tables "privilege_group"
// and "privilege") into the node of "Privilege".
class PrivilegeHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
