#ifndef OLDCONFIG_ALARMIODBCONFIG_H
#define OLDCONFIG_ALARMIODBCONFIG_H

#include "oldconfig/OldDBReaderFrame.h"
#include "records/AlarmIOEvent.h"
#include "records/AlarmOutAction.h"
#include "records/AlarmOverlayAction.h"
#include "records/AlarmPTZAction.h"
#include "records/AlarmRecordAction.h"
#include "records/ScheduleTimeParam.h"

#include <vector>

// Reader of the alarm input events of the old configuration database, each
// with its weekly schedule and its four action lists.
class AlarmIODBConfig {
public:
    // Event type of the alarm input events in the schedule and action tables.
    static const int kAlarmInputEventType = 1;

    AlarmIODBConfig();
    virtual ~AlarmIODBConfig();
    AlarmIODBConfig(const AlarmIODBConfig&) = delete;
    AlarmIODBConfig& operator=(const AlarmIODBConfig&) = delete;

    // 0; -4 for a null path; -301 for an empty or too long path, or a database that cannot be opened.
    int open(const char* p_szDBPath, int p_nConvert);
    int close();

    // Appends the device's events, each completed with its schedule and
    // actions. 0; -310 null device id; -311 no event row (list unchanged);
    // -309 a statement failed (the list then holds every event row, complete
    // up to the failing event).
    int getAlarmIOEventList(const char* p_szDeviceId, std::vector<AlarmIOEvent>& p_vecEvents);

private:
    int getAlarmInputEventList(const char* p_szDeviceId, std::vector<AlarmIOEvent>& p_vecEvents);
    // Empties the week list, then one week per weekday group in the order
    // returned; a group that yields no rows is skipped.
    int getScheduleTimeParam(int p_nEventId, int p_nEventTypeId, ScheduleTimeParam& p_oSchedule);
    int getAlarmOutActionList(int p_nEventId, int p_nEventTypeId, std::vector<AlarmOutAction>& p_vecActions);
    int getAlarmRecordActionList(int p_nEventId, int p_nEventTypeId, std::vector<AlarmRecordAction>& p_vecActions);
    int getAlarmPTZActionList(int p_nEventId, int p_nEventTypeId, std::vector<AlarmPTZAction>& p_vecActions);
    int getAlarmOverlayActionList(int p_nEventId, int p_nEventTypeId, std::vector<AlarmOverlayAction>& p_vecActions);

    OldDBReaderFrame m_oFrame;
};

#endif
