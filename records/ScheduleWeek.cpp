#include "records/ScheduleWeek.h"

#include "records/CopyList.h"

int ScheduleWeek::getWeekDay() const
{
    return m_nWeekDay;
}

void ScheduleWeek::setWeekDay(int p_nWeekDay)
{
    m_nWeekDay = p_nWeekDay;
}

std::vector<ScheduleTime>& ScheduleWeek::getScheduleTimeList()
{
    return m_vecScheduleTimeList;
}

const std::vector<ScheduleTime>& ScheduleWeek::getScheduleTimeList() const
{
    return m_vecScheduleTimeList;
}

void ScheduleWeek::setScheduleTimeList(const std::vector<ScheduleTime>& p_vecScheduleTimeList)
{
    copyList(p_vecScheduleTimeList, m_vecScheduleTimeList);
}
