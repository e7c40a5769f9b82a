#ifndef OLDCONFIG_PRIVILEGEUSERCONFIG_H
#define OLDCONFIG_PRIVILEGEUSERCONFIG_H

#include <string>
#include <vector>

#include "records/DV_PrivilegeUser.h"

// Reader of the old user list ("PrivilegeUser.xml", domain format): the
// children of "PrivilegeUserList". Names and passwords are taken as stored.
class PrivilegeUserConfig {
public:
    PrivilegeUserConfig();
    ~PrivilegeUserConfig();

    void setPath(const std::string& path);
    // 0, -301, -309 or -233 (see DomainListReader); appends to list.
    int getPrivilegeUserList(std::vector<DV_PrivilegeUser>& list);

private:
    std::string m_strPath;
};

#endif
