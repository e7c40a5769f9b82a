#ifndef RECORDS_SCHEDULETIME_H
#define RECORDS_SCHEDULETIME_H

// One time range within a week day of a schedule.
// Written as a "ScheduleTime" element inside "ScheduleTimeList".
class ScheduleTime
{
public:
    int getStartTime() const;
    void setStartTime(int p_nStartTime);

    int getEndTime() const;
    void setEndTime(int p_nEndTime);

private:
    int m_nStartTime = 0;
    int m_nEndTime = 0;
};

#endif
