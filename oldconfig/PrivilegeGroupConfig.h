#ifndef OLDCONFIG_PRIVILEGEGROUPCONFIG_H
#define OLDCONFIG_PRIVILEGEGROUPCONFIG_H

#include <string>
#include <vector>

#include "records/PrivilegeGroup.h"

// Reader of the old privilege-group list ("PrivilegeGroup.xml", domain format): the children of
// "PrivilegeGroupList".
class PrivilegeGroupConfig {
public:
    PrivilegeGroupConfig();
    ~PrivilegeGroupConfig();

    void setPath(const std::string& path);
    // 0, -301, -309 or -233 (see DomainListReader); appends to list.
    int getPrivilegeGroupList(std::vector<PrivilegeGroup>& list);

private:
    std::string m_strPath;
};

#endif
