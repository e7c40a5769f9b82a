#include "records/ScheduleRecordPolicy.h"

bool ScheduleRecordPolicy::getScheduleRecordOpenFlag() const
{
    return m_bScheduleRecordOpenFlag;
}

void ScheduleRecordPolicy::setScheduleRecordOpenFlag(bool p_bScheduleRecordOpenFlag)
{
    m_bScheduleRecordOpenFlag = p_bScheduleRecordOpenFlag;
}

int ScheduleRecordPolicy::getScheduleRecordType() const
{
    return m_nScheduleRecordType;
}

void ScheduleRecordPolicy::setScheduleRecordType(int p_nScheduleRecordType)
{
    m_nScheduleRecordType = p_nScheduleRecordType;
}

ScheduleTimeParam& ScheduleRecordPolicy::getScheduleRecordTimeParam()
{
    return m_oScheduleRecordTimeParam;
}

const ScheduleTimeParam& ScheduleRecordPolicy::getScheduleRecordTimeParam() const
{
    return m_oScheduleRecordTimeParam;
}

void ScheduleRecordPolicy::setScheduleRecordTimeParam(const ScheduleTimeParam& p_oScheduleRecordTimeParam)
{
    m_oScheduleRecordTimeParam = p_oScheduleRecordTimeParam;
}
