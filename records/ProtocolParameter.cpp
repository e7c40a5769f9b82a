#include "records/ProtocolParameter.h"

ProtocolConfigParam& ProtocolParameter::getProtocolConfigParam()
{
    return m_objProtocolConfigParam;
}

const ProtocolConfigParam& ProtocolParameter::getProtocolConfigParam() const
{
    return m_objProtocolConfigParam;
}

void ProtocolParameter::setProtocolConfigParam(const ProtocolConfigParam& p_objProtocolConfigParam)
{
    m_objProtocolConfigParam = p_objProtocolConfigParam;
}
