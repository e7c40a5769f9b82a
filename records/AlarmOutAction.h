#ifndef RECORDS_ALARMOUTACTION_H
#define RECORDS_ALARMOUTACTION_H

#include "records/BoundedText.h"

// Drive one alarm output when an event fires. Written as an
// "AlarmOutAction" element.
class AlarmOutAction
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getAlarmOutId() const;
    void setAlarmOutId(int p_nAlarmOutId);

    int getAlarmOutFlag() const;
    void setAlarmOutFlag(int p_nAlarmOutFlag);

    int getEventTypeId() const;
    void setEventTypeId(int p_nEventTypeId);

private:
    BoundedText<33> m_szDeviceId;
    int m_nAlarmOutId = 0;
    int m_nAlarmOutFlag = 0;
    int m_nEventTypeId = 0;
};

#endif
