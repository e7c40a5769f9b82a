#include "records/ScheduleSnapshotPolicy.h"

bool ScheduleSnapshotPolicy::getOpenFlag() const
{
    return m_bOpenFlag;
}

void ScheduleSnapshotPolicy::setOpenFlag(bool p_bOpenFlag)
{
    m_bOpenFlag = p_bOpenFlag;
}

int ScheduleSnapshotPolicy::getScheduleSnapshotType() const
{
    return m_nScheduleSnapshotType;
}

void ScheduleSnapshotPolicy::setScheduleSnapshotType(int p_nScheduleSnapshotType)
{
    m_nScheduleSnapshotType = p_nScheduleSnapshotType;
}

SnapshotParameter& ScheduleSnapshotPolicy::getSnapshotParameter()
{
    return m_oSnapshotParameter;
}

const SnapshotParameter& ScheduleSnapshotPolicy::getSnapshotParameter() const
{
    return m_oSnapshotParameter;
}

void ScheduleSnapshotPolicy::setSnapshotParameter(const SnapshotParameter& p_oSnapshotParameter)
{
    m_oSnapshotParameter = p_oSnapshotParameter;
}

ScheduleTimeParam& ScheduleSnapshotPolicy::getScheduleRecordTimeParam()
{
    return m_oScheduleRecordTimeParam;
}

const ScheduleTimeParam& ScheduleSnapshotPolicy::getScheduleRecordTimeParam() const
{
    return m_oScheduleRecordTimeParam;
}

void ScheduleSnapshotPolicy::setScheduleRecordTimeParam(const ScheduleTimeParam& p_oScheduleRecordTimeParam)
{
    m_oScheduleRecordTimeParam = p_oScheduleRecordTimeParam;
}
