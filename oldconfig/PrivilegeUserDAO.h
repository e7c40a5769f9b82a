#ifndef OLDCONFIG_PRIVILEGEUSERDAO_H
#define OLDCONFIG_PRIVILEGEUSERDAO_H

#include "oldconfig/OldDBReaderFrame.h"
#include "oldconfig/RejectedValue.h"
#include "records/PrivilegeUser.h"

#include <vector>

// Reader of the user accounts of the old configuration database; names and
// passwords come back decoded.
class PrivilegeUserDAO {
public:
    PrivilegeUserDAO();
    ~PrivilegeUserDAO();
    PrivilegeUserDAO(const PrivilegeUserDAO&) = delete;
    PrivilegeUserDAO& operator=(const PrivilegeUserDAO&) = delete;

    // 0; -4 for a null path; -301 for an empty or too long path, or a database that cannot be opened.
    int open(const char* p_szDBPath, int p_nConvert);
    int close();

    // Replaces the list once a row was found. 0; -309; -311 empty table.
    int getPrivilegeUserList(std::vector<PrivilegeUser>& p_vecUsers);

    // The names and passwords of the last getPrivilegeUserList that their
    // records do not hold whole, by row (the index in the list). A password
    // longer than the record's field is held whole (getWholePassword) and so
    // is reported only when it does not decode.
    const RejectedValues& rejectedValues() const;

private:
    OldDBReaderFrame m_oFrame;
    RejectedValues m_vecRejected;
};

#endif
