#ifndef HANDLERS_PRIVILEGEUSERHANDLER_H
#define HANDLERS_PRIVILEGEUSERHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>
#include <vector>

class DV_PrivilegeUser;
class PrivilegeUser;

// Migrates the user accounts of the database table "privilege_user" into the
// node of "DV_PrivilegeUser"; user names and passwords are written encoded.
class PrivilegeUserHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

    void encodeUserList(const std::vector<PrivilegeUser>& p_vecOld, std::vector<DV_PrivilegeUser>& p_vecNew);
    void encodeUser(const PrivilegeUser& p_oOld, DV_PrivilegeUser& p_oNew);
};

#endif
