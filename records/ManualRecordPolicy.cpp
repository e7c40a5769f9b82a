#include "records/ManualRecordPolicy.h"

bool ManualRecordPolicy::getIsManualRecordFileLocked() const
{
    return m_bIsManualRecordFileLocked;
}

int ManualRecordPolicy::getManualRecordDuration() const
{
    return m_nManualRecordDuration;
}

void ManualRecordPolicy::setIsManualRecordFileLocked(bool p_bIsManualRecordFileLocked)
{
    m_bIsManualRecordFileLocked = p_bIsManualRecordFileLocked;
}

void ManualRecordPolicy::setManualRecordDuration(int p_nManualRecordDuration)
{
    m_nManualRecordDuration = p_nManualRecordDuration;
}
