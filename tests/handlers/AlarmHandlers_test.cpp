// The alarm device, alarm input event, alarm setting, alarm service and
// broadcast handlers through confextract.

#include "tests/handlers/SecondHandlerNodes.h"

#include <gtest/gtest.h>

using namespace handlerrun;

namespace {

// Fills a small database with rows, runs confextract on single tables, and checks the reported
// result and the nodes written to the alarm, network and camera files. The table texts are joined
// with the INSERT statements of a test and handed to one HandlerRun, whose database must be set up
// before the run. The rows for DV3120A2311000427 are the ones expected in the output, and rows for
// OTHER prove that the device filter works. The alarm setting is the exception: it is read from an
// XML file instead of a table.
const char kAlarmInTable[] =
    "CREATE TABLE alarm_in_device (device_id TEXT, alarmin_id INTEGER, alarmin_name TEXT, valid_level INTEGER);";
// The frequency and the two activation times are REAL columns, so a row can hold fractions and
// negative values. The device test uses this to pin down how they are turned into text.
const char kAlarmOutTable[] =
    "CREATE TABLE alarm_out_device (device_id TEXT, alarmout_id INTEGER, alarmout_name TEXT,"
    " alarm_valid_signal INTEGER, alarm_mode INTEGER, alarmout_frequency REAL, alarm_time INTEGER,"
    " activated_start_time REAL, activated_end_time REAL);";
// Schedules and actions have no link to the device except in the PTZ table; they belong to an
// event through event_type_id and event_id together. A row matching just one of the two must not
// show up under the event.
const char kEventTables[] =
    "CREATE TABLE alarm_input_event (device_id TEXT, event_id INTEGER, alarm_input_id INTEGER,"
    " alarmio_enable_flag INTEGER);"
    "CREATE TABLE alarm_schedule_time (event_type_id INTEGER, event_id INTEGER, weekday INTEGER,"
    " start_time INTEGER, end_time INTEGER);"
    "CREATE TABLE alarm_output_action (event_type_id INTEGER, event_id INTEGER, alarm_output_id INTEGER,"
    " alarm_out_flag INTEGER);"
    "CREATE TABLE alarm_record_action (event_type_id INTEGER, event_id INTEGER, camera_id INTEGER,"
    " pre_record_time INTEGER, record_time INTEGER, enable_audio INTEGER);"
    "CREATE TABLE alarm_ptz_action (event_type_id INTEGER, event_id INTEGER, device_id TEXT, camera_id INTEGER,"
    " com_id INTEGER, ptz_id INTEGER, ptz_operation_cmd TEXT);"
    "CREATE TABLE alarm_overlay_action (event_type_id INTEGER, event_id INTEGER, camera_id INTEGER,"
    " osd_info TEXT, topx INTEGER, topy INTEGER, osd_type INTEGER, osd_enable_flag INTEGER);";
// The ip_proto_ver column decides whether a row counts: the tests expect rows with 2 to be passed
// over, even when such a row is the last or the only one.
const char kServiceTable[] =
    "CREATE TABLE alarm_service_param (device_id TEXT, alarm_center_enable_flag INTEGER, alarm_server_ip TEXT,"
    " alarm_server_port INTEGER, alarm_email_enable_flag INTEGER, alarm_email_address TEXT, ip_proto_ver INTEGER);";

// The input rows have the ids 3, 1, 1 and come out in just that order, so they are neither sorted
// nor merged when an id occurs twice.
TEST(AlarmHandlerTest, AlarmDevicesOfTheDeviceInRowOrder)
{
    HandlerRun run;
    // The name of 33 letters is too long to be kept. It comes out empty rather than cut, and its
    // row still gives an entry with the other values.
    run.database(std::string(kAlarmInTable) + kAlarmOutTable +
                 "INSERT INTO alarm_in_device VALUES ('DV3120A2311000427', 3, 'door', 1);"
                 "INSERT INTO alarm_in_device VALUES ('OTHER', 9, 'other', 0);"
                 "INSERT INTO alarm_in_device VALUES ('DV3120A2311000427', 1, '" + std::string(33, 'n') + "', 0);"
                 "INSERT INTO alarm_in_device VALUES ('DV3120A2311000427', 1, 'again', 1);"
                 "INSERT INTO alarm_out_device VALUES ('DV3120A2311000427', 1, 'siren', 1, 0, 2.5, 30, 7.9, -3.5);");
    EXPECT_EQ(run.run({{"alarm_in_device", "2"}, {"alarm_out_device", "2"}}, secondEntries()),
              handled(kDatabase, "alarm_in_device", 0) + handled(kDatabase, "alarm_out_device", 0) + kFinish);
    EXPECT_EQ(run.node(kAlarmFile, "AlarmInDeviceList"),
              "<AlarmInDeviceList>\n"
              "\t<AlarmInDevice AlarmInId=\"3\" AlarmInName=\"door\" AlarmInValidLevel=\"1\" />\n"
              "\t<AlarmInDevice AlarmInId=\"1\" AlarmInName=\"\" AlarmInValidLevel=\"0\" />\n"
              "\t<AlarmInDevice AlarmInId=\"1\" AlarmInName=\"again\" AlarmInValidLevel=\"1\" />\n"
              "</AlarmInDeviceList>\n");
    // The times lose their fraction and are written as unsigned 64-bit numbers: 7.9 gives 7, while
    // -3.5 becomes -3 and then 2^64 - 3 = 18446744073709551613. The frequency keeps its fraction,
    // with six decimals.
    EXPECT_EQ(run.node(kAlarmFile, "AlarmOutDeviceList"),
              "<AlarmOutDeviceList>\n"
              "\t<AlarmOutDevice AlarmOutId=\"1\" AlarmOutName=\"siren\" AlarmValidSignal=\"1\" AlarmMode=\"0\""
              " AlarmOutFrequency=\"2.500000\" AlarmTime=\"30\" ActivatedStartTime=\"7\""
              " ActivatedEndTime=\"18446744073709551613\" />\n"
              "</AlarmOutDeviceList>\n");
}

// In each case one thing is wrong with the data or the node table. The result code tells the two
// apart: -1 when there is no usable row, -2 when the row is there but the node has no entry to be
// written under.
TEST(AlarmHandlerTest, FailuresLeaveTheNodeOut)
{
    // The entries are part of the case because one of them needs a node table without
    // AlarmInDevice. The SQL is a std::string since some cases join a table text with their INSERT
    // statements.
    struct Case {
        const char* label;
        std::string sql;
        const char* item;
        std::vector<harness::NodeEntry> entries;
        int result;
    };
    const Case cases[] = {
        {"no row of the device", std::string(kAlarmInTable) + "INSERT INTO alarm_in_device VALUES ('OTHER', 1, 'x', 1);",
         "alarm_in_device", secondEntries(), -1},
        {"no table", "CREATE TABLE unrelated (a);", "alarm_out_device", secondEntries(), -1},
        {"no node table entry",
         std::string(kAlarmInTable) + "INSERT INTO alarm_in_device VALUES ('DV3120A2311000427', 1, 'x', 1);",
         "alarm_in_device", secondEntriesWithout("AlarmInDevice"), -2},
        {"service only for IP version 2",
         std::string(kServiceTable) +
             "INSERT INTO alarm_service_param VALUES ('DV3120A2311000427', 1, '10.0.0.1', 9000, 0, 'a@b', 2);",
         "alarm_service_param", secondEntries(), -1},
        {"broadcast of another device",
         "CREATE TABLE broadcast_param (device_id, broadcast_enable_flag, broadcast_port, broadcast_interval);"
         "INSERT INTO broadcast_param VALUES ('OTHER', 1, 1, 1);",
         "broadcast_param", secondEntries(), -1},
    };
    // A new HandlerRun for each case keeps the tables and output files of one case out of the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandlerRun run;
        run.database(c.sql);
        EXPECT_EQ(run.run({{c.item, "2"}}, c.entries), handled(kDatabase, c.item, c.result) + kFinish);
        // All four alarm nodes are checked in every case, not just the one of the item under test,
        // so a handler that writes under a wrong name is noticed too.
        for (const char* node : {"AlarmInDeviceList", "AlarmOutDeviceList", "AlarmServiceParam", "AlarmIOEventList"}) {
            EXPECT_EQ(run.node(kAlarmFile, node), "") << node;
        }
        // The broadcast node belongs to the network file, so the loop over the alarm file's nodes
        // would not see it.
        EXPECT_EQ(run.node(kNetworkFile, "BroadcastParam"), "");
    }
}

// Event 7 has rows in all the tables, event 9 has none besides its own, and event 8 belongs to
// another device and must be missing from the list.
TEST(AlarmHandlerTest, AlarmInputEventWithScheduleAndActions)
{
    HandlerRun run;
    // Two rows share event id 7 but have another event type: the schedule of type 2 on weekday 5
    // and the output action of type 3. Neither may appear. The weekday 3 row is inserted before
    // those of weekday 1 so that the order of the output can be told from the order of the rows.
    run.database(std::string(kEventTables) +
                 "INSERT INTO alarm_input_event VALUES ('DV3120A2311000427', 7, 2, 1);"
                 "INSERT INTO alarm_input_event VALUES ('OTHER', 8, 1, 1);"
                 "INSERT INTO alarm_input_event VALUES ('DV3120A2311000427', 9, 1, 0);"
                 "INSERT INTO alarm_schedule_time VALUES (1, 7, 3, 100, 200);"
                 "INSERT INTO alarm_schedule_time VALUES (1, 7, 1, 0, 50);"
                 "INSERT INTO alarm_schedule_time VALUES (1, 7, 1, 60, 86399);"
                 "INSERT INTO alarm_schedule_time VALUES (2, 7, 5, 1, 2);"
                 "INSERT INTO alarm_output_action VALUES (1, 7, 1, 1);"
                 "INSERT INTO alarm_output_action VALUES (3, 7, 2, 1);"
                 "INSERT INTO alarm_record_action VALUES (1, 7, 1, 5, 30, 1);"
                 "INSERT INTO alarm_ptz_action VALUES (1, 7, 'DV3120A2311000427', 1, 2, 3, 'GOTO-PRESET-12');"
                 "INSERT INTO alarm_overlay_action VALUES (1, 7, 1, 'ALARM', 10, 20, 2, 1);");
    EXPECT_EQ(run.run({{"alarm_input_event", "2"}}, secondEntries()),
              handled(kDatabase, "alarm_input_event", 0) + kFinish);
    // Weekdays come out in ascending order, with both weekday 1 rows in one ScheduleWeek. The PTZ
    // command is plain text in the table, and its 14 characters are cut to the 10 of "GOTO-PRESE".
    // DeviceId is empty except on the event and the PTZ action. Event 9 still gets all its lists,
    // empty.
    EXPECT_EQ(run.node(kAlarmFile, "AlarmIOEventList"),
              "<AlarmIOEventList>\n"
              "\t<AlarmIOEvent AlarmInId=\"2\" AlarmIOEnableFlag=\"true\" DeviceId=\"DV3120A2311000427\" EventId=\"7\""
              " PolicyId=\"0\">\n"
              "\t\t<AlarmOutActionList>\n"
              "\t\t\t<AlarmOutAction DeviceId=\"\" AlarmOutId=\"1\" AlarmOutFlag=\"1\" EventTypeId=\"1\" />\n"
              "\t\t</AlarmOutActionList>\n"
              "\t\t<AlarmRecordActionList>\n"
              "\t\t\t<AlarmRecordAction CameraId=\"1\" DeviceId=\"\" IsEnableRecordAudio=\"true\" EventTypeId=\"1\""
              " PreRecordTime=\"5\" RecordTime=\"30\" />\n"
              "\t\t</AlarmRecordActionList>\n"
              "\t\t<AlarmPTZActionList>\n"
              "\t\t\t<AlarmPTZAction CameraId=\"1\" ComId=\"2\" DeviceId=\"DV3120A2311000427\" EventTypeId=\"1\""
              " PtzId=\"3\" PtzOperationCmd=\"GOTO-PRESE\" PtzOperationCmdLen=\"10\" Reserve=\"0\" />\n"
              "\t\t</AlarmPTZActionList>\n"
              "\t\t<AlarmOverlayActionList>\n"
              "\t\t\t<AlarmOverlayAction CameraId=\"1\" DeviceId=\"\" EventTypeId=\"1\">\n"
              "\t\t\t\t<OSDInfo Info=\"ALARM\" OSDEnableFlag=\"true\" OSDType=\"2\" TopX=\"10\" TopY=\"20\" />\n"
              "\t\t\t</AlarmOverlayAction>\n"
              "\t\t</AlarmOverlayActionList>\n"
              "\t\t<ScheduleTimeParam CameraId=\"0\" DeviceId=\"\">\n"
              "\t\t\t<ScheduleTimeSegmentList />\n"
              "\t\t\t<ScheduleWeekList>\n"
              "\t\t\t\t<ScheduleWeek WeekDay=\"1\">\n"
              "\t\t\t\t\t<ScheduleTimeList>\n"
              "\t\t\t\t\t\t<ScheduleTime StartTime=\"0\" EndTime=\"50\" />\n"
              "\t\t\t\t\t\t<ScheduleTime StartTime=\"60\" EndTime=\"86399\" />\n"
              "\t\t\t\t\t</ScheduleTimeList>\n"
              "\t\t\t\t</ScheduleWeek>\n"
              "\t\t\t\t<ScheduleWeek WeekDay=\"3\">\n"
              "\t\t\t\t\t<ScheduleTimeList>\n"
              "\t\t\t\t\t\t<ScheduleTime StartTime=\"100\" EndTime=\"200\" />\n"
              "\t\t\t\t\t</ScheduleTimeList>\n"
              "\t\t\t\t</ScheduleWeek>\n"
              "\t\t\t</ScheduleWeekList>\n"
              "\t\t</ScheduleTimeParam>\n"
              "\t</AlarmIOEvent>\n"
              "\t<AlarmIOEvent AlarmInId=\"1\" AlarmIOEnableFlag=\"false\" DeviceId=\"DV3120A2311000427\" EventId=\"9\""
              " PolicyId=\"0\">\n"
              "\t\t<AlarmOutActionList />\n"
              "\t\t<AlarmRecordActionList />\n"
              "\t\t<AlarmPTZActionList />\n"
              "\t\t<AlarmOverlayActionList />\n"
              "\t\t<ScheduleTimeParam CameraId=\"0\" DeviceId=\"\">\n"
              "\t\t\t<ScheduleTimeSegmentList />\n"
              "\t\t\t<ScheduleWeekList />\n"
              "\t\t</ScheduleTimeParam>\n"
              "\t</AlarmIOEvent>\n"
              "</AlarmIOEventList>\n");
}

// The sample database of an older schema without two tables: the tone arm
// item reports as a table without the device's row, and the alarm input
// events keep what the other tables of their read hold (no schedule).
TEST(AlarmHandlerTest, TablesMissingFromAnOlderSchema)
{
    HandlerRun run;
    // The tables are dropped after the sample has been loaded, so the other tables keep their rows
    // and the missing ones are the only difference from the sample.
    run.database(readWholeFile(FW_SOURCE_DIR "/examples/olddb/config.sql") +
                 "DROP TABLE tone_arm_param; DROP TABLE alarm_schedule_time;");
    // The third item reads a table that is still there; its result 0 shows that the missing tables
    // before it do not stop the run.
    EXPECT_EQ(run.run({{"tone_arm_param", "2"}, {"alarm_input_event", "2"}, {"alarm_in_device", "2"}},
                      secondEntries()),
              handled(kDatabase, "tone_arm_param", -1) + handled(kDatabase, "alarm_input_event", 0) +
                  handled(kDatabase, "alarm_in_device", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "ToneArmParamList"), "");
    const std::string events = run.node(kAlarmFile, "AlarmIOEventList");
    // The space after an element name matters: without it, the search for an action would also be
    // satisfied by the name of its list, which is there even when the list is empty.
    for (const char* part : {"EventId=\"1\"", "EventId=\"2\"", "<AlarmOutAction ", "<AlarmRecordAction ",
                             "<AlarmPTZAction ", "<AlarmOverlayAction ", "<ScheduleWeekList />"}) {
        EXPECT_NE(events.find(part), std::string::npos) << part << "\n" << events;
    }
    // The trailing space again keeps ScheduleWeekList, which is expected to be there, from
    // matching.
    EXPECT_EQ(events.find("<ScheduleWeek "), std::string::npos) << events;
    EXPECT_NE(run.node(kAlarmFile, "AlarmInDeviceList"), "");
}

// A missing interval and a missing element are different cases: without the attribute the node is
// written with the default 10 and the result is 0, while without the AlarmParam element the result
// is -1 and no node is written.
TEST(AlarmHandlerTest, AlarmSettingInterval)
{
    struct Case {
        const char* label;
        std::string body;
        int result;
        const char* node;
    };
    const Case cases[] = {
        {"interval 30", "\t<Configure name=\"AlarmParam\" AlarmInterval=\"30\" />\n", 0,
         "<AlarmParam AlarmInterval=\"30\" />\n"},
        {"no interval", "\t<Configure name=\"AlarmParam\" />\n", 0, "<AlarmParam AlarmInterval=\"10\" />\n"},
        {"no element", "\t<Configure name=\"Other\" AlarmInterval=\"30\" />\n", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandlerRun run;
        run.write(configFile("AlarmSettingConfig.xml"), oldFile("AlarmSettingConfig", c.body));
        EXPECT_EQ(run.run({{"AlarmSettingConfig.xml", "1"}}, secondEntries()),
                  handled(configFile("AlarmSettingConfig.xml"), "AlarmSettingConfig.xml", c.result) + kFinish);
        EXPECT_EQ(run.node(kAlarmFile, "AlarmParam"), c.node);
    }
    // The broken text is written as it is, without oldFile, because the file must end inside an
    // open tag. XML that cannot be parsed gives the same -1 as a missing element.
    HandlerRun run;
    run.write(configFile("AlarmSettingConfig.xml"), "<Configure name=\"AlarmSettingConfig\"><broken");
    EXPECT_EQ(run.run({{"AlarmSettingConfig.xml", "1"}}, secondEntries()),
              handled(configFile("AlarmSettingConfig.xml"), "AlarmSettingConfig.xml", -1) + kFinish);
}

// Several rows for one device end up in one node, in which later rows replace the values of
// earlier ones. This goes value by value, so a value that is refused leaves the one from the row
// before.
TEST(AlarmHandlerTest, AlarmServiceAndBroadcastTakeTheLastRow)
{
    HandlerRun run;
    // The third service row has IP version 2 and would win as the last one if it were not passed
    // over. In the second row, 3 as the enable flag is expected as "true", so nonzero values other
    // than 1 count as set. The ports are above 65535 and keep their low 16 bits: 70000 - 65536 =
    // 4464 and 95539 - 65536 = 30003.
    run.database(std::string(kServiceTable) +
                 "INSERT INTO alarm_service_param VALUES ('DV3120A2311000427', 0, '10.0.0.1', 80, 0, 'a@b', 1);"
                 "INSERT INTO alarm_service_param VALUES ('DV3120A2311000427', 3, '" + std::string(49, '1') +
                 "', 70000, 1, 'alarm@example.com', 1);"
                 "INSERT INTO alarm_service_param VALUES ('DV3120A2311000427', 1, '10.9.9.9', 1, 1, 'x@y', 2);"
                 "CREATE TABLE broadcast_param (device_id TEXT, broadcast_enable_flag INTEGER, broadcast_port INTEGER);"
                 "INSERT INTO broadcast_param VALUES ('DV3120A2311000427', 1, 1000);"
                 "INSERT INTO broadcast_param VALUES ('DV3120A2311000427', 0, 95539);");
    EXPECT_EQ(run.run({{"alarm_service_param", "2"}, {"broadcast_param", "2"}}, secondEntries()),
              handled(kDatabase, "alarm_service_param", 0) + handled(kDatabase, "broadcast_param", 0) + kFinish);
    // The over-long address of the last row is refused: the earlier row's stays.
    EXPECT_EQ(run.node(kAlarmFile, "AlarmServiceParam"),
              "<AlarmServiceParam>\n"
              "\t<AlarmServiceParam AlarmCenterEnableFlag=\"true\" AlarmCenterServerIP=\"10.0.0.1\""
              " AlarmCenterServerPort=\"4464\" AlarmEmailEnableFlag=\"true\" AlarmEmailAddress=\"alarm@example.com\""
              " IPProtoVer=\"1\" />\n"
              "</AlarmServiceParam>\n");
    // No broadcast_interval column: the default 10.
    EXPECT_EQ(run.node(kNetworkFile, "BroadcastParam"),
              "<BroadcastParam>\n"
              "\t<BroadcastParam BroadcastEnableFlag=\"false\" BroadcastPort=\"30003\" BroadcastInterval=\"10\""
              " ReserveValue1=\"0\" ReserveValue2=\"0\" ReserveValue3=\"0\" />\n"
              "</BroadcastParam>\n");
}

}  // namespace
