#ifndef OLDCONFIG_PRIVILEGEGROUPDAO_H
#define OLDCONFIG_PRIVILEGEGROUPDAO_H

#include "oldconfig/OldDBReaderFrame.h"
#include "records/PrivilegeGroup.h"

#include <vector>

// Reader of the user groups of the old configuration database.
class PrivilegeGroupDAO {
public:
    PrivilegeGroupDAO();
    ~PrivilegeGroupDAO();
    PrivilegeGroupDAO(const PrivilegeGroupDAO&) = delete;
    PrivilegeGroupDAO& operator=(const PrivilegeGroupDAO&) = delete;

    // 0; -4 for a null path; -301 for an empty or too long path, or a database that cannot be opened.
    int open(const char* p_szDBPath, int p_nConvert);
    int close();

    // Replaces the list once a row was found. 0; -309; -311 empty table.
    int getPrivilegeGroupList(std::vector<PrivilegeGroup>& p_vecGroups);

private:
    OldDBReaderFrame m_oFrame;
};

#endif
