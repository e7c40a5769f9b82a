#include "records/DiskAlarmParamV2.h"

#include "records/CopyList.h"

int DiskAlarmParamV2::getInterval() const
{
    return m_nInterval;
}

void DiskAlarmParamV2::setInterval(int p_nInterval)
{
    m_nInterval = p_nInterval;
}

int DiskAlarmParamV2::getAlarmThreshold() const
{
    return m_nAlarmThreshold;
}

void DiskAlarmParamV2::setAlarmThreshold(int p_nAlarmThreshold)
{
    m_nAlarmThreshold = p_nAlarmThreshold;
}

bool DiskAlarmParamV2::getAlarmEnableFlag() const
{
    return m_bAlarmEnableFlag;
}

void DiskAlarmParamV2::setAlarmEnableFlag(bool p_bAlarmEnableFlag)
{
    m_bAlarmEnableFlag = p_bAlarmEnableFlag;
}

std::vector<AlarmOutAction>& DiskAlarmParamV2::getAlarmOutActionList()
{
    return m_vecAlarmOutActionList;
}

const std::vector<AlarmOutAction>& DiskAlarmParamV2::getAlarmOutActionList() const
{
    return m_vecAlarmOutActionList;
}

void DiskAlarmParamV2::setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList)
{
    copyList(p_vecAlarmOutActionList, m_vecAlarmOutActionList);
}

std::vector<AlarmPTZAction>& DiskAlarmParamV2::getAlarmPTZActionList()
{
    return m_vecAlarmPTZActionList;
}

const std::vector<AlarmPTZAction>& DiskAlarmParamV2::getAlarmPTZActionList() const
{
    return m_vecAlarmPTZActionList;
}

void DiskAlarmParamV2::setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList)
{
    copyList(p_vecAlarmPTZActionList, m_vecAlarmPTZActionList);
}
