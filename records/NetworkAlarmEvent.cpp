#include "records/NetworkAlarmEvent.h"

#include "records/CopyList.h"

int NetworkAlarmEvent::getNetworkCardId() const
{
    return m_nNetworkCardId;
}

void NetworkAlarmEvent::setNetworkCardId(int p_nNetworkCardId)
{
    m_nNetworkCardId = p_nNetworkCardId;
}

bool NetworkAlarmEvent::getAlarmEnableFlag() const
{
    return m_bAlarmEnableFlag;
}

void NetworkAlarmEvent::setAlarmEnableFlag(bool p_bAlarmEnableFlag)
{
    m_bAlarmEnableFlag = p_bAlarmEnableFlag;
}

std::vector<AlarmOutAction>& NetworkAlarmEvent::getAlarmOutActionList()
{
    return m_vecAlarmOutActionList;
}

const std::vector<AlarmOutAction>& NetworkAlarmEvent::getAlarmOutActionList() const
{
    return m_vecAlarmOutActionList;
}

void NetworkAlarmEvent::setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList)
{
    copyList(p_vecAlarmOutActionList, m_vecAlarmOutActionList);
}

std::vector<AlarmPTZAction>& NetworkAlarmEvent::getAlarmPTZActionList()
{
    return m_vecAlarmPTZActionList;
}

const std::vector<AlarmPTZAction>& NetworkAlarmEvent::getAlarmPTZActionList() const
{
    return m_vecAlarmPTZActionList;
}

void NetworkAlarmEvent::setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList)
{
    copyList(p_vecAlarmPTZActionList, m_vecAlarmPTZActionList);
}
