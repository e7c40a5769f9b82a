#include "oldconfig/PrivilegeListRead.h"

#include "oldconfig/PrivilegeDAO.h"
#include "oldconfig/PrivilegeGroupDAO.h"
#include "oldconfig/PrivilegeUserDAO.h"

bool readPrivilegeUserList(const std::string& p_strDBPath, std::vector<PrivilegeUser>& p_vecUsers)
{
    RejectedValues vecRejected;
    return readPrivilegeUserList(p_strDBPath, p_vecUsers, vecRejected);
}

bool readPrivilegeUserList(const std::string& p_strDBPath, std::vector<PrivilegeUser>& p_vecUsers,
                           RejectedValues& p_vecRejected)
{
    p_vecRejected.clear();
    PrivilegeUserDAO oReader;
    if (oReader.open(p_strDBPath.c_str(), 1) != 0) {
        return false;
    }
    const int nResult = oReader.getPrivilegeUserList(p_vecUsers);
    oReader.close();
    if (nResult == 0) {
        p_vecRejected = oReader.rejectedValues();
    }
    return nResult == 0;
}

bool readPrivilegeGroupList(const std::string& p_strDBPath, std::vector<PrivilegeGroup>& p_vecGroups)
{
    PrivilegeGroupDAO oReader;
    if (oReader.open(p_strDBPath.c_str(), 1) != 0) {
        return false;
    }
    const int nResult = oReader.getPrivilegeGroupList(p_vecGroups);
    oReader.close();
    return nResult == 0;
}

bool readPrivilegeList(const std::string& p_strDBPath, std::vector<Privilege>& p_vecPrivileges)
{
    std::vector<PrivilegeGroup> vecGroups;
    if (!readPrivilegeGroupList(p_strDBPath, vecGroups)) {
        return false;
    }
    PrivilegeDAO oReader;
    if (oReader.open(p_strDBPath.c_str(), 1) != 0) {
        return false;
    }
    for (const PrivilegeGroup& oGroup : vecGroups) {
        Privilege oPrivilege;
        if (oReader.getPrivilege(oGroup.getGroupId(), oPrivilege) == 0) {
            p_vecPrivileges.push_back(oPrivilege);
        }
    }
    oReader.close();
    return true;
}
