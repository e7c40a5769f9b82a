#include "records/AlarmType.h"

int AlarmType::getAlarmTypeId() const
{
    return m_nAlarmTypeId;
}

void AlarmType::setAlarmTypeId(int p_nAlarmTypeId)
{
    m_nAlarmTypeId = p_nAlarmTypeId;
}

const char* AlarmType::getAlarmTypeName() const
{
    return m_szAlarmTypeName.c_str();
}

bool AlarmType::setAlarmTypeName(const char* p_szAlarmTypeName)
{
    return m_szAlarmTypeName.assign(p_szAlarmTypeName);
}
