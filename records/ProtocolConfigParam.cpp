#include "records/ProtocolConfigParam.h"

#include <cstring>

namespace {

// The protocol texts take only 32 characters, although their fields have
// room for more.
const std::size_t kMaxProtocolTextLength = 32;

bool assignProtocolText(BoundedText<65>& p_szField, const char* p_szText)
{
    if (p_szText == nullptr || strnlen(p_szText, kMaxProtocolTextLength + 1) > kMaxProtocolTextLength)
    {
        return false;
    }
    return p_szField.assign(p_szText);
}

} // namespace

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
    return assignProtocolText(m_szProtocolItemName, p_szProtocolItemName);
}

const char* ProtocolConfigParam::getProtocolName() const
{
    return m_szProtocolName.c_str();
}

bool ProtocolConfigParam::setProtocolName(const char* p_szProtocolName)
{
    return assignProtocolText(m_szProtocolName, p_szProtocolName);
}

const char* ProtocolConfigParam::getProtocolVersion() const
{
    return m_szProtocolVersion.c_str();
}

bool ProtocolConfigParam::setProtocolVersion(const char* p_szProtocolVersion)
{
    return assignProtocolText(m_szProtocolVersion, p_szProtocolVersion);
}
