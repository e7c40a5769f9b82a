#include "records/Privilege.h"

#include "records/CopyList.h"

int Privilege::getGroupId() const
{
    return m_nGroupId;
}

void Privilege::setGroupId(int p_nGroupId)
{
    m_nGroupId = p_nGroupId;
}

std::vector<std::string>& Privilege::getPrivilegeStringList()
{
    return m_vecPrivilegeStringList;
}

const std::vector<std::string>& Privilege::getPrivilegeStringList() const
{
    return m_vecPrivilegeStringList;
}

void Privilege::setPrivilegeStringList(const std::vector<std::string>& p_vecPrivilegeStringList)
{
    copyList(p_vecPrivilegeStringList, m_vecPrivilegeStringList);
}
