#ifndef RECORDS_ALARMIOEVENT_H
#define RECORDS_ALARMIOEVENT_H

#include <vector>

#include "records/AlarmOutAction.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmRecordAction.h"
#include "records/BoundedText.h"
#include "records/ScheduleTimeParam.h"

// The event of one alarm input, with its schedule and its actions. Written
// as an "AlarmIOEvent" element. The readers append to the action lists in
// place.
class AlarmIOEvent
{
public:
    int getEventId() const;
    void setEventId(int p_nEventId);

    int getPolicyId() const;
    void setPolicyId(int p_nPolicyId);

    int getAlarmInId() const;
    void setAlarmInId(int p_nAlarmInId);

    bool getAlarmIOEnableFlag() const;
    void setAlarmIOEnableFlag(bool p_bAlarmIOEnableFlag);

    const char* getDeviceId() const;
    bool setDeviceId(const char* p_szDeviceId);

    ScheduleTimeParam& getScheduleTimeParam();
    const ScheduleTimeParam& getScheduleTimeParam() const;
    void setScheduleTimeParam(const ScheduleTimeParam& p_oScheduleTimeParam);

    std::vector<AlarmOutAction>& getAlarmOutActionList();
    const std::vector<AlarmOutAction>& getAlarmOutActionList() const;

    std::vector<AlarmRecordAction>& getAlarmRecordActionList();
    const std::vector<AlarmRecordAction>& getAlarmRecordActionList() const;

    std::vector<AlarmPTZAction>& getAlarmPTZActionList();
    const std::vector<AlarmPTZAction>& getAlarmPTZActionList() const;

    std::vector<AlarmOverlayAction>& getAlarmOverlayActionList();
    const std::vector<AlarmOverlayAction>& getAlarmOverlayActionList() const;

private:
    int m_nEventId = 0;
    int m_nPolicyId = 0;
    int m_nAlarmInId = 0;
    bool m_bAlarmIOEnableFlag = false;
    BoundedText<33> m_szDeviceId;
    ScheduleTimeParam m_oScheduleTimeParam;
    std::vector<AlarmOutAction> m_vecAlarmOutActionList;
    std::vector<AlarmRecordAction> m_vecAlarmRecordActionList;
    std::vector<AlarmPTZAction> m_vecAlarmPTZActionList;
    std::vector<AlarmOverlayAction> m_vecAlarmOverlayActionList;
};

#endif
