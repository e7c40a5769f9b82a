#ifndef RECORDS_TIMEZONEPARAM_H
#define RECORDS_TIMEZONEPARAM_H

// The time zone and the daylight-saving rule ("TimeZoneSettingConfig.xml").
// Written as a "TimeZoneParam" element. DSTOffset is in seconds.
class TimeZoneParam
{
public:
    int getTimeZone() const;
    void setTimeZone(int p_nTimeZone);

    bool getDSTOpenFlag() const;
    void setDSTOpenFlag(bool p_bDSTOpenFlag);

    int getDSTOffset() const;
    void setDSTOffset(int p_nDSTOffset);

    int getBeginMonth() const;
    void setBeginMonth(int p_nBeginMonth);

    int getBeginWeekly() const;
    void setBeginWeekly(int p_nBeginWeekly);

    int getBeginWeekDays() const;
    void setBeginWeekDays(int p_nBeginWeekDays);

    int getBeginTime() const;
    void setBeginTime(int p_nBeginTime);

    int getEndMonth() const;
    void setEndMonth(int p_nEndMonth);

    int getEndWeekly() const;
    void setEndWeekly(int p_nEndWeekly);

    int getEndWeekDays() const;
    void setEndWeekDays(int p_nEndWeekDays);

    int getEndTime() const;
    void setEndTime(int p_nEndTime);

private:
    int m_nTimeZone = 0;
    bool m_bDSTOpenFlag = false;
    int m_nDSTOffset = 3600;
    int m_nBeginMonth = 1;
    int m_nBeginWeekly = 1;
    int m_nBeginWeekDays = 0;
    int m_nBeginTime = 0;
    int m_nEndMonth = 1;
    int m_nEndWeekly = 1;
    int m_nEndWeekDays = 0;
    int m_nEndTime = 0;
};

#endif
