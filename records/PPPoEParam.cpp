#include "records/PPPoEParam.h"

bool PPPoEParam::getPPPoEEnableFlag() const
{
    return m_bPPPoEEnableFlag;
}

void PPPoEParam::setPPPoEEnableFlag(bool p_bPPPoEEnableFlag)
{
    m_bPPPoEEnableFlag = p_bPPPoEEnableFlag;
}

const char* PPPoEParam::getPPPoEUserName() const
{
    return m_szPPPoEUserName.c_str();
}

bool PPPoEParam::setPPPoEUserName(const char* p_szPPPoEUserName)
{
    return m_szPPPoEUserName.assign(p_szPPPoEUserName);
}

const char* PPPoEParam::getPPPoEPassword() const
{
    return m_szPPPoEPassword.c_str();
}

bool PPPoEParam::setPPPoEPassword(const char* p_szPPPoEPassword)
{
    return m_szPPPoEPassword.assign(p_szPPPoEPassword);
}
