#ifndef OLDCONFIG_PRIVILEGECONFIG_H
#define OLDCONFIG_PRIVILEGECONFIG_H

#include <string>
#include <vector>

#include "records/Privilege.h"

// Reader of the old privilege list ("Privilege.xml", domain format): the children of
// "PrivilegeList".
class PrivilegeConfig {
public:
    PrivilegeConfig();
    ~PrivilegeConfig();

    void setPath(const std::string& path);
    // 0, -301, -309 or -233 (see DomainListReader); appends to list.
    int getPrivilegeList(std::vector<Privilege>& list);

private:
    std::string m_strPath;
};

#endif
