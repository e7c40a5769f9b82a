#ifndef RECORDS_ALARMSNAPSHOTPOLICY_H
#define RECORDS_ALARMSNAPSHOTPOLICY_H

#include <vector>

#include "records/AlarmEvent.h"
#include "records/SnapshotParameter.h"

// Snapshots on alarms. Written as an "AlarmSnapshotPolicy" element.
class AlarmSnapshotPolicy
{
public:
    // The two snapshot times are only set together.
    void setSnapshotTime(int p_nPreSnapshotTime, int p_nDelaySnapshotTime);

    int getDelaySnapshotTime() const;

    int getPreSnapshotTime() const;

    bool getFileLockFlag() const;
    void setFileLockFlag(bool p_bFileLockFlag);

    bool getOpenFlag() const;
    void setOpenFlag(bool p_bOpenFlag);

    SnapshotParameter& getSnapshotParameter();
    const SnapshotParameter& getSnapshotParameter() const;
    void setSnapshotParameter(const SnapshotParameter& p_oSnapshotParameter);

    std::vector<AlarmEvent>& getAlarmEventList();
    const std::vector<AlarmEvent>& getAlarmEventList() const;
    void setAlarmEventList(const std::vector<AlarmEvent>& p_vecAlarmEventList);

private:
    int m_nDelaySnapshotTime = 0;
    int m_nPreSnapshotTime = 0;
    bool m_bFileLockFlag = false;
    bool m_bOpenFlag = false;
    SnapshotParameter m_oSnapshotParameter;
    std::vector<AlarmEvent> m_vecAlarmEventList;
};

#endif
