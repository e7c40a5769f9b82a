#include "records/PTZProtocol.h"

int PTZProtocol::getProtocolId() const
{
    return m_nProtocolId;
}

void PTZProtocol::setProtocolId(int p_nProtocolId)
{
    m_nProtocolId = p_nProtocolId;
}

const char* PTZProtocol::getProtocolName() const
{
    return m_szProtocolName.c_str();
}

bool PTZProtocol::setProtocolName(const char* p_szProtocolName)
{
    return m_szProtocolName.assign(p_szProtocolName);
}
