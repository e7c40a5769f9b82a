#include "records/AlarmParam.h"

int AlarmParam::getAlarmInterval() const
{
    return m_nAlarmInterval;
}

void AlarmParam::setAlarmInterval(int p_nAlarmInterval)
{
    m_nAlarmInterval = p_nAlarmInterval;
}
