#include "records/ProtocolTypeInfo.h"

const std::string& ProtocolTypeInfo::getProtocolName() const
{
    return m_strProtocolName;
}

void ProtocolTypeInfo::setProtocolName(const std::string& p_strProtocolName)
{
    if (&p_strProtocolName != &m_strProtocolName)
    {
        m_strProtocolName = p_strProtocolName;
    }
}

const std::string& ProtocolTypeInfo::getProtocolId() const
{
    return m_strProtocolId;
}

void ProtocolTypeInfo::setProtocolId(const std::string& p_strProtocolId)
{
    if (&p_strProtocolId != &m_strProtocolId)
    {
        m_strProtocolId = p_strProtocolId;
    }
}

int ProtocolTypeInfo::getProtocolType() const
{
    return m_nProtocolType;
}

void ProtocolTypeInfo::setProtocolType(int p_nProtocolType)
{
    m_nProtocolType = p_nProtocolType;
}

bool ProtocolTypeInfo::getProtocolEnable() const
{
    return m_bProtocolEnable;
}

void ProtocolTypeInfo::setProtocolEnable(bool p_bProtocolEnable)
{
    m_bProtocolEnable = p_bProtocolEnable;
}
