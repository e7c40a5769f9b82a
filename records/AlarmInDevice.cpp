#include "records/AlarmInDevice.h"

int AlarmInDevice::getAlarmInId() const
{
    return m_nAlarmInId;
}

void AlarmInDevice::setAlarmInId(int p_nAlarmInId)
{
    m_nAlarmInId = p_nAlarmInId;
}

const char* AlarmInDevice::getAlarmInName() const
{
    return m_szAlarmInName.c_str();
}

bool AlarmInDevice::setAlarmInName(const char* p_szAlarmInName)
{
    return m_szAlarmInName.assign(p_szAlarmInName);
}

int AlarmInDevice::getAlarmInValidLevel() const
{
    return m_nAlarmInValidLevel;
}

void AlarmInDevice::setAlarmInValidLevel(int p_nAlarmInValidLevel)
{
    m_nAlarmInValidLevel = p_nAlarmInValidLevel;
}
