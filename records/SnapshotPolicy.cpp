#include "records/SnapshotPolicy.h"

const char* SnapshotPolicy::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

int SnapshotPolicy::getCameraId() const
{
    return m_nCameraId;
}

void SnapshotPolicy::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int SnapshotPolicy::getSaveDays() const
{
    return m_nSaveDays;
}

void SnapshotPolicy::setSaveDays(int p_nSaveDays)
{
    m_nSaveDays = p_nSaveDays;
}

bool SnapshotPolicy::getCycleWriteFlag() const
{
    return m_bCycleWriteFlag;
}

void SnapshotPolicy::setCycleWriteFlag(bool p_bCycleWriteFlag)
{
    m_bCycleWriteFlag = p_bCycleWriteFlag;
}

bool SnapshotPolicy::getIsRedundancy() const
{
    return m_bIsRedundancy;
}

void SnapshotPolicy::setIsRedundancy(bool p_bIsRedundancy)
{
    m_bIsRedundancy = p_bIsRedundancy;
}

AlarmSnapshotPolicy& SnapshotPolicy::getAlarmSnapshotPolicy()
{
    return m_oAlarmSnapshotPolicy;
}

const AlarmSnapshotPolicy& SnapshotPolicy::getAlarmSnapshotPolicy() const
{
    return m_oAlarmSnapshotPolicy;
}

void SnapshotPolicy::setAlarmSnapshotPolicy(const AlarmSnapshotPolicy& p_oAlarmSnapshotPolicy)
{
    m_oAlarmSnapshotPolicy = p_oAlarmSnapshotPolicy;
}

ScheduleSnapshotPolicy& SnapshotPolicy::getScheduleSnapshotPolicy()
{
    return m_oScheduleSnapshotPolicy;
}

const ScheduleSnapshotPolicy& SnapshotPolicy::getScheduleSnapshotPolicy() const
{
    return m_oScheduleSnapshotPolicy;
}

void SnapshotPolicy::setScheduleSnapshotPolicy(const ScheduleSnapshotPolicy& p_oScheduleSnapshotPolicy)
{
    m_oScheduleSnapshotPolicy = p_oScheduleSnapshotPolicy;
}

UploadPolicy& SnapshotPolicy::getUploadPolicy()
{
    return m_oUploadPolicy;
}

const UploadPolicy& SnapshotPolicy::getUploadPolicy() const
{
    return m_oUploadPolicy;
}

void SnapshotPolicy::setUploadPolicy(const UploadPolicy& p_oUploadPolicy)
{
    m_oUploadPolicy = p_oUploadPolicy;
}
