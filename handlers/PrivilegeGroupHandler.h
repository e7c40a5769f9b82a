#ifndef HANDLERS_PRIVILEGEGROUPHANDLER_H
#define HANDLERS_PRIVILEGEGROUPHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the user groups of the database table "privilege_group" into the
// node of "PrivilegeGroup".
class PrivilegeGroupHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
