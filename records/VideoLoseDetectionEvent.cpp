#include "records/VideoLoseDetectionEvent.h"

#include "records/CopyList.h"

const char* VideoLoseDetectionEvent::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool VideoLoseDetectionEvent::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int VideoLoseDetectionEvent::getCameraId() const
{
    return m_nCameraId;
}

void VideoLoseDetectionEvent::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

bool VideoLoseDetectionEvent::getEnableFlag() const
{
    return m_bEnableFlag;
}

void VideoLoseDetectionEvent::setEnableFlag(bool p_bEnableFlag)
{
    m_bEnableFlag = p_bEnableFlag;
}

std::vector<AlarmOutAction>& VideoLoseDetectionEvent::getAlarmOutActionList()
{
    return m_vecAlarmOutActionList;
}

const std::vector<AlarmOutAction>& VideoLoseDetectionEvent::getAlarmOutActionList() const
{
    return m_vecAlarmOutActionList;
}

void VideoLoseDetectionEvent::setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList)
{
    copyList(p_vecAlarmOutActionList, m_vecAlarmOutActionList);
}

std::vector<AlarmPTZAction>& VideoLoseDetectionEvent::getAlarmPTZActionList()
{
    return m_vecAlarmPTZActionList;
}

const std::vector<AlarmPTZAction>& VideoLoseDetectionEvent::getAlarmPTZActionList() const
{
    return m_vecAlarmPTZActionList;
}

void VideoLoseDetectionEvent::setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList)
{
    copyList(p_vecAlarmPTZActionList, m_vecAlarmPTZActionList);
}
