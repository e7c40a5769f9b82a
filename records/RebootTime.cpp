#include "records/RebootTime.h"

int RebootTime::getMonth() const
{
    return m_nMonth;
}

int RebootTime::setMonth(int p_nMonth)
{
    m_nMonth = p_nMonth;
    return 0;
}

int RebootTime::getDay() const
{
    return m_nDay;
}

int RebootTime::setDay(int p_nDay)
{
    m_nDay = p_nDay;
    return 0;
}

int RebootTime::getWeekday() const
{
    return m_nWeekday;
}

int RebootTime::setWeekday(int p_nWeekday)
{
    m_nWeekday = p_nWeekday;
    return 0;
}

int RebootTime::getSecond() const
{
    return m_nSecond;
}

int RebootTime::setSecond(int p_nSecond)
{
    m_nSecond = p_nSecond;
    return 0;
}
