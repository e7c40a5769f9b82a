#ifndef RECORDS_PRIVILEGEUSER_H
#define RECORDS_PRIVILEGEUSER_H

#include "records/BoundedText.h"

#include <string>

// One user account as the old database holds it (table privilege_user;
// name and password already decoded by the reader). Not written: its
// handler copies it into a DV_PrivilegeUser.
class PrivilegeUser
{
public:
    int getUserId() const;
    void setUserId(int p_nUserId);

    const char* getUserName() const;
    bool setUserName(const char* p_szUserName);

    const char* getPassword() const;
    bool setPassword(const char* p_szPassword);
    // The last text given to setPassword, whole, also when the bounded field
    // refused it: a stored password longer than the field is carried over
    // intact, never empty or cut.
    const std::string& getWholePassword() const;

    int getGroupId() const;
    void setGroupId(int p_nGroupId);

    bool getLockFlag() const;
    void setLockFlag(bool p_bLockFlag);

    int getLockTime() const;
    void setLockTime(int p_nLockTime);

    bool getMultiLoginFlag() const;
    void setMultiLoginFlag(bool p_bMultiLoginFlag);

    const char* getDesc() const;
    bool setDesc(const char* p_szDesc);

private:
    int m_nUserId = 0;
    BoundedText<33> m_szUserName;
    BoundedText<21> m_szPassword;
    std::string m_strWholePassword;
    int m_nGroupId = 0;
    bool m_bLockFlag = false;
    int m_nLockTime = 0;
    bool m_bMultiLoginFlag = true;
    BoundedText<257> m_szDesc;
};

#endif
