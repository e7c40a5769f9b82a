#include "records/ProtocolConfigParam.h"

#include <cstring>

bool ProtocolConfigParam::getEnableFlag() const
{
    return m_bEnableFlag;
}

void ProtocolConfigParam::setEnableFlag(const bool& p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

const char* ProtocolConfigParam::getProtocolItemName() const
{
    return m_szProtocolItemName.c_str();
}

bool ProtocolConfigParam::setProtocolItemName(const char* p_szProtocolItemName)
{
    // Only 32 characters are taken, although the field has room for more.
    if (p_szProtocolItemName == nullptr || strnlen(p_szProtocolItemName, 33) > 32)
    {
        return false;
    }
    return m_szProtocolItemName.assign(p_szProtocolItemName);
}

const char* ProtocolConfigParam::getProtocolName() const
{
    return m_szProtocolName.c_str();
}

bool ProtocolConfigParam::setProtocolName(const char* p_szProtocolName)
{
    // Only 32 characters are taken, although the field has room for more.
    if (p_szProtocolName == nullptr || strnlen(p_szProtocolName, 33) > 32)
    {
        return false;
    }
    return m_szProtocolName.assign(p_szProtocolName);
}

const char* ProtocolConfigParam::getProtocolVersion() const
{
    return m_szProtocolVersion.c_str();
}

bool ProtocolConfigParam::setProtocolVersion(const char* p_szProtocolVersion)
{
    // Only 32 characters are taken, although the field has room for more.
    if (p_szProtocolVersion == nullptr || strnlen(p_szProtocolVersion, 33) > 32)
    {
        return false;
    }
    return m_szProtocolVersion.assign(p_szProtocolVersion);
}
