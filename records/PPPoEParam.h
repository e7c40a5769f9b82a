#ifndef RECORDS_PPPOEPARAM_H
#define RECORDS_PPPOEPARAM_H

#include "records/CredentialText.h"

// The PPPoE dial-up account (old table pppoe_param). Written as a
// "PPPoEParam" element. User name and password hold plain text when read
// and their encoded form when written; both forms fit.
class PPPoEParam
{
public:
    bool getPPPoEEnableFlag() const;
    void setPPPoEEnableFlag(bool p_bPPPoEEnableFlag);

    const char* getPPPoEUserName() const;
    bool setPPPoEUserName(const char* p_szPPPoEUserName);

    const char* getPPPoEPassword() const;
    bool setPPPoEPassword(const char* p_szPPPoEPassword);

private:
    bool m_bPPPoEEnableFlag = false;
    CredentialText<33> m_szPPPoEUserName;
    CredentialText<33> m_szPPPoEPassword;
};

#endif
