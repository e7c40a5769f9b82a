#include "records/OcclusionDetectionEvent.h"

#include "records/CopyList.h"

const char* OcclusionDetectionEvent::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool OcclusionDetectionEvent::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int OcclusionDetectionEvent::getCameraId() const
{
    return m_nCameraId;
}

void OcclusionDetectionEvent::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

bool OcclusionDetectionEvent::getOcclusionDetectionEnableFlag() const
{
    return m_bOcclusionDetectionEnableFlag;
}

void OcclusionDetectionEvent::setOcclusionDetectionEnableFlag(bool p_bOcclusionDetectionEnableFlag)
{
    m_bOcclusionDetectionEnableFlag = p_bOcclusionDetectionEnableFlag;
}

OcclusionDetectionParam& OcclusionDetectionEvent::getOcclusionDetectionParam()
{
    return m_oOcclusionDetectionParam;
}

const OcclusionDetectionParam& OcclusionDetectionEvent::getOcclusionDetectionParam() const
{
    return m_oOcclusionDetectionParam;
}

void OcclusionDetectionEvent::setOcclusionDetectionParam(const OcclusionDetectionParam& p_oOcclusionDetectionParam)
{
    m_oOcclusionDetectionParam = p_oOcclusionDetectionParam;
}

ScheduleTimeParam& OcclusionDetectionEvent::getScheduleTimeParam()
{
    return m_oScheduleTimeParam;
}

const ScheduleTimeParam& OcclusionDetectionEvent::getScheduleTimeParam() const
{
    return m_oScheduleTimeParam;
}

void OcclusionDetectionEvent::setScheduleTimeParam(const ScheduleTimeParam& p_oScheduleTimeParam)
{
    m_oScheduleTimeParam = p_oScheduleTimeParam;
}

std::vector<AlarmOutAction>& OcclusionDetectionEvent::getAlarmOutActionList()
{
    return m_vecAlarmOutActionList;
}

const std::vector<AlarmOutAction>& OcclusionDetectionEvent::getAlarmOutActionList() const
{
    return m_vecAlarmOutActionList;
}

void OcclusionDetectionEvent::setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList)
{
    copyList(p_vecAlarmOutActionList, m_vecAlarmOutActionList);
}

std::vector<AlarmPTZAction>& OcclusionDetectionEvent::getAlarmPTZActionList()
{
    return m_vecAlarmPTZActionList;
}

const std::vector<AlarmPTZAction>& OcclusionDetectionEvent::getAlarmPTZActionList() const
{
    return m_vecAlarmPTZActionList;
}

void OcclusionDetectionEvent::setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList)
{
    copyList(p_vecAlarmPTZActionList, m_vecAlarmPTZActionList);
}
