#ifndef RECORDS_SECURITYPARAM_H
#define RECORDS_SECURITYPARAM_H

// Login security of the device ("SecurityParamConfig.xml"). Written as a
// "SecurityParam" element.
class SecurityParam
{
public:
    int getLoginMode() const;
    void setLoginMode(int p_nLoginMode);

    int getWebMode() const;
    void setWebMode(int p_nWebMode);

    bool getCommunicationEncryptFlag() const;
    void setCommunicationEncryptFlag(bool p_bCommunicationEncryptFlag);

    int getAccountsLockTime() const;
    void setAccountsLockTime(int p_nAccountsLockTime);

    int getAccountsUnlockTime() const;
    void setAccountsUnlockTime(int p_nAccountsUnlockTime);

    int getMaxSeriesLoginErrorCount() const;
    void setMaxSeriesLoginErrorCount(int p_nMaxSeriesLoginErrorCount);

    bool getAccountsLockEnableFlag() const;
    void setAccountsLockEnableFlag(bool p_bAccountsLockEnableFlag);

    int getPasswordVerifyMode() const;
    void setPasswordVerifyMode(int p_nPasswordVerifyMode);

private:
    int m_nLoginMode = 2;
    int m_nWebMode = 1;
    bool m_bCommunicationEncryptFlag = false;
    int m_nAccountsLockTime = 0;
    int m_nAccountsUnlockTime = 0;
    int m_nMaxSeriesLoginErrorCount = 0;
    bool m_bAccountsLockEnableFlag = false;
    int m_nPasswordVerifyMode = 0;
};

#endif
