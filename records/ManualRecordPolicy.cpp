#include "records/ManualRecordPolicy.h"

void ManualRecordPolicy::setIsManualRecordFileLocked(bool p_bIsManualRecordFileLocked)
{
    m_bIsManualRecordFileLocked = p_bIsManualRecordFileLocked;
}

void ManualRecordPolicy::setManualRecordDuration(int p_nManualRecordDuration)
{
    m_nManualRecordDuration = p_nManualRecordDuration;
}
