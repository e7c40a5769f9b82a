#ifndef OLDCONFIG_PRIVILEGEDAO_H
#define OLDCONFIG_PRIVILEGEDAO_H

#include "oldconfig/OldDBReaderFrame.h"
#include "records/Privilege.h"

// Reader of the privileges of one user group in the old configuration database.
class PrivilegeDAO {
public:
    PrivilegeDAO();
    ~PrivilegeDAO();
    PrivilegeDAO(const PrivilegeDAO&) = delete;
    PrivilegeDAO& operator=(const PrivilegeDAO&) = delete;

    // 0; -4 for a null path; -301 for an empty or too long path, or a database that cannot be opened.
    int open(const char* p_szDBPath, int p_nConvert);
    int close();

    // The group's module ids, one privilege string per row (NULL gives empty
    // text); GroupId is set to the group id. 0; -309; -311 no row (the record
    // is then untouched).
    int getPrivilege(int p_nGroupId, Privilege& p_oPrivilege);

private:
    OldDBReaderFrame m_oFrame;
};

#endif
