#ifndef RECORDS_PPPOEPARAM_H
#define RECORDS_PPPOEPARAM_H

#include "records/CredentialText.h"

#include <string>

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
    // The last text given to setPPPoEPassword, whole, also when the field
    // refused it (tells a refused password from an empty one).
    const std::string& getWholePPPoEPassword() const;

private:
    bool m_bPPPoEEnableFlag = false;
    CredentialText<33> m_szPPPoEUserName;
    CredentialText<33> m_szPPPoEPassword;
    std::string m_strWholePPPoEPassword;
};

#endif
