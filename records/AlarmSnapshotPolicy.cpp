#include "records/AlarmSnapshotPolicy.h"

#include "records/CopyList.h"

int AlarmSnapshotPolicy::getDelaySnapshotTime() const
{
    return m_nDelaySnapshotTime;
}

int AlarmSnapshotPolicy::getPreSnapshotTime() const
{
    return m_nPreSnapshotTime;
}

bool AlarmSnapshotPolicy::getFileLockFlag() const
{
    return m_bFileLockFlag;
}

void AlarmSnapshotPolicy::setFileLockFlag(bool p_bFileLockFlag)
{
    m_bFileLockFlag = p_bFileLockFlag;
}

bool AlarmSnapshotPolicy::getOpenFlag() const
{
    return m_bOpenFlag;
}

void AlarmSnapshotPolicy::setOpenFlag(bool p_bOpenFlag)
{
    m_bOpenFlag = p_bOpenFlag;
}

SnapshotParameter& AlarmSnapshotPolicy::getSnapshotParameter()
{
    return m_oSnapshotParameter;
}

const SnapshotParameter& AlarmSnapshotPolicy::getSnapshotParameter() const
{
    return m_oSnapshotParameter;
}

void AlarmSnapshotPolicy::setSnapshotParameter(const SnapshotParameter& p_oSnapshotParameter)
{
    m_oSnapshotParameter = p_oSnapshotParameter;
}

std::vector<AlarmEvent>& AlarmSnapshotPolicy::getAlarmEventList()
{
    return m_vecAlarmEventList;
}

const std::vector<AlarmEvent>& AlarmSnapshotPolicy::getAlarmEventList() const
{
    return m_vecAlarmEventList;
}

void AlarmSnapshotPolicy::setAlarmEventList(const std::vector<AlarmEvent>& p_vecAlarmEventList)
{
    copyList(p_vecAlarmEventList, m_vecAlarmEventList);
}

void AlarmSnapshotPolicy::setSnapshotTime(int p_nPreSnapshotTime, int p_nDelaySnapshotTime)
{
    m_nPreSnapshotTime = p_nPreSnapshotTime;
    m_nDelaySnapshotTime = p_nDelaySnapshotTime;
}
