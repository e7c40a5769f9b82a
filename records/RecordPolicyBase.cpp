#include "records/RecordPolicyBase.h"

const char* RecordPolicyBase::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool RecordPolicyBase::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

const char* RecordPolicyBase::getPolicyName() const
{
    return m_szPolicyName.c_str();
}

bool RecordPolicyBase::setPolicyName(const char* p_szPolicyName)
{
    return m_szPolicyName.assign(p_szPolicyName);
}

int RecordPolicyBase::getCameraId() const
{
    return m_nCameraId;
}

void RecordPolicyBase::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int RecordPolicyBase::getStreamId() const
{
    return m_nStreamId;
}

void RecordPolicyBase::setStreamId(int p_nStreamId)
{
    m_nStreamId = p_nStreamId;
}

TimeStruct& RecordPolicyBase::getStartTime()
{
    return m_oStartTime;
}

const TimeStruct& RecordPolicyBase::getStartTime() const
{
    return m_oStartTime;
}

void RecordPolicyBase::setStartTime(const TimeStruct& p_oStartTime)
{
    m_oStartTime = p_oStartTime;
}

int RecordPolicyBase::getDuration() const
{
    return m_nDuration;
}

void RecordPolicyBase::setDuration(int p_nDuration)
{
    m_nDuration = p_nDuration;
}

TimeStruct& RecordPolicyBase::getEndTime()
{
    return m_oEndTime;
}

const TimeStruct& RecordPolicyBase::getEndTime() const
{
    return m_oEndTime;
}

void RecordPolicyBase::setEndTime(const TimeStruct& p_oEndTime)
{
    m_oEndTime = p_oEndTime;
}

bool RecordPolicyBase::getEnableFlag() const
{
    return m_bEnableFlag;
}

void RecordPolicyBase::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

bool RecordPolicyBase::getFileLockFlag() const
{
    return m_bFileLockFlag;
}

void RecordPolicyBase::setFileLockFlag(bool p_bFileLockFlag)
{
    m_bFileLockFlag = p_bFileLockFlag;
}
