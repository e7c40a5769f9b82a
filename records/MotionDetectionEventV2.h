#ifndef RECORDS_MOTIONDETECTIONEVENTV2_H
#define RECORDS_MOTIONDETECTIONEVENTV2_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmRecordAction.h"
#include "records/BoundedText.h"
#include "records/MotionDetectionParamV2.h"
#include "records/ScheduleTimeParam.h"

// The motion-detection event of one camera with its settings, schedule and
// actions. Written as a "MotionDetectionEventV2" element.
class MotionDetectionEventV2
{
public:
    int getEventId() const;
    void setEventId(int p_nEventId);

    int getPolicyId() const;
    void setPolicyId(int p_nPolicyId);

    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    bool getMotionDetectionEnableFlag() const;
    void setMotionDetectionEnableFlag(bool p_bMotionDetectionEnableFlag);

    MotionDetectionParamV2& getMotionDetectionParamV2();
    const MotionDetectionParamV2& getMotionDetectionParamV2() const;
    void setMotionDetectionParamV2(const MotionDetectionParamV2& p_oMotionDetectionParamV2);

    ScheduleTimeParam& getScheduleTimeParam();
    const ScheduleTimeParam& getScheduleTimeParam() const;
    void setScheduleTimeParam(const ScheduleTimeParam& p_oScheduleTimeParam);

    std::vector<AlarmOutAction>& getAlarmOutActionList();
    const std::vector<AlarmOutAction>& getAlarmOutActionList() const;
    void setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList);

    std::vector<AlarmRecordAction>& getAlarmRecordActionList();
    const std::vector<AlarmRecordAction>& getAlarmRecordActionList() const;
    void setAlarmRecordActionList(const std::vector<AlarmRecordAction>& p_vecAlarmRecordActionList);

    std::vector<AlarmPTZAction>& getAlarmPTZActionList();
    const std::vector<AlarmPTZAction>& getAlarmPTZActionList() const;
    void setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList);

    std::vector<AlarmOverlayAction>& getAlarmOverlayActionList();
    const std::vector<AlarmOverlayAction>& getAlarmOverlayActionList() const;
    void setAlarmOverlayActionList(const std::vector<AlarmOverlayAction>& p_vecAlarmOverlayActionList);

private:
    int m_nEventId = 0;
    int m_nPolicyId = 0;
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    bool m_bMotionDetectionEnableFlag = false;
    MotionDetectionParamV2 m_oMotionDetectionParamV2;
    ScheduleTimeParam m_oScheduleTimeParam;
    std::vector<AlarmOutAction> m_vecAlarmOutActionList;
    std::vector<AlarmRecordAction> m_vecAlarmRecordActionList;
    std::vector<AlarmPTZAction> m_vecAlarmPTZActionList;
    std::vector<AlarmOverlayAction> m_vecAlarmOverlayActionList;
};

#endif
