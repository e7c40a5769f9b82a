#ifndef RECORDS_PRIVILEGEGROUP_H
#define RECORDS_PRIVILEGEGROUP_H

#include "records/BoundedText.h"

// One user group (old table privilege_group, "PrivilegeGroup.xml").
// Written as a "PrivilegeGroup" element.
class PrivilegeGroup
{
public:
    int getGroupId() const;
    void setGroupId(int p_nGroupId);

    const char* getGroupName() const;
    bool setGroupName(const char* p_szGroupName);

    const char* getDesc() const;
    bool setDesc(const char* p_szDesc);

private:
    int m_nGroupId = 0;
    BoundedText<33> m_szGroupName;
    BoundedText<257> m_szDesc;
};

#endif
