#ifndef RECORDS_SCHEDULEWEEK_H
#define RECORDS_SCHEDULEWEEK_H

#include <vector>

#include "records/ScheduleTime.h"

// One week day of a schedule with its time ranges.
// Written as a "ScheduleWeek" element inside "ScheduleWeekList".
class ScheduleWeek
{
public:
    int getWeekDay() const;
    void setWeekDay(int p_nWeekDay);

    std::vector<ScheduleTime>& getScheduleTimeList();
    const std::vector<ScheduleTime>& getScheduleTimeList() const;
    void setScheduleTimeList(const std::vector<ScheduleTime>& p_vecScheduleTimeList);

private:
    int m_nWeekDay = 0;
    std::vector<ScheduleTime> m_vecScheduleTimeList;
};

#endif
