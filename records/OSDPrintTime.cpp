#include "records/OSDPrintTime.h"

int OSDPrintTime::getOSDType() const
{
    return m_nOSDType;
}

void OSDPrintTime::setOSDType(const int& p_nOSDType)
{
    m_nOSDType = p_nOSDType;
}

int OSDPrintTime::getTime() const
{
    return m_nTime;
}

void OSDPrintTime::setTime(const int& p_nTime)
{
    m_nTime = p_nTime;
}
