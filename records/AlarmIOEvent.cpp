#include "records/AlarmIOEvent.h"

int AlarmIOEvent::getEventId() const
{
    return m_nEventId;
}

void AlarmIOEvent::setEventId(int p_nEventId)
{
    m_nEventId = p_nEventId;
}

int AlarmIOEvent::getPolicyId() const
{
    return m_nPolicyId;
}

void AlarmIOEvent::setPolicyId(int p_nPolicyId)
{
    m_nPolicyId = p_nPolicyId;
}

int AlarmIOEvent::getAlarmInId() const
{
    return m_nAlarmInId;
}

void AlarmIOEvent::setAlarmInId(int p_nAlarmInId)
{
    m_nAlarmInId = p_nAlarmInId;
}

bool AlarmIOEvent::getAlarmIOEnableFlag() const
{
    return m_bAlarmIOEnableFlag;
}

void AlarmIOEvent::setAlarmIOEnableFlag(bool p_bAlarmIOEnableFlag)
{
    m_bAlarmIOEnableFlag = p_bAlarmIOEnableFlag;
}

const char* AlarmIOEvent::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool AlarmIOEvent::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

ScheduleTimeParam& AlarmIOEvent::getScheduleTimeParam()
{
    return m_oScheduleTimeParam;
}

const ScheduleTimeParam& AlarmIOEvent::getScheduleTimeParam() const
{
    return m_oScheduleTimeParam;
}

void AlarmIOEvent::setScheduleTimeParam(const ScheduleTimeParam& p_oScheduleTimeParam)
{
    m_oScheduleTimeParam = p_oScheduleTimeParam;
}

std::vector<AlarmOutAction>& AlarmIOEvent::getAlarmOutActionList()
{
    return m_vecAlarmOutActionList;
}

const std::vector<AlarmOutAction>& AlarmIOEvent::getAlarmOutActionList() const
{
    return m_vecAlarmOutActionList;
}

std::vector<AlarmRecordAction>& AlarmIOEvent::getAlarmRecordActionList()
{
    return m_vecAlarmRecordActionList;
}

const std::vector<AlarmRecordAction>& AlarmIOEvent::getAlarmRecordActionList() const
{
    return m_vecAlarmRecordActionList;
}

std::vector<AlarmPTZAction>& AlarmIOEvent::getAlarmPTZActionList()
{
    return m_vecAlarmPTZActionList;
}

const std::vector<AlarmPTZAction>& AlarmIOEvent::getAlarmPTZActionList() const
{
    return m_vecAlarmPTZActionList;
}

std::vector<AlarmOverlayAction>& AlarmIOEvent::getAlarmOverlayActionList()
{
    return m_vecAlarmOverlayActionList;
}

const std::vector<AlarmOverlayAction>& AlarmIOEvent::getAlarmOverlayActionList() const
{
    return m_vecAlarmOverlayActionList;
}
