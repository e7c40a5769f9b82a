#include "records/SecurityParam.h"

int SecurityParam::getLoginMode() const
{
    return m_nLoginMode;
}

void SecurityParam::setLoginMode(int p_nLoginMode)
{
    m_nLoginMode = p_nLoginMode;
}

int SecurityParam::getWebMode() const
{
    return m_nWebMode;
}

void SecurityParam::setWebMode(int p_nWebMode)
{
    m_nWebMode = p_nWebMode;
}

bool SecurityParam::getCommunicationEncryptFlag() const
{
    return m_bCommunicationEncryptFlag;
}

void SecurityParam::setCommunicationEncryptFlag(bool p_bCommunicationEncryptFlag)
{
    m_bCommunicationEncryptFlag = p_bCommunicationEncryptFlag;
}

int SecurityParam::getAccountsLockTime() const
{
    return m_nAccountsLockTime;
}

void SecurityParam::setAccountsLockTime(int p_nAccountsLockTime)
{
    m_nAccountsLockTime = p_nAccountsLockTime;
}

int SecurityParam::getAccountsUnlockTime() const
{
    return m_nAccountsUnlockTime;
}

void SecurityParam::setAccountsUnlockTime(int p_nAccountsUnlockTime)
{
    m_nAccountsUnlockTime = p_nAccountsUnlockTime;
}

int SecurityParam::getMaxSeriesLoginErrorCount() const
{
    return m_nMaxSeriesLoginErrorCount;
}

void SecurityParam::setMaxSeriesLoginErrorCount(int p_nMaxSeriesLoginErrorCount)
{
    m_nMaxSeriesLoginErrorCount = p_nMaxSeriesLoginErrorCount;
}

bool SecurityParam::getAccountsLockEnableFlag() const
{
    return m_bAccountsLockEnableFlag;
}

void SecurityParam::setAccountsLockEnableFlag(bool p_bAccountsLockEnableFlag)
{
    m_bAccountsLockEnableFlag = p_bAccountsLockEnableFlag;
}

int SecurityParam::getPasswordVerifyMode() const
{
    return m_nPasswordVerifyMode;
}

void SecurityParam::setPasswordVerifyMode(int p_nPasswordVerifyMode)
{
    m_nPasswordVerifyMode = p_nPasswordVerifyMode;
}
