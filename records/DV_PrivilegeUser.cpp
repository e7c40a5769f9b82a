#include "records/DV_PrivilegeUser.h"

int DV_PrivilegeUser::getUserId() const
{
    return m_nUserId;
}

void DV_PrivilegeUser::setUserId(int p_nUserId)
{
    m_nUserId = p_nUserId;
}

const std::string& DV_PrivilegeUser::getUserName() const
{
    return m_strUserName;
}

void DV_PrivilegeUser::setUserName(const std::string& p_strUserName)
{
    if (&p_strUserName != &m_strUserName)
    {
        m_strUserName = p_strUserName;
    }
}

const std::string& DV_PrivilegeUser::getPassword() const
{
    return m_strPassword;
}

void DV_PrivilegeUser::setPassword(const std::string& p_strPassword)
{
    if (&p_strPassword != &m_strPassword)
    {
        m_strPassword = p_strPassword;
    }
}

int DV_PrivilegeUser::getGroupId() const
{
    return m_nGroupId;
}

void DV_PrivilegeUser::setGroupId(int p_nGroupId)
{
    m_nGroupId = p_nGroupId;
}

bool DV_PrivilegeUser::getLockFlag() const
{
    return m_bLockFlag;
}

void DV_PrivilegeUser::setLockFlag(bool p_bLockFlag)
{
    m_bLockFlag = p_bLockFlag;
}

int DV_PrivilegeUser::getLockTime() const
{
    return m_nLockTime;
}

void DV_PrivilegeUser::setLockTime(int p_nLockTime)
{
    m_nLockTime = p_nLockTime;
}

bool DV_PrivilegeUser::getMultiLoginFlag() const
{
    return m_bMultiLoginFlag;
}

void DV_PrivilegeUser::setMultiLoginFlag(bool p_bMultiLoginFlag)
{
    m_bMultiLoginFlag = p_bMultiLoginFlag;
}

const std::string& DV_PrivilegeUser::getDesc() const
{
    return m_strDesc;
}

void DV_PrivilegeUser::setDesc(const std::string& p_strDesc)
{
    if (&p_strDesc != &m_strDesc)
    {
        m_strDesc = p_strDesc;
    }
}
