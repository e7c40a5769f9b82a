#include "records/BroadcastParam.h"

bool BroadcastParam::getBroadcastEnableFlag() const
{
    return m_bBroadcastEnableFlag;
}

void BroadcastParam::setBroadcastEnableFlag(bool p_bBroadcastEnableFlag)
{
    m_bBroadcastEnableFlag = p_bBroadcastEnableFlag;
}

uint16_t BroadcastParam::getBroadcastPort() const
{
    return m_usBroadcastPort;
}

void BroadcastParam::setBroadcastPort(uint16_t p_usBroadcastPort)
{
    m_usBroadcastPort = p_usBroadcastPort;
}

int BroadcastParam::getBroadcastInterval() const
{
    return m_nBroadcastInterval;
}

void BroadcastParam::setBroadcastInterval(int p_nBroadcastInterval)
{
    m_nBroadcastInterval = p_nBroadcastInterval;
}

int BroadcastParam::getReserveValue1() const
{
    return m_nReserveValue1;
}

void BroadcastParam::setReserveValue1(int p_nReserveValue1)
{
    m_nReserveValue1 = p_nReserveValue1;
}

int BroadcastParam::getReserveValue2() const
{
    return m_nReserveValue2;
}

void BroadcastParam::setReserveValue2(int p_nReserveValue2)
{
    m_nReserveValue2 = p_nReserveValue2;
}

int BroadcastParam::getReserveValue3() const
{
    return m_nReserveValue3;
}

void BroadcastParam::setReserveValue3(int p_nReserveValue3)
{
    m_nReserveValue3 = p_nReserveValue3;
}
