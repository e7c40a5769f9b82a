#ifndef RECORDS_PRIVILEGE_H
#define RECORDS_PRIVILEGE_H

#include <string>
#include <vector>

// The privileges of one user group: the names of the modules its users
// may use (old table privilege, "Privilege.xml"). Written as a "Privilege"
// element with one "PrivilegeString" child per entry.
class Privilege
{
public:
    int getGroupId() const;
    void setGroupId(int p_nGroupId);

    std::vector<std::string>& getPrivilegeStringList();
    const std::vector<std::string>& getPrivilegeStringList() const;
    void setPrivilegeStringList(const std::vector<std::string>& p_vecPrivilegeStringList);

private:
    int m_nGroupId = 0;
    std::vector<std::string> m_vecPrivilegeStringList;
};

#endif
