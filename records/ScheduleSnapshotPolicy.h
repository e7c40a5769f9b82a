#ifndef RECORDS_SCHEDULESNAPSHOTPOLICY_H
#define RECORDS_SCHEDULESNAPSHOTPOLICY_H

#include "records/ScheduleTimeParam.h"
#include "records/SnapshotParameter.h"

// Snapshots by schedule. Written as a "ScheduleSnapshotPolicy" element.
class ScheduleSnapshotPolicy
{
public:
    bool getOpenFlag() const;
    void setOpenFlag(bool p_bOpenFlag);

    int getScheduleSnapshotType() const;
    void setScheduleSnapshotType(int p_nScheduleSnapshotType);

    SnapshotParameter& getSnapshotParameter();
    const SnapshotParameter& getSnapshotParameter() const;
    void setSnapshotParameter(const SnapshotParameter& p_oSnapshotParameter);

    ScheduleTimeParam& getScheduleRecordTimeParam();
    const ScheduleTimeParam& getScheduleRecordTimeParam() const;
    void setScheduleRecordTimeParam(const ScheduleTimeParam& p_oScheduleRecordTimeParam);

private:
    bool m_bOpenFlag = false;
    int m_nScheduleSnapshotType = 1;
    SnapshotParameter m_oSnapshotParameter;
    ScheduleTimeParam m_oScheduleRecordTimeParam;
};

#endif
