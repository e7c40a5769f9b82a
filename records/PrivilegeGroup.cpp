#include "records/PrivilegeGroup.h"

int PrivilegeGroup::getGroupId() const
{
    return m_nGroupId;
}

void PrivilegeGroup::setGroupId(int p_nGroupId)
{
    m_nGroupId = p_nGroupId;
}

const char* PrivilegeGroup::getGroupName() const
{
    return m_szGroupName.c_str();
}

bool PrivilegeGroup::setGroupName(const char* p_szGroupName)
{
    return m_szGroupName.assign(p_szGroupName);
}

const char* PrivilegeGroup::getDesc() const
{
    return m_szDesc.c_str();
}

bool PrivilegeGroup::setDesc(const char* p_szDesc)
{
    return m_szDesc.assign(p_szDesc);
}
