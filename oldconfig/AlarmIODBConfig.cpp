#include "oldconfig/AlarmIODBConfig.h"

#include "oldconfig/DBColumn.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const char kOwner[] = "AlarmIODBConfig";

// "select * from <table> a where a.event_type_id = <type> and a.event_id = <id>"
std::string actionStatement(const char* p_szTable, int p_nEventTypeId, int p_nEventId)
{
    return std::string("select * from ") + p_szTable + " a where a.event_type_id = " + std::to_string(p_nEventTypeId) +
           " and a.event_id = " + std::to_string(p_nEventId);
}

// The action rows of one event appended to the list, each with the event
// type passed in. -309 and -311 leave the list untouched.
template <class R>
int appendActions(OldDBReaderFrame& p_oFrame, const DBStatement& p_oStatement, int p_nEventTypeId,
                  std::vector<R>& p_vecActions, const DBColumns<R>& p_vecColumns)
{
    const int nResult = p_oFrame.select(p_oStatement);
    if (nResult != 0) {
        return nResult;
    }
    QueryResult& oResult = p_oFrame.result();
    for (; !oResult.isEOF(); oResult.moveNext()) {
        R oAction;
        applyColumns(oResult, oAction, p_vecColumns);
        oAction.setEventTypeId(p_nEventTypeId);
        p_vecActions.push_back(oAction);
    }
    return 0;
}

// True for a text that is a whole decimal integer (white space before it allowed).
// A weekday by the integer rule: a whole number, or a REAL of integral value
// in the 32-bit range (stored 1.0 arrives as the text 1.0 and is weekday 1,
// as SQLite itself compares 1.0 = 1). NULL, text and non-integral values are
// not weekdays.
bool weekdayOf(const char* p_szText, int& p_nWeekday)
{
    if (p_szText == nullptr) {
        return false;
    }
    char* szEnd = nullptr;
    std::strtol(p_szText, &szEnd, 10);
    if (szEnd != p_szText && *szEnd == '\0') {
        p_nWeekday = DBValueRule::integer(p_szText);
        return true;
    }
    const double dValue = std::strtod(p_szText, &szEnd);
    if (szEnd == p_szText || *szEnd != '\0' || !std::isfinite(dValue) || dValue != std::trunc(dValue) ||
        dValue < static_cast<double>(INT_MIN) || dValue > static_cast<double>(INT_MAX)) {
        return false;
    }
    p_nWeekday = static_cast<int>(dValue);
    return true;
}

// Results that end the compound read: anything but success and "no row".
bool endsRead(int p_nResult)
{
    return p_nResult != 0 && p_nResult != OldDBReaderFrame::kNoRow;
}

}  // namespace

AlarmIODBConfig::AlarmIODBConfig() {}

AlarmIODBConfig::~AlarmIODBConfig()
{
    close();
}

int AlarmIODBConfig::open(const char* p_szDBPath, int p_nConvert)
{
    return m_oFrame.open(p_szDBPath, p_nConvert, OldDBReaderFrame::kNoPath, kOwner);
}

int AlarmIODBConfig::close()
{
    return m_oFrame.close();
}

int AlarmIODBConfig::getAlarmIOEventList(const char* p_szDeviceId, std::vector<AlarmIOEvent>& p_vecEvents)
{
    const std::size_t nFirst = p_vecEvents.size();
    int nResult = getAlarmInputEventList(p_szDeviceId, p_vecEvents);
    if (nResult != 0) {
        return nResult;
    }
    for (std::size_t i = nFirst; i < p_vecEvents.size(); ++i) {
        AlarmIOEvent& oEvent = p_vecEvents[i];
        const int nEventId = oEvent.getEventId();
        ScheduleTimeParam oSchedule;
        nResult = getScheduleTimeParam(nEventId, kAlarmInputEventType, oSchedule);
        if (endsRead(nResult)) {
            return nResult;
        }
        oEvent.setScheduleTimeParam(oSchedule);
        nResult = getAlarmOutActionList(nEventId, kAlarmInputEventType, oEvent.getAlarmOutActionList());
        if (endsRead(nResult)) {
            return nResult;
        }
        nResult = getAlarmRecordActionList(nEventId, kAlarmInputEventType, oEvent.getAlarmRecordActionList());
        if (endsRead(nResult)) {
            return nResult;
        }
        nResult = getAlarmPTZActionList(nEventId, kAlarmInputEventType, oEvent.getAlarmPTZActionList());
        if (endsRead(nResult)) {
            return nResult;
        }
        nResult = getAlarmOverlayActionList(nEventId, kAlarmInputEventType, oEvent.getAlarmOverlayActionList());
        if (endsRead(nResult)) {
            return nResult;
        }
    }
    return 0;
}

int AlarmIODBConfig::getAlarmInputEventList(const char* p_szDeviceId, std::vector<AlarmIOEvent>& p_vecEvents)
{
    using R = AlarmIOEvent;
    static const DBColumns<R> kColumns = {integerColumn("event_id", &R::setEventId),
                                          integerColumn("alarm_input_id", &R::setAlarmInId),
                                          flagColumn("alarmio_enable_flag", &R::setAlarmIOEnableFlag)};
    if (p_szDeviceId == nullptr) {
        return OldDBReaderFrame::kNoDeviceId;
    }
    const int nResult = m_oFrame.select(DBStatement::ofDevice("select * from alarm_input_event a where a.device_id = " +
                                                              OldDBReaderFrame::textLiteral(p_szDeviceId)));
    if (nResult != 0) {
        return nResult;
    }
    QueryResult& oResult = m_oFrame.result();
    for (; !oResult.isEOF(); oResult.moveNext()) {
        AlarmIOEvent oEvent;
        applyColumns(oResult, oEvent, kColumns);
        oEvent.setDeviceId(p_szDeviceId);
        p_vecEvents.push_back(oEvent);
    }
    return 0;
}

int AlarmIODBConfig::getScheduleTimeParam(int p_nEventId, int p_nEventTypeId, ScheduleTimeParam& p_oSchedule)
{
    using R = ScheduleTime;
    static const DBColumns<R> kColumns = {integerColumn("start_time", &R::setStartTime),
                                          integerColumn("end_time", &R::setEndTime)};
    p_oSchedule.getScheduleWeekList().clear();
    const std::string strEvent =
        "event_type_id = " + std::to_string(p_nEventTypeId) + " and event_id = " + std::to_string(p_nEventId);
    int nResult = m_oFrame.select("select weekday from alarm_schedule_time where " + strEvent + " group By weekday");
    if (nResult != 0) {
        return nResult;
    }
    // Every statement replaces the one result table: copy the weekdays first.
    // A group of a NULL or non-numeric weekday has no rows of its own to read
    // by number: it is left out (it must not stand in for weekday 0), and so
    // is a weekday met twice.
    std::vector<int> vecWeekdays;
    QueryResult& oResult = m_oFrame.result();
    for (; !oResult.isEOF(); oResult.moveNext()) {
        int nWeekday = 0;
        if (!weekdayOf(oResult.getFieldValue("weekday"), nWeekday)) {
            continue;
        }
        if (std::find(vecWeekdays.begin(), vecWeekdays.end(), nWeekday) == vecWeekdays.end()) {
            vecWeekdays.push_back(nWeekday);
        }
    }
    for (int nWeekday : vecWeekdays) {
        nResult = m_oFrame.select("select * from alarm_schedule_time where " + strEvent +
                                  " and weekday = " + std::to_string(nWeekday));
        if (nResult == OldDBReaderFrame::kNoRow) {
            // A weekday that finds no rows is left out; the next one is read.
            continue;
        }
        if (nResult != 0) {
            return nResult;
        }
        ScheduleWeek oWeek;
        oWeek.setWeekDay(nWeekday);
        for (; !oResult.isEOF(); oResult.moveNext()) {
            ScheduleTime oTime;
            applyColumns(oResult, oTime, kColumns);
            oWeek.getScheduleTimeList().push_back(oTime);
        }
        p_oSchedule.getScheduleWeekList().push_back(oWeek);
    }
    return 0;
}

int AlarmIODBConfig::getAlarmOutActionList(int p_nEventId, int p_nEventTypeId, std::vector<AlarmOutAction>& p_vecActions)
{
    using R = AlarmOutAction;
    static const DBColumns<R> kColumns = {integerColumn("alarm_output_id", &R::setAlarmOutId),
                                          integerColumn("alarm_out_flag", &R::setAlarmOutFlag)};
    return appendActions(m_oFrame, actionStatement("alarm_output_action", p_nEventTypeId, p_nEventId),
                         p_nEventTypeId, p_vecActions, kColumns);
}

int AlarmIODBConfig::getAlarmRecordActionList(int p_nEventId, int p_nEventTypeId,
                                              std::vector<AlarmRecordAction>& p_vecActions)
{
    using R = AlarmRecordAction;
    static const DBColumns<R> kColumns = {integerColumn("camera_id", &R::setCameraId),
                                          integerColumn("pre_record_time", &R::setPreRecordTime),
                                          integerColumn("record_time", &R::setRecordTime),
                                          flagColumn("enable_audio", &R::setIsEnableRecordAudio)};
    return appendActions(m_oFrame, actionStatement("alarm_record_action", p_nEventTypeId, p_nEventId),
                         p_nEventTypeId, p_vecActions, kColumns);
}

int AlarmIODBConfig::getAlarmPTZActionList(int p_nEventId, int p_nEventTypeId, std::vector<AlarmPTZAction>& p_vecActions)
{
    using R = AlarmPTZAction;
    static const DBColumns<R> kColumns = {
        textColumn("device_id", &R::setDeviceId),
        integerColumn("camera_id", &R::setCameraId),
        integerColumn("com_id", &R::setComId),
        integerColumn("ptz_id", &R::setPtzId),
        // The command is the bytes of the text, at most the first ten.
        {"ptz_operation_cmd",
         [](R& r, const char* v) {
             const std::size_t nLength = std::min<std::size_t>(std::strlen(v), 10);
             r.setPtzOperationCmd(v, static_cast<int>(nLength));
         }}};
    return appendActions(m_oFrame, actionStatement("alarm_ptz_action", p_nEventTypeId, p_nEventId), p_nEventTypeId,
                         p_vecActions, kColumns);
}

int AlarmIODBConfig::getAlarmOverlayActionList(int p_nEventId, int p_nEventTypeId,
                                               std::vector<AlarmOverlayAction>& p_vecActions)
{
    using R = AlarmOverlayAction;
    using O = OSDInfo;
    static const DBColumns<O> kOSDColumns = {textColumn("osd_info", &O::setInfo), integerColumn("topx", &O::setTopX),
                                             integerColumn("topy", &O::setTopY),
                                             integerColumn("osd_type", &O::setOSDType),
                                             flagColumn("osd_enable_flag", &O::setOSDEnableFlag)};
    static const DBColumns<R> kColumns = {integerColumn("camera_id", &R::setCameraId)};
    const int nResult = m_oFrame.select(actionStatement("alarm_overlay_action", p_nEventTypeId, p_nEventId));
    if (nResult != 0) {
        return nResult;
    }
    QueryResult& oResult = m_oFrame.result();
    for (; !oResult.isEOF(); oResult.moveNext()) {
        R oAction;
        applyColumns(oResult, oAction, kColumns);
        OSDInfo oInfo;
        applyColumns(oResult, oInfo, kOSDColumns);
        oAction.setOSDInfo(oInfo);
        oAction.setEventTypeId(p_nEventTypeId);
        p_vecActions.push_back(oAction);
    }
    return 0;
}
