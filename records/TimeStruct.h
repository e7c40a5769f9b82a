#ifndef RECORDS_TIMESTRUCT_H
#define RECORDS_TIMESTRUCT_H

#include <cstdint>

// A broken-down calendar time with its zone.
class TimeStruct
{
public:
    int getTimeZone() const;
    void setTimeZone(int p_nTimeZone);

    uint16_t getDaylightSavingTime() const;
    void setDaylightSavingTime(uint16_t p_usDaylightSavingTime);

    uint16_t getYear() const;
    void setYear(uint16_t p_usYear);

    uint16_t getMonth() const;
    void setMonth(uint16_t p_usMonth);

    uint16_t getDay() const;
    void setDay(uint16_t p_usDay);

    uint16_t getDayOfWeek() const;
    void setDayOfWeek(uint16_t p_usDayOfWeek);

    uint16_t getHour() const;
    void setHour(uint16_t p_usHour);

    uint16_t getMinute() const;
    void setMinute(uint16_t p_usMinute);

    uint16_t getSecond() const;
    void setSecond(uint16_t p_usSecond);

    int getMilliseconds() const;
    void setMilliseconds(int p_nMilliseconds);

private:
    int m_nTimeZone = 0;
    uint16_t m_usDaylightSavingTime = 0;
    uint16_t m_usYear = 0;
    uint16_t m_usMonth = 0;
    uint16_t m_usDay = 0;
    uint16_t m_usDayOfWeek = 0;
    uint16_t m_usHour = 0;
    uint16_t m_usMinute = 0;
    uint16_t m_usSecond = 0;
    int m_nMilliseconds = 0;
};

#endif
