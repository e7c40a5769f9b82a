#ifndef OLDCONFIG_PRIVILEGELISTREAD_H
#define OLDCONFIG_PRIVILEGELISTREAD_H

#include "oldconfig/RejectedValue.h"
#include "records/Privilege.h"
#include "records/PrivilegeGroup.h"
#include "records/PrivilegeUser.h"

#include <string>
#include <vector>

// One open-query-close cycle on the privilege tables of the old database
// each; true on success. A failed open, a failed statement and an empty
// table all give false.

// Replaces the list with the user accounts.
bool readPrivilegeUserList(const std::string& p_strDBPath, std::vector<PrivilegeUser>& p_vecUsers);
// The same, and the names and passwords that the records do not hold whole
// (by index in the list) replace p_vecRejected.
bool readPrivilegeUserList(const std::string& p_strDBPath, std::vector<PrivilegeUser>& p_vecUsers,
                           RejectedValues& p_vecRejected);
// Replaces the list with the user groups.
bool readPrivilegeGroupList(const std::string& p_strDBPath, std::vector<PrivilegeGroup>& p_vecGroups);
// Appends one record per group that has privilege rows, in group order. True
// once the groups were read and the privilege reader opened.
bool readPrivilegeList(const std::string& p_strDBPath, std::vector<Privilege>& p_vecPrivileges);

#endif
