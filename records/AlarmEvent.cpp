#include "records/AlarmEvent.h"

int AlarmEvent::getMajorAlarmType() const
{
    return m_nMajorAlarmType;
}

void AlarmEvent::setMajorAlarmType(int p_nMajorAlarmType)
{
    m_nMajorAlarmType = p_nMajorAlarmType;
}

int AlarmEvent::getAlarmType() const
{
    return m_nAlarmType;
}

void AlarmEvent::setAlarmType(int p_nAlarmType)
{
    m_nAlarmType = p_nAlarmType;
}

int AlarmEvent::getAlarmId() const
{
    return m_nAlarmId;
}

void AlarmEvent::setAlarmId(int p_nAlarmId)
{
    m_nAlarmId = p_nAlarmId;
}
