#ifndef RECORDS_RECORDPOLICY_H
#define RECORDS_RECORDPOLICY_H

#include "records/AlarmRecordPolicy.h"
#include "records/BoundedText.h"
#include "records/ManualRecordPolicy.h"
#include "records/ScheduleRecordPolicy.h"

// The recording policy of one camera with its alarm, schedule and manual
// parts. Written as a "RecordPolicy" element (the manual part is not
// written).
class RecordPolicy
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getSaveDays() const;
    void setSaveDays(int p_nSaveDays);

    bool getCycleWriteFlag() const;
    void setCycleWriteFlag(bool p_bCycleWriteFlag);

    bool getIsRedundancy() const;
    void setIsRedundancy(bool p_bIsRedundancy);

    int getDiskGroupId() const;
    void setDiskGroupId(int p_nDiskGroupId);

    int getStreamId() const;
    void setStreamId(int p_nStreamId);

    bool getAudioOpenFlag() const;
    void setAudioOpenFlag(bool p_bAudioOpenFlag);

    AlarmRecordPolicy& getAlarmRecordPolicy();
    const AlarmRecordPolicy& getAlarmRecordPolicy() const;
    void setAlarmRecordPolicy(const AlarmRecordPolicy& p_oAlarmRecordPolicy);

    ScheduleRecordPolicy& getScheduleRecordPolicy();
    const ScheduleRecordPolicy& getScheduleRecordPolicy() const;
    void setScheduleRecordPolicy(const ScheduleRecordPolicy& p_oScheduleRecordPolicy);

    const ManualRecordPolicy& getManualRecordPolicy() const;
    void setManualRecordPolicy(const ManualRecordPolicy& p_oManualRecordPolicy);

private:
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    int m_nSaveDays = 15;
    bool m_bCycleWriteFlag = false;
    bool m_bIsRedundancy = false;
    int m_nDiskGroupId = 1;
    int m_nStreamId = 1;
    bool m_bAudioOpenFlag = false;
    AlarmRecordPolicy m_oAlarmRecordPolicy;
    ScheduleRecordPolicy m_oScheduleRecordPolicy;
    ManualRecordPolicy m_oManualRecordPolicy;
};

#endif
