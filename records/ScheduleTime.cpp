#include "records/ScheduleTime.h"

int ScheduleTime::getStartTime() const
{
    return m_nStartTime;
}

void ScheduleTime::setStartTime(int p_nStartTime)
{
    m_nStartTime = p_nStartTime;
}

int ScheduleTime::getEndTime() const
{
    return m_nEndTime;
}

void ScheduleTime::setEndTime(int p_nEndTime)
{
    m_nEndTime = p_nEndTime;
}
