#include "records/AlarmRecordPolicy.h"

#include "records/CopyList.h"

int AlarmRecordPolicy::getAlarmPreRecordTime() const
{
    return m_nAlarmPreRecordTime;
}

int AlarmRecordPolicy::getAlarmDelayRecordTime() const
{
    return m_nAlarmDelayRecordTime;
}

bool AlarmRecordPolicy::getAlarmFileLockFlag() const
{
    return m_bAlarmFileLockFlag;
}

void AlarmRecordPolicy::setAlarmFileLockFlag(bool p_bAlarmFileLockFlag)
{
    m_bAlarmFileLockFlag = p_bAlarmFileLockFlag;
}

bool AlarmRecordPolicy::getAlarmFileOpenFlag() const
{
    return m_bAlarmFileOpenFlag;
}

void AlarmRecordPolicy::setAlarmFileOpenFlag(bool p_bAlarmFileOpenFlag)
{
    m_bAlarmFileOpenFlag = p_bAlarmFileOpenFlag;
}

std::vector<AlarmEvent>& AlarmRecordPolicy::getAlarmEventList()
{
    return m_vecAlarmEventList;
}

const std::vector<AlarmEvent>& AlarmRecordPolicy::getAlarmEventList() const
{
    return m_vecAlarmEventList;
}

void AlarmRecordPolicy::setAlarmEventList(const std::vector<AlarmEvent>& p_vecAlarmEventList)
{
    copyList(p_vecAlarmEventList, m_vecAlarmEventList);
}

void AlarmRecordPolicy::setRecordTime(int p_nAlarmPreRecordTime, int p_nAlarmDelayRecordTime)
{
    m_nAlarmPreRecordTime = p_nAlarmPreRecordTime;
    m_nAlarmDelayRecordTime = p_nAlarmDelayRecordTime;
}
