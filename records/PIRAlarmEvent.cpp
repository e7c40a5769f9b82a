#include "records/PIRAlarmEvent.h"

#include "records/CopyList.h"

int PIRAlarmEvent::getEventId() const
{
    return m_nEventId;
}

void PIRAlarmEvent::setEventId(int p_nEventId)
{
    m_nEventId = p_nEventId;
}

int PIRAlarmEvent::getPolicyId() const
{
    return m_nPolicyId;
}

void PIRAlarmEvent::setPolicyId(int p_nPolicyId)
{
    m_nPolicyId = p_nPolicyId;
}

const char* PIRAlarmEvent::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool PIRAlarmEvent::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int PIRAlarmEvent::getCameraId() const
{
    return m_nCameraId;
}

void PIRAlarmEvent::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

bool PIRAlarmEvent::getPIRAlarmEnableFlag() const
{
    return m_bPIRAlarmEnableFlag;
}

void PIRAlarmEvent::setPIRAlarmEnableFlag(bool p_bPIRAlarmEnableFlag)
{
    m_bPIRAlarmEnableFlag = p_bPIRAlarmEnableFlag;
}

int PIRAlarmEvent::getAlarmInterval() const
{
    return m_nAlarmInterval;
}

void PIRAlarmEvent::setAlarmInterval(int p_nAlarmInterval)
{
    m_nAlarmInterval = (p_nAlarmInterval == 0) ? DEFAULT_ALARM_INTERVAL : p_nAlarmInterval;
}

ScheduleTimeParam& PIRAlarmEvent::getScheduleTimeParam()
{
    return m_oScheduleTimeParam;
}

const ScheduleTimeParam& PIRAlarmEvent::getScheduleTimeParam() const
{
    return m_oScheduleTimeParam;
}

void PIRAlarmEvent::setScheduleTimeParam(const ScheduleTimeParam& p_oScheduleTimeParam)
{
    m_oScheduleTimeParam = p_oScheduleTimeParam;
}

std::vector<AlarmOutAction>& PIRAlarmEvent::getAlarmOutActionList()
{
    return m_vecAlarmOutActionList;
}

const std::vector<AlarmOutAction>& PIRAlarmEvent::getAlarmOutActionList() const
{
    return m_vecAlarmOutActionList;
}

void PIRAlarmEvent::setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList)
{
    copyList(p_vecAlarmOutActionList, m_vecAlarmOutActionList);
}

std::vector<AlarmRecordAction>& PIRAlarmEvent::getAlarmRecordActionList()
{
    return m_vecAlarmRecordActionList;
}

const std::vector<AlarmRecordAction>& PIRAlarmEvent::getAlarmRecordActionList() const
{
    return m_vecAlarmRecordActionList;
}

void PIRAlarmEvent::setAlarmRecordActionList(const std::vector<AlarmRecordAction>& p_vecAlarmRecordActionList)
{
    copyList(p_vecAlarmRecordActionList, m_vecAlarmRecordActionList);
}

std::vector<AlarmPTZAction>& PIRAlarmEvent::getAlarmPTZActionList()
{
    return m_vecAlarmPTZActionList;
}

const std::vector<AlarmPTZAction>& PIRAlarmEvent::getAlarmPTZActionList() const
{
    return m_vecAlarmPTZActionList;
}

void PIRAlarmEvent::setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList)
{
    copyList(p_vecAlarmPTZActionList, m_vecAlarmPTZActionList);
}

std::vector<AlarmOverlayAction>& PIRAlarmEvent::getAlarmOverlayActionList()
{
    return m_vecAlarmOverlayActionList;
}

const std::vector<AlarmOverlayAction>& PIRAlarmEvent::getAlarmOverlayActionList() const
{
    return m_vecAlarmOverlayActionList;
}

void PIRAlarmEvent::setAlarmOverlayActionList(const std::vector<AlarmOverlayAction>& p_vecAlarmOverlayActionList)
{
    copyList(p_vecAlarmOverlayActionList, m_vecAlarmOverlayActionList);
}
