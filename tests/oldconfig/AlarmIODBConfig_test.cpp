#include "oldconfig/AlarmIODBConfig.h"
#include "tests/oldconfig/OldDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Schedule and action tables of the old database, with the columns the
// reader knows.
const char kTables[] =
    "create table alarm_input_event (device_id, event_id, alarm_input_id, alarmio_enable_flag);"
    "create table alarm_schedule_time (event_type_id, event_id, weekday, start_time, end_time);"
    "create table alarm_output_action (event_type_id, event_id, alarm_output_id, alarm_out_flag);"
    "create table alarm_record_action (event_type_id, event_id, camera_id, pre_record_time, record_time,"
    " enable_audio);"
    "create table alarm_ptz_action (event_type_id, event_id, device_id, camera_id, com_id, ptz_id,"
    " ptz_operation_cmd);"
    "create table alarm_overlay_action (event_type_id, event_id, camera_id, osd_info, topx, topy, osd_type,"
    " osd_enable_flag);";

class AlarmIODBConfigTest : public OldDatabaseTest {
protected:
    void openOn(const std::string& p_strSql)
    {
        ASSERT_EQ(m_oReader.open(makeDatabase(p_strSql).c_str(), 1), 0);
    }

    AlarmIODBConfig m_oReader;
};

TEST_F(AlarmIODBConfigTest, SampleEventsWithScheduleAndActions)
{
    ASSERT_EQ(m_oReader.open(makeSampleDatabase().c_str(), 1), 0);
    std::vector<AlarmIOEvent> vecEvents;
    ASSERT_EQ(m_oReader.getAlarmIOEventList(kDevice, vecEvents), 0);
    ASSERT_EQ(vecEvents.size(), 2u);

    const AlarmIOEvent& oFirst = vecEvents[0];
    EXPECT_EQ(oFirst.getEventId(), 1);
    EXPECT_STREQ(oFirst.getDeviceId(), kDevice);
    EXPECT_TRUE(oFirst.getAlarmIOEnableFlag());
    EXPECT_EQ(oFirst.getScheduleTimeParam().getScheduleWeekList().size(), 5u);
    ASSERT_EQ(oFirst.getAlarmOutActionList().size(), 1u);
    EXPECT_EQ(oFirst.getAlarmOutActionList()[0].getEventTypeId(), 1);
    ASSERT_EQ(oFirst.getAlarmPTZActionList().size(), 1u);
    EXPECT_EQ(oFirst.getAlarmPTZActionList()[0].getPtzOperationCmdLen(), 9);
    EXPECT_STREQ(oFirst.getAlarmPTZActionList()[0].getPtzOperationCmd(), "preset:01");
    ASSERT_EQ(oFirst.getAlarmOverlayActionList().size(), 1u);
    EXPECT_STREQ(oFirst.getAlarmOverlayActionList()[0].getOSDInfo().getInfo(), "DOOR OPEN");
    EXPECT_EQ(oFirst.getAlarmOverlayActionList()[0].getOSDInfo().getTopY(), 48);

    // Event 2: a schedule row without a weekday does not end the schedule.
    const AlarmIOEvent& oSecond = vecEvents[1];
    EXPECT_FALSE(oSecond.getAlarmIOEnableFlag());
    const std::vector<ScheduleWeek>& vecWeeks = oSecond.getScheduleTimeParam().getScheduleWeekList();
    ASSERT_EQ(vecWeeks.size(), 2u);
    EXPECT_EQ(vecWeeks[0].getWeekDay(), 0);
    EXPECT_EQ(vecWeeks[0].getScheduleTimeList().size(), 2u);
    EXPECT_EQ(vecWeeks[1].getWeekDay(), 6);
    EXPECT_TRUE(oSecond.getAlarmOutActionList().empty());
    ASSERT_EQ(oSecond.getAlarmRecordActionList().size(), 1u);
    EXPECT_TRUE(oSecond.getAlarmRecordActionList()[0].getIsEnableRecordAudio());
}

TEST_F(AlarmIODBConfigTest, DeviceWithoutEventsAndNullDeviceId)
{
    openOn(std::string(kTables) + "insert into alarm_input_event values ('other', 1, 1, 1);");
    std::vector<AlarmIOEvent> vecEvents(1);
    EXPECT_EQ(m_oReader.getAlarmIOEventList("d", vecEvents), -311);
    EXPECT_EQ(m_oReader.getAlarmIOEventList(nullptr, vecEvents), -310);
    EXPECT_EQ(vecEvents.size(), 1u);
    // A quote in the device id is part of the compared text.
    EXPECT_EQ(m_oReader.getAlarmIOEventList("other' or '1'='1", vecEvents), -311);
    EXPECT_EQ(vecEvents.size(), 1u);
}

TEST_F(AlarmIODBConfigTest, WeekdaysInGroupOrderAndRowsInRowOrder)
{
    openOn(std::string(kTables) +
           "insert into alarm_input_event values ('d''1', 7, 3, '2');"
           "insert into alarm_schedule_time values (1, 7, 3, 100, 200);"
           "insert into alarm_schedule_time values (1, 7, 1, 10, 20);"
           "insert into alarm_schedule_time values (1, 7, 'mon', 5, 6);"
           "insert into alarm_schedule_time values (1, 7, 1, 30, 40);"
           "insert into alarm_schedule_time values (2, 7, 5, 0, 1);"
           "insert into alarm_ptz_action values (1, 7, '" + std::string(33, 'p') + "', 1, 2, 3, 'ABCDEFGHIJKLMN');"
           "insert into alarm_ptz_action values (1, 7, 'dev', 1, 2, 3, NULL);"
           "insert into alarm_overlay_action values (1, 7, 2, NULL, 1, 2, 3, 0);");
    std::vector<AlarmIOEvent> vecEvents;
    ASSERT_EQ(m_oReader.getAlarmIOEventList("d'1", vecEvents), 0);
    ASSERT_EQ(vecEvents.size(), 1u);
    const AlarmIOEvent& oEvent = vecEvents[0];
    EXPECT_STREQ(oEvent.getDeviceId(), "d'1");
    EXPECT_TRUE(oEvent.getAlarmIOEnableFlag());
    EXPECT_EQ(oEvent.getAlarmInId(), 3);

    const std::vector<ScheduleWeek>& vecWeeks = oEvent.getScheduleTimeParam().getScheduleWeekList();
    ASSERT_EQ(vecWeeks.size(), 2u);
    EXPECT_EQ(vecWeeks[0].getWeekDay(), 1);
    ASSERT_EQ(vecWeeks[0].getScheduleTimeList().size(), 2u);
    EXPECT_EQ(vecWeeks[0].getScheduleTimeList()[0].getStartTime(), 10);
    EXPECT_EQ(vecWeeks[0].getScheduleTimeList()[1].getEndTime(), 40);
    EXPECT_EQ(vecWeeks[1].getWeekDay(), 3);
    EXPECT_EQ(vecWeeks[1].getScheduleTimeList().size(), 1u);

    ASSERT_EQ(oEvent.getAlarmPTZActionList().size(), 2u);
    const AlarmPTZAction& oPTZ = oEvent.getAlarmPTZActionList()[0];
    EXPECT_STREQ(oPTZ.getDeviceId(), "");
    EXPECT_EQ(oPTZ.getPtzId(), 3);
    EXPECT_EQ(oPTZ.getPtzOperationCmdLen(), 10);
    EXPECT_STREQ(oPTZ.getPtzOperationCmd(), "ABCDEFGHIJ");
    EXPECT_EQ(oPTZ.getEventTypeId(), 1);
    EXPECT_EQ(oEvent.getAlarmPTZActionList()[1].getPtzOperationCmdLen(), 0);
    ASSERT_EQ(oEvent.getAlarmOverlayActionList().size(), 1u);
    EXPECT_EQ(oEvent.getAlarmOverlayActionList()[0].getOSDInfo().getOSDType(), 3);
    EXPECT_STREQ(oEvent.getAlarmOverlayActionList()[0].getOSDInfo().getInfo(), "");
    EXPECT_EQ(oEvent.getAlarmOverlayActionList()[0].getEventTypeId(), 1);
}

// Weekdays by the integer rule: a REAL of integral value is that weekday
// (SQLite finds its rows by the integer too); a non-integral value, text and
// NULL are no weekday and leave their rows out. Later weekdays are read.
TEST_F(AlarmIODBConfigTest, WeekdaysOfIntegralRealValue)
{
    struct Case {
        const char* what;
        const char* weekday;
        std::vector<int> weekdays;
    } cases[] = {
        {"integer", "1", {1, 5}},
        {"REAL 1.0", "1.0", {1, 5}},
        {"REAL 3.0 written 3e0", "3e0", {3, 5}},
        {"REAL -0.0", "-0.0", {0, 5}},
        {"REAL 1.5", "1.5", {5}},
        {"REAL beyond the 32-bit range", "1e12", {5}},
        {"text", "'1'", {5}},
        {"text of a number with a point", "'1.0'", {5}},
        {"NULL", "NULL", {5}},
    };
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AlarmIODBConfig oReader;
        const std::string strName = "weekday" + std::to_string(nCase++) + ".db";
        ASSERT_EQ(oReader.open(makeDatabase(std::string(kTables) +
                                            "insert into alarm_input_event values ('d', 7, 3, 1);"
                                            "insert into alarm_schedule_time values (1, 7, " +
                                            c.weekday +
                                            ", 10, 20);"
                                            "insert into alarm_schedule_time values (1, 7, 5, 30, 40);",
                                        strName)
                                   .c_str(),
                               1),
                  0);
        std::vector<AlarmIOEvent> vecEvents;
        ASSERT_EQ(oReader.getAlarmIOEventList("d", vecEvents), 0);
        ASSERT_EQ(vecEvents.size(), 1u);
        const std::vector<ScheduleWeek>& vecWeeks = vecEvents[0].getScheduleTimeParam().getScheduleWeekList();
        std::vector<int> weekdays;
        for (const ScheduleWeek& oWeek : vecWeeks) {
            weekdays.push_back(oWeek.getWeekDay());
            ASSERT_EQ(oWeek.getScheduleTimeList().size(), 1u);
            EXPECT_EQ(oWeek.getScheduleTimeList()[0].getStartTime(), oWeek.getWeekDay() == 5 ? 30 : 10);
        }
        EXPECT_EQ(weekdays, c.weekdays);
    }
}

TEST_F(AlarmIODBConfigTest, EveryActionColumnReachesItsOwnField)
{
    // Distinct values, so that a column read into a look-alike field shows.
    openOn(std::string(kTables) +
           "insert into alarm_input_event values ('d', 7, 3, 1);"
           "insert into alarm_output_action values (1, 7, 21, 22);"
           "insert into alarm_record_action values (1, 7, 31, 32, 33, 1);"
           "insert into alarm_ptz_action values (1, 7, 'ptz-dev', 41, 42, 43, 'go');"
           "insert into alarm_overlay_action values (1, 7, 51, 'text', 52, 53, 54, 1);");
    std::vector<AlarmIOEvent> vecEvents;
    ASSERT_EQ(m_oReader.getAlarmIOEventList("d", vecEvents), 0);
    ASSERT_EQ(vecEvents.size(), 1u);
    const AlarmIOEvent& oEvent = vecEvents[0];

    ASSERT_EQ(oEvent.getAlarmOutActionList().size(), 1u);
    EXPECT_EQ(oEvent.getAlarmOutActionList()[0].getAlarmOutId(), 21);
    EXPECT_EQ(oEvent.getAlarmOutActionList()[0].getAlarmOutFlag(), 22);

    ASSERT_EQ(oEvent.getAlarmRecordActionList().size(), 1u);
    const AlarmRecordAction& oRecord = oEvent.getAlarmRecordActionList()[0];
    EXPECT_EQ(oRecord.getCameraId(), 31);
    EXPECT_EQ(oRecord.getPreRecordTime(), 32);
    EXPECT_EQ(oRecord.getRecordTime(), 33);
    EXPECT_TRUE(oRecord.getIsEnableRecordAudio());
    EXPECT_EQ(oRecord.getEventTypeId(), 1);

    ASSERT_EQ(oEvent.getAlarmPTZActionList().size(), 1u);
    const AlarmPTZAction& oPTZ = oEvent.getAlarmPTZActionList()[0];
    EXPECT_STREQ(oPTZ.getDeviceId(), "ptz-dev");
    EXPECT_EQ(oPTZ.getCameraId(), 41);
    EXPECT_EQ(oPTZ.getComId(), 42);
    EXPECT_EQ(oPTZ.getPtzId(), 43);
    EXPECT_STREQ(oPTZ.getPtzOperationCmd(), "go");

    ASSERT_EQ(oEvent.getAlarmOverlayActionList().size(), 1u);
    const AlarmOverlayAction& oOverlay = oEvent.getAlarmOverlayActionList()[0];
    EXPECT_EQ(oOverlay.getCameraId(), 51);
    EXPECT_STREQ(oOverlay.getOSDInfo().getInfo(), "text");
    EXPECT_EQ(oOverlay.getOSDInfo().getTopX(), 52);
    EXPECT_EQ(oOverlay.getOSDInfo().getTopY(), 53);
    EXPECT_EQ(oOverlay.getOSDInfo().getOSDType(), 54);
    EXPECT_TRUE(oOverlay.getOSDInfo().getOSDEnableFlag());
}

TEST_F(AlarmIODBConfigTest, FailingActionStatementEndsTheReadAtItsEvent)
{
    // The record actions of event 3 cannot be read: the view raises an
    // integer overflow for its rows only.
    std::string strSql = std::string(kTables) +
                         "alter table alarm_record_action rename to record_rows;"
                         "create view alarm_record_action as select event_type_id, event_id, camera_id,"
                         " case when event_id = 3 then abs(-9223372036854775807 - 1) else 0 end as boom"
                         " from record_rows;";
    for (int nEvent = 1; nEvent <= 5; ++nEvent) {
        const std::string strId = std::to_string(nEvent);
        strSql += "insert into alarm_input_event values ('d', " + strId + ", " + strId + ", 1);"
                  "insert into alarm_schedule_time values (1, " + strId + ", 2, 0, 10);"
                  "insert into alarm_output_action values (1, " + strId + ", 1, 1);"
                  "insert into record_rows values (1, " + strId + ", 1, 0, 0, 0);"
                  "insert into alarm_overlay_action values (1, " + strId + ", 1, 'x', 0, 0, 0, 1);";
    }
    openOn(strSql);
    std::vector<AlarmIOEvent> vecEvents;
    EXPECT_EQ(m_oReader.getAlarmIOEventList("d", vecEvents), -309);
    ASSERT_EQ(vecEvents.size(), 5u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(vecEvents[i].getScheduleTimeParam().getScheduleWeekList().size(), 1u);
        EXPECT_EQ(vecEvents[i].getAlarmRecordActionList().size(), 1u);
        EXPECT_EQ(vecEvents[i].getAlarmOverlayActionList().size(), 1u);
    }
    EXPECT_EQ(vecEvents[2].getScheduleTimeParam().getScheduleWeekList().size(), 1u);
    EXPECT_EQ(vecEvents[2].getAlarmOutActionList().size(), 1u);
    EXPECT_TRUE(vecEvents[2].getAlarmRecordActionList().empty());
    EXPECT_TRUE(vecEvents[2].getAlarmOverlayActionList().empty());
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ(vecEvents[i].getEventId(), i + 1);
        EXPECT_TRUE(vecEvents[i].getScheduleTimeParam().getScheduleWeekList().empty());
        EXPECT_TRUE(vecEvents[i].getAlarmOutActionList().empty());
    }
}

// An older schema without one of the schedule or action tables: that part
// holds nothing, and the events keep what the other tables hold. Without the
// event table itself the read is as one without rows.
TEST_F(AlarmIODBConfigTest, MissingTableOfTheSampleSchemaReadsAsEmpty)
{
    struct Case {
        const char* table;
        int result;
        std::size_t events;
        std::size_t weeks;  // of the first event, also for each of the others below
        std::size_t outputs;
        std::size_t records;
        std::size_t ptz;
        std::size_t overlays;
    } cases[] = {
        {"alarm_schedule_time", 0, 2, 0, 1, 1, 1, 1},
        {"alarm_output_action", 0, 2, 5, 0, 1, 1, 1},
        {"alarm_record_action", 0, 2, 5, 1, 0, 1, 1},
        {"alarm_ptz_action", 0, 2, 5, 1, 1, 0, 1},
        {"alarm_overlay_action", 0, 2, 5, 1, 1, 1, 0},
        {"alarm_input_event", -311, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const std::string strPath =
            makeDatabase(readWholeFile(FW_SOURCE_DIR "/examples/olddb/config.sql") + "DROP TABLE " + c.table + ";",
                         std::string(c.table) + ".db");
        AlarmIODBConfig oReader;
        ASSERT_EQ(oReader.open(strPath.c_str(), 1), 0);
        std::vector<AlarmIOEvent> vecEvents;
        EXPECT_EQ(oReader.getAlarmIOEventList(kDevice, vecEvents), c.result);
        ASSERT_EQ(vecEvents.size(), c.events);
        if (c.events == 0) {
            continue;
        }
        const AlarmIOEvent& oFirst = vecEvents[0];
        EXPECT_EQ(oFirst.getScheduleTimeParam().getScheduleWeekList().size(), c.weeks);
        EXPECT_EQ(oFirst.getAlarmOutActionList().size(), c.outputs);
        EXPECT_EQ(oFirst.getAlarmRecordActionList().size(), c.records);
        EXPECT_EQ(oFirst.getAlarmPTZActionList().size(), c.ptz);
        EXPECT_EQ(oFirst.getAlarmOverlayActionList().size(), c.overlays);
        // The second event is read to its end too.
        EXPECT_EQ(vecEvents[1].getAlarmRecordActionList().size(), c.records);
        EXPECT_EQ(vecEvents[1].getScheduleTimeParam().getScheduleWeekList().size(), c.weeks == 0 ? 0u : 2u);
    }
}

}  // namespace
