#ifndef RECORDS_SNAPSHOTPOLICY_H
#define RECORDS_SNAPSHOTPOLICY_H

#include "records/AlarmSnapshotPolicy.h"
#include "records/BoundedText.h"
#include "records/ScheduleSnapshotPolicy.h"
#include "records/UploadPolicy.h"

// The snapshot policy of one camera with its alarm, schedule and upload
// parts. Written as a "SnapshotPolicy" element.
class SnapshotPolicy
{
public:
    // Always empty: nothing sets it.
    const char* getDeviceId() const;

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getSaveDays() const;
    void setSaveDays(int p_nSaveDays);

    bool getCycleWriteFlag() const;
    void setCycleWriteFlag(bool p_bCycleWriteFlag);

    bool getIsRedundancy() const;
    void setIsRedundancy(bool p_bIsRedundancy);

    AlarmSnapshotPolicy& getAlarmSnapshotPolicy();
    const AlarmSnapshotPolicy& getAlarmSnapshotPolicy() const;
    void setAlarmSnapshotPolicy(const AlarmSnapshotPolicy& p_oAlarmSnapshotPolicy);

    ScheduleSnapshotPolicy& getScheduleSnapshotPolicy();
    const ScheduleSnapshotPolicy& getScheduleSnapshotPolicy() const;
    void setScheduleSnapshotPolicy(const ScheduleSnapshotPolicy& p_oScheduleSnapshotPolicy);

    UploadPolicy& getUploadPolicy();
    const UploadPolicy& getUploadPolicy() const;
    void setUploadPolicy(const UploadPolicy& p_oUploadPolicy);

private:
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    int m_nSaveDays = 0;
    bool m_bCycleWriteFlag = false;
    bool m_bIsRedundancy = false;
    AlarmSnapshotPolicy m_oAlarmSnapshotPolicy;
    ScheduleSnapshotPolicy m_oScheduleSnapshotPolicy;
    UploadPolicy m_oUploadPolicy;
};

#endif
