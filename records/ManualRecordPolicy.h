#ifndef RECORDS_MANUALRECORDPOLICY_H
#define RECORDS_MANUALRECORDPOLICY_H

#include "records/RecordPolicyBase.h"

// Manual recording. Read from the old record-policy file; not written to
// the new files, so its own fields have setters only.
class ManualRecordPolicy : public RecordPolicyBase
{
public:
    bool getIsManualRecordFileLocked() const;
    void setIsManualRecordFileLocked(bool p_bIsManualRecordFileLocked);

    int getManualRecordDuration() const;
    void setManualRecordDuration(int p_nManualRecordDuration);

private:
    bool m_bIsManualRecordFileLocked = false;
    int m_nManualRecordDuration = 0;
};

#endif
