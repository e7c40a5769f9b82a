#include "technic/DVRuntimeError.h"

DVRuntimeError::DVRuntimeError(const char* const& p_szText)
    : m_strMessage(p_szText != nullptr ? p_szText : "")
{
}

DVRuntimeError::DVRuntimeError(const std::string& p_strText) : m_strMessage(p_strText)
{
}

DVRuntimeError::~DVRuntimeError()
{
}

const char* DVRuntimeError::what() const noexcept
{
    return m_strMessage.c_str();
}
