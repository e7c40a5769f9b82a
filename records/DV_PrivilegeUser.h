#ifndef RECORDS_DV_PRIVILEGEUSER_H
#define RECORDS_DV_PRIVILEGEUSER_H

#include <string>

// One user account in its new form ("PrivilegeUser.xml"). Written as a
// "DV_PrivilegeUser" element; the group id goes under the attribute
// "DV_GroupI". Name and password hold their encoded form after migration.
class DV_PrivilegeUser
{
public:
    int getUserId() const;
    void setUserId(int p_nUserId);

    const std::string& getUserName() const;
    void setUserName(const std::string& p_strUserName);

    const std::string& getPassword() const;
    void setPassword(const std::string& p_strPassword);

    int getGroupId() const;
    void setGroupId(int p_nGroupId);

    bool getLockFlag() const;
    void setLockFlag(bool p_bLockFlag);

    int getLockTime() const;
    void setLockTime(int p_nLockTime);

    bool getMultiLoginFlag() const;
    void setMultiLoginFlag(bool p_bMultiLoginFlag);

    const std::string& getDesc() const;
    void setDesc(const std::string& p_strDesc);

private:
    int m_nUserId = 0;
    std::string m_strUserName;
    std::string m_strPassword;
    int m_nGroupId = 0;
    bool m_bLockFlag = false;
    int m_nLockTime = 0;
    bool m_bMultiLoginFlag = true;
    std::string m_strDesc;
};

#endif
