#include "records/MotionDetectionEventV2.h"

#include "records/CopyList.h"

int MotionDetectionEventV2::getEventId() const
{
    return m_nEventId;
}

void MotionDetectionEventV2::setEventId(int p_nEventId)
{
    m_nEventId = p_nEventId;
}

int MotionDetectionEventV2::getPolicyId() const
{
    return m_nPolicyId;
}

void MotionDetectionEventV2::setPolicyId(int p_nPolicyId)
{
    m_nPolicyId = p_nPolicyId;
}

const char* MotionDetectionEventV2::getDeviceId() const
{
    return m_szDeviceId.c_str();
}

bool MotionDetectionEventV2::setDeviceId(const char* p_szDeviceId)
{
    return m_szDeviceId.assign(p_szDeviceId);
}

int MotionDetectionEventV2::getCameraId() const
{
    return m_nCameraId;
}

void MotionDetectionEventV2::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

bool MotionDetectionEventV2::getMotionDetectionEnableFlag() const
{
    return m_bMotionDetectionEnableFlag;
}

void MotionDetectionEventV2::setMotionDetectionEnableFlag(bool p_bMotionDetectionEnableFlag)
{
    m_bMotionDetectionEnableFlag = p_bMotionDetectionEnableFlag;
}

MotionDetectionParamV2& MotionDetectionEventV2::getMotionDetectionParamV2()
{
    return m_oMotionDetectionParamV2;
}

const MotionDetectionParamV2& MotionDetectionEventV2::getMotionDetectionParamV2() const
{
    return m_oMotionDetectionParamV2;
}

void MotionDetectionEventV2::setMotionDetectionParamV2(const MotionDetectionParamV2& p_oMotionDetectionParamV2)
{
    m_oMotionDetectionParamV2 = p_oMotionDetectionParamV2;
}

ScheduleTimeParam& MotionDetectionEventV2::getScheduleTimeParam()
{
    return m_oScheduleTimeParam;
}

const ScheduleTimeParam& MotionDetectionEventV2::getScheduleTimeParam() const
{
    return m_oScheduleTimeParam;
}

void MotionDetectionEventV2::setScheduleTimeParam(const ScheduleTimeParam& p_oScheduleTimeParam)
{
    m_oScheduleTimeParam = p_oScheduleTimeParam;
}

std::vector<AlarmOutAction>& MotionDetectionEventV2::getAlarmOutActionList()
{
    return m_vecAlarmOutActionList;
}

const std::vector<AlarmOutAction>& MotionDetectionEventV2::getAlarmOutActionList() const
{
    return m_vecAlarmOutActionList;
}

void MotionDetectionEventV2::setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList)
{
    copyList(p_vecAlarmOutActionList, m_vecAlarmOutActionList);
}

std::vector<AlarmRecordAction>& MotionDetectionEventV2::getAlarmRecordActionList()
{
    return m_vecAlarmRecordActionList;
}

const std::vector<AlarmRecordAction>& MotionDetectionEventV2::getAlarmRecordActionList() const
{
    return m_vecAlarmRecordActionList;
}

void MotionDetectionEventV2::setAlarmRecordActionList(const std::vector<AlarmRecordAction>& p_vecAlarmRecordActionList)
{
    copyList(p_vecAlarmRecordActionList, m_vecAlarmRecordActionList);
}

std::vector<AlarmPTZAction>& MotionDetectionEventV2::getAlarmPTZActionList()
{
    return m_vecAlarmPTZActionList;
}

const std::vector<AlarmPTZAction>& MotionDetectionEventV2::getAlarmPTZActionList() const
{
    return m_vecAlarmPTZActionList;
}

void MotionDetectionEventV2::setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList)
{
    copyList(p_vecAlarmPTZActionList, m_vecAlarmPTZActionList);
}

std::vector<AlarmOverlayAction>& MotionDetectionEventV2::getAlarmOverlayActionList()
{
    return m_vecAlarmOverlayActionList;
}

const std::vector<AlarmOverlayAction>& MotionDetectionEventV2::getAlarmOverlayActionList() const
{
    return m_vecAlarmOverlayActionList;
}

void MotionDetectionEventV2::setAlarmOverlayActionList(const std::vector<AlarmOverlayAction>& p_vecAlarmOverlayActionList)
{
    copyList(p_vecAlarmOverlayActionList, m_vecAlarmOverlayActionList);
}
