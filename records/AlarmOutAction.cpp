#include "records/AlarmOutAction.h"

const char* AlarmOutAction::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool AlarmOutAction::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int AlarmOutAction::getAlarmOutId() const
{
    return m_nAlarmOutId;
}

void AlarmOutAction::setAlarmOutId(int p_nAlarmOutId)
{
    m_nAlarmOutId = p_nAlarmOutId;
}

int AlarmOutAction::getAlarmOutFlag() const
{
    return m_nAlarmOutFlag;
}

void AlarmOutAction::setAlarmOutFlag(int p_nAlarmOutFlag)
{
    m_nAlarmOutFlag = p_nAlarmOutFlag;
}

int AlarmOutAction::getEventTypeId() const
{
    return m_nEventTypeId;
}

void AlarmOutAction::setEventTypeId(int p_nEventTypeId)
{
    m_nEventTypeId = p_nEventTypeId;
}
