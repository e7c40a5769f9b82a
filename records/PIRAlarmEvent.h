#ifndef RECORDS_PIRALARMEVENT_H
#define RECORDS_PIRALARMEVENT_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmRecordAction.h"
#include "records/BoundedText.h"
#include "records/ScheduleTimeParam.h"

// The event of the passive-infrared sensor with its schedule and actions.
// Written as a "PIRAlarmEvent" element.
class PIRAlarmEvent
{
public:
    static const int DEFAULT_ALARM_INTERVAL = 10;

    int getEventId() const;
    void setEventId(int p_nEventId);

    int getPolicyId() const;
    void setPolicyId(int p_nPolicyId);

    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    bool getPIRAlarmEnableFlag() const;
    void setPIRAlarmEnableFlag(bool p_bPIRAlarmEnableFlag);

    // An interval of 0 is stored as the default interval.
    int getAlarmInterval() const;
    void setAlarmInterval(int p_nAlarmInterval);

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
    bool m_bPIRAlarmEnableFlag = false;
    int m_nAlarmInterval = DEFAULT_ALARM_INTERVAL;
    ScheduleTimeParam m_oScheduleTimeParam;
    std::vector<AlarmOutAction> m_vecAlarmOutActionList;
    std::vector<AlarmRecordAction> m_vecAlarmRecordActionList;
    std::vector<AlarmPTZAction> m_vecAlarmPTZActionList;
    std::vector<AlarmOverlayAction> m_vecAlarmOverlayActionList;
};

#endif
