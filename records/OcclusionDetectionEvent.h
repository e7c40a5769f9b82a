#ifndef RECORDS_OCCLUSIONDETECTIONEVENT_H
#define RECORDS_OCCLUSIONDETECTIONEVENT_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmPTZAction.h"
#include "records/BoundedText.h"
#include "records/OcclusionDetectionParam.h"
#include "records/ScheduleTimeParam.h"

// The occlusion event of one camera with its settings, schedule and
// actions. Written as an "OcclusionDetectionEvent" element.
class OcclusionDetectionEvent
{
public:
    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    bool getOcclusionDetectionEnableFlag() const;
    void setOcclusionDetectionEnableFlag(bool p_bOcclusionDetectionEnableFlag);

    OcclusionDetectionParam& getOcclusionDetectionParam();
    const OcclusionDetectionParam& getOcclusionDetectionParam() const;
    void setOcclusionDetectionParam(const OcclusionDetectionParam& p_oOcclusionDetectionParam);

    ScheduleTimeParam& getScheduleTimeParam();
    const ScheduleTimeParam& getScheduleTimeParam() const;
    void setScheduleTimeParam(const ScheduleTimeParam& p_oScheduleTimeParam);

    std::vector<AlarmOutAction>& getAlarmOutActionList();
    const std::vector<AlarmOutAction>& getAlarmOutActionList() const;
    void setAlarmOutActionList(const std::vector<AlarmOutAction>& p_vecAlarmOutActionList);

    std::vector<AlarmPTZAction>& getAlarmPTZActionList();
    const std::vector<AlarmPTZAction>& getAlarmPTZActionList() const;
    void setAlarmPTZActionList(const std::vector<AlarmPTZAction>& p_vecAlarmPTZActionList);

private:
    BoundedText<33> m_szDeviceId;
    int m_nCameraId = 0;
    bool m_bOcclusionDetectionEnableFlag = false;
    OcclusionDetectionParam m_oOcclusionDetectionParam;
    ScheduleTimeParam m_oScheduleTimeParam;
    std::vector<AlarmOutAction> m_vecAlarmOutActionList;
    std::vector<AlarmPTZAction> m_vecAlarmPTZActionList;
};

#endif
