#include "records/PrivilegeUser.h"

int PrivilegeUser::getUserId() const
{
    return m_nUserId;
}

void PrivilegeUser::setUserId(int p_nUserId)
{
    m_nUserId = p_nUserId;
}

const char* PrivilegeUser::getUserName() const
{
    return m_szUserName.c_str();
}

bool PrivilegeUser::setUserName(const char* p_szUserName)
{
    return m_szUserName.assign(p_szUserName);
}

const char* PrivilegeUser::getPassword() const
{
    return m_szPassword.c_str();
}

bool PrivilegeUser::setPassword(const char* p_szPassword)
{
    if (p_szPassword != nullptr) {
        m_strWholePassword = p_szPassword;
    }
    return m_szPassword.assign(p_szPassword);
}

const std::string& PrivilegeUser::getWholePassword() const
{
    return m_strWholePassword;
}

int PrivilegeUser::getGroupId() const
{
    return m_nGroupId;
}

void PrivilegeUser::setGroupId(int p_nGroupId)
{
    m_nGroupId = p_nGroupId;
}

bool PrivilegeUser::getLockFlag() const
{
    return m_bLockFlag;
}

void PrivilegeUser::setLockFlag(bool p_bLockFlag)
{
    m_bLockFlag = p_bLockFlag;
}

int PrivilegeUser::getLockTime() const
{
    return m_nLockTime;
}

void PrivilegeUser::setLockTime(int p_nLockTime)
{
    m_nLockTime = p_nLockTime;
}

bool PrivilegeUser::getMultiLoginFlag() const
{
    return m_bMultiLoginFlag;
}

void PrivilegeUser::setMultiLoginFlag(bool p_bMultiLoginFlag)
{
    m_bMultiLoginFlag = p_bMultiLoginFlag;
}

const char* PrivilegeUser::getDesc() const
{
    return m_szDesc.c_str();
}

bool PrivilegeUser::setDesc(const char* p_szDesc)
{
    return m_szDesc.assign(p_szDesc);
}
