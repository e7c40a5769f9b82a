#ifndef RECORDS_REBOOTTIME_H
#define RECORDS_REBOOTTIME_H

// One moment of the timed reboot. Written as a "RebootTime" element. The
// setters return 0.
class RebootTime
{
public:
    int getMonth() const;
    int setMonth(int p_nMonth);

    int getDay() const;
    int setDay(int p_nDay);

    int getWeekday() const;
    int setWeekday(int p_nWeekday);

    int getSecond() const;
    int setSecond(int p_nSecond);

private:
    int m_nMonth = 0;
    int m_nDay = 0;
    int m_nWeekday = -1;
    int m_nSecond = -1;
};

#endif
