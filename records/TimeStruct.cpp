#include "records/TimeStruct.h"

int TimeStruct::getTimeZone() const
{
    return m_nTimeZone;
}

void TimeStruct::setTimeZone(int p_nTimeZone)
{
    m_nTimeZone = p_nTimeZone;
}

uint16_t TimeStruct::getDaylightSavingTime() const
{
    return m_usDaylightSavingTime;
}

void TimeStruct::setDaylightSavingTime(uint16_t p_usDaylightSavingTime)
{
    m_usDaylightSavingTime = p_usDaylightSavingTime;
}

uint16_t TimeStruct::getYear() const
{
    return m_usYear;
}

void TimeStruct::setYear(uint16_t p_usYear)
{
    m_usYear = p_usYear;
}

uint16_t TimeStruct::getMonth() const
{
    return m_usMonth;
}

void TimeStruct::setMonth(uint16_t p_usMonth)
{
    m_usMonth = p_usMonth;
}

uint16_t TimeStruct::getDay() const
{
    return m_usDay;
}

void TimeStruct::setDay(uint16_t p_usDay)
{
    m_usDay = p_usDay;
}

uint16_t TimeStruct::getDayOfWeek() const
{
    return m_usDayOfWeek;
}

void TimeStruct::setDayOfWeek(uint16_t p_usDayOfWeek)
{
    m_usDayOfWeek = p_usDayOfWeek;
}

uint16_t TimeStruct::getHour() const
{
    return m_usHour;
}

void TimeStruct::setHour(uint16_t p_usHour)
{
    m_usHour = p_usHour;
}

uint16_t TimeStruct::getMinute() const
{
    return m_usMinute;
}

void TimeStruct::setMinute(uint16_t p_usMinute)
{
    m_usMinute = p_usMinute;
}

uint16_t TimeStruct::getSecond() const
{
    return m_usSecond;
}

void TimeStruct::setSecond(uint16_t p_usSecond)
{
    m_usSecond = p_usSecond;
}

int TimeStruct::getMilliseconds() const
{
    return m_nMilliseconds;
}

void TimeStruct::setMilliseconds(int p_nMilliseconds)
{
    m_nMilliseconds = p_nMilliseconds;
}
