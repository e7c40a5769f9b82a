#ifndef RECORDS_SCHEDULETIMESEGMENT_H
#define RECORDS_SCHEDULETIMESEGMENT_H

// One absolute time segment of a schedule.
// Written as a "ScheduleTimeSegment" element inside "ScheduleTimeSegmentList".
class ScheduleTimeSegment
{
public:
    unsigned int getBeginTime() const;
    void setBeginTime(unsigned int p_uBeginTime);

    unsigned int getEndTime() const;
    void setEndTime(unsigned int p_uEndTime);

private:
    unsigned int m_uBeginTime = 0;
    unsigned int m_uEndTime = 0;
};

#endif
