#ifndef RECORDS_ALARMRECORDPOLICY_H
#define RECORDS_ALARMRECORDPOLICY_H

#include <vector>

#include "records/AlarmEvent.h"

// Recording on alarms: pre- and post-alarm times, file lock and the alarms
// that start a recording. Written as an "AlarmRecordPolicy" element.
class AlarmRecordPolicy
{
public:
    // The two record times are only set together.
    void setRecordTime(int p_nAlarmPreRecordTime, int p_nAlarmDelayRecordTime);

    int getAlarmPreRecordTime() const;

    int getAlarmDelayRecordTime() const;

    bool getAlarmFileLockFlag() const;
    void setAlarmFileLockFlag(bool p_bAlarmFileLockFlag);

    bool getAlarmFileOpenFlag() const;
    void setAlarmFileOpenFlag(bool p_bAlarmFileOpenFlag);

    std::vector<AlarmEvent>& getAlarmEventList();
    const std::vector<AlarmEvent>& getAlarmEventList() const;
    void setAlarmEventList(const std::vector<AlarmEvent>& p_vecAlarmEventList);

private:
    int m_nAlarmPreRecordTime = 0;
    int m_nAlarmDelayRecordTime = 30;
    bool m_bAlarmFileLockFlag = false;
    bool m_bAlarmFileOpenFlag = false;
    std::vector<AlarmEvent> m_vecAlarmEventList;
};

#endif
