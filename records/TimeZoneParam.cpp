#include "records/TimeZoneParam.h"

int TimeZoneParam::getTimeZone() const
{
    return m_nTimeZone;
}

void TimeZoneParam::setTimeZone(int p_nTimeZone)
{
    m_nTimeZone = p_nTimeZone;
}

bool TimeZoneParam::getDSTOpenFlag() const
{
    return m_bDSTOpenFlag;
}

void TimeZoneParam::setDSTOpenFlag(bool p_bDSTOpenFlag)
{
    m_bDSTOpenFlag = p_bDSTOpenFlag;
}

int TimeZoneParam::getDSTOffset() const
{
    return m_nDSTOffset;
}

void TimeZoneParam::setDSTOffset(int p_nDSTOffset)
{
    m_nDSTOffset = p_nDSTOffset;
}

int TimeZoneParam::getBeginMonth() const
{
    return m_nBeginMonth;
}

void TimeZoneParam::setBeginMonth(int p_nBeginMonth)
{
    m_nBeginMonth = p_nBeginMonth;
}

int TimeZoneParam::getBeginWeekly() const
{
    return m_nBeginWeekly;
}

void TimeZoneParam::setBeginWeekly(int p_nBeginWeekly)
{
    m_nBeginWeekly = p_nBeginWeekly;
}

int TimeZoneParam::getBeginWeekDays() const
{
    return m_nBeginWeekDays;
}

void TimeZoneParam::setBeginWeekDays(int p_nBeginWeekDays)
{
    m_nBeginWeekDays = p_nBeginWeekDays;
}

int TimeZoneParam::getBeginTime() const
{
    return m_nBeginTime;
}

void TimeZoneParam::setBeginTime(int p_nBeginTime)
{
    m_nBeginTime = p_nBeginTime;
}

int TimeZoneParam::getEndMonth() const
{
    return m_nEndMonth;
}

void TimeZoneParam::setEndMonth(int p_nEndMonth)
{
    m_nEndMonth = p_nEndMonth;
}

int TimeZoneParam::getEndWeekly() const
{
    return m_nEndWeekly;
}

void TimeZoneParam::setEndWeekly(int p_nEndWeekly)
{
    m_nEndWeekly = p_nEndWeekly;
}

int TimeZoneParam::getEndWeekDays() const
{
    return m_nEndWeekDays;
}

void TimeZoneParam::setEndWeekDays(int p_nEndWeekDays)
{
    m_nEndWeekDays = p_nEndWeekDays;
}

int TimeZoneParam::getEndTime() const
{
    return m_nEndTime;
}

void TimeZoneParam::setEndTime(int p_nEndTime)
{
    m_nEndTime = p_nEndTime;
}
