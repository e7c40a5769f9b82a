#include "records/ScheduleTimeSegment.h"

unsigned int ScheduleTimeSegment::getBeginTime() const
{
    return m_uBeginTime;
}

void ScheduleTimeSegment::setBeginTime(unsigned int p_uBeginTime)
{
    m_uBeginTime = p_uBeginTime;
}

unsigned int ScheduleTimeSegment::getEndTime() const
{
    return m_uEndTime;
}

void ScheduleTimeSegment::setEndTime(unsigned int p_uEndTime)
{
    m_uEndTime = p_uEndTime;
}
