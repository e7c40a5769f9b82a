#ifndef RECORDS_ALARMPARAM_H
#define RECORDS_ALARMPARAM_H

// The global alarm setting.
class AlarmParam
{
public:
    int getAlarmInterval() const;
    void setAlarmInterval(int p_nAlarmInterval);

private:
    int m_nAlarmInterval = 10;
};

#endif
