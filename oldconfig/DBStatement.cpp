#include "oldconfig/DBStatement.h"

DBStatement::DBStatement(const std::string& p_strText) : m_strText(p_strText), m_bOfDevice(false) {}

DBStatement::DBStatement(const char* p_szText) : m_strText(p_szText != nullptr ? p_szText : ""), m_bOfDevice(false) {}

DBStatement::DBStatement(const std::string& p_strText, bool p_bOfDevice)
    : m_strText(p_strText), m_bOfDevice(p_bOfDevice)
{
}

DBStatement DBStatement::ofDevice(const std::string& p_strText)
{
    return DBStatement(p_strText, true);
}

DBStatement DBStatement::operator+(const std::string& p_strMore) const
{
    return DBStatement(m_strText + p_strMore, m_bOfDevice);
}

const std::string& DBStatement::getText() const
{
    return m_strText;
}

bool DBStatement::isOfDevice() const
{
    return m_bOfDevice;
}
