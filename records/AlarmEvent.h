#ifndef RECORDS_ALARMEVENT_H
#define RECORDS_ALARMEVENT_H

// One alarm that a record or snapshot policy reacts to. Written as an
// "AlarmEvent" element inside "AlarmEventList".
class AlarmEvent
{
public:
    int getMajorAlarmType() const;
    void setMajorAlarmType(int p_nMajorAlarmType);

    int getAlarmType() const;
    void setAlarmType(int p_nAlarmType);

    int getAlarmId() const;
    void setAlarmId(int p_nAlarmId);

private:
    int m_nMajorAlarmType = 0;
    int m_nAlarmType = 0;
    int m_nAlarmId = 0;
};

#endif
