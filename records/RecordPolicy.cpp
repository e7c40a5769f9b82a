#include "records/RecordPolicy.h"

const char* RecordPolicy::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool RecordPolicy::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int RecordPolicy::getCameraId() const
{
    return m_nCameraId;
}

void RecordPolicy::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int RecordPolicy::getSaveDays() const
{
    return m_nSaveDays;
}

void RecordPolicy::setSaveDays(int p_nSaveDays)
{
    m_nSaveDays = p_nSaveDays;
}

bool RecordPolicy::getCycleWriteFlag() const
{
    return m_bCycleWriteFlag;
}

void RecordPolicy::setCycleWriteFlag(bool p_bCycleWriteFlag)
{
    m_bCycleWriteFlag = p_bCycleWriteFlag;
}

bool RecordPolicy::getIsRedundancy() const
{
    return m_bIsRedundancy;
}

void RecordPolicy::setIsRedundancy(bool p_bIsRedundancy)
{
    m_bIsRedundancy = p_bIsRedundancy;
}

int RecordPolicy::getDiskGroupId() const
{
    return m_nDiskGroupId;
}

void RecordPolicy::setDiskGroupId(int p_nDiskGroupId)
{
    m_nDiskGroupId = p_nDiskGroupId;
}

int RecordPolicy::getStreamId() const
{
    return m_nStreamId;
}

void RecordPolicy::setStreamId(int p_nStreamId)
{
    m_nStreamId = p_nStreamId;
}

bool RecordPolicy::getAudioOpenFlag() const
{
    return m_bAudioOpenFlag;
}

void RecordPolicy::setAudioOpenFlag(bool p_bAudioOpenFlag)
{
    m_bAudioOpenFlag = p_bAudioOpenFlag;
}

AlarmRecordPolicy& RecordPolicy::getAlarmRecordPolicy()
{
    return m_oAlarmRecordPolicy;
}

const AlarmRecordPolicy& RecordPolicy::getAlarmRecordPolicy() const
{
    return m_oAlarmRecordPolicy;
}

void RecordPolicy::setAlarmRecordPolicy(const AlarmRecordPolicy& p_oAlarmRecordPolicy)
{
    m_oAlarmRecordPolicy = p_oAlarmRecordPolicy;
}

ScheduleRecordPolicy& RecordPolicy::getScheduleRecordPolicy()
{
    return m_oScheduleRecordPolicy;
}

const ScheduleRecordPolicy& RecordPolicy::getScheduleRecordPolicy() const
{
    return m_oScheduleRecordPolicy;
}

void RecordPolicy::setScheduleRecordPolicy(const ScheduleRecordPolicy& p_oScheduleRecordPolicy)
{
    m_oScheduleRecordPolicy = p_oScheduleRecordPolicy;
}

const ManualRecordPolicy& RecordPolicy::getManualRecordPolicy() const
{
    return m_oManualRecordPolicy;
}

void RecordPolicy::setManualRecordPolicy(const ManualRecordPolicy& p_oManualRecordPolicy)
{
    m_oManualRecordPolicy = p_oManualRecordPolicy;
}
