#include "records/AlarmRecordAction.h"

const char* AlarmRecordAction::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool AlarmRecordAction::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int AlarmRecordAction::getCameraId() const
{
    return m_nCameraId;
}

void AlarmRecordAction::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int AlarmRecordAction::getPreRecordTime() const
{
    return m_nPreRecordTime;
}

void AlarmRecordAction::setPreRecordTime(int p_nPreRecordTime)
{
    m_nPreRecordTime = p_nPreRecordTime;
}

int AlarmRecordAction::getRecordTime() const
{
    return m_nRecordTime;
}

void AlarmRecordAction::setRecordTime(int p_nRecordTime)
{
    m_nRecordTime = p_nRecordTime;
}

int AlarmRecordAction::getEventTypeId() const
{
    return m_nEventTypeId;
}

void AlarmRecordAction::setEventTypeId(int p_nEventTypeId)
{
    m_nEventTypeId = p_nEventTypeId;
}

bool AlarmRecordAction::getIsEnableRecordAudio() const
{
    return m_bIsEnableRecordAudio;
}

void AlarmRecordAction::setIsEnableRecordAudio(bool p_bIsEnableRecordAudio)
{
    m_bIsEnableRecordAudio = p_bIsEnableRecordAudio;
}
