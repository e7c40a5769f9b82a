#include "oldconfig/RecordPolicyConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/RecordPolicyInfo.xml";

const std::string kPolicyValues =
    "CameraId=\"1\" SaveDays=\"30\" AudioOpen=\"yes\" CycleWriteFlag=\"TRUE\" IsRedundancy=\"false\" "
    "DiskGroupId=\"2\" StreamId=\"3\"";
const std::string kAlarm =
    "<Configure name=\"AlarmRecordPolicy\" AlarmDelayRecordTime=\"20\" AlarmPreRecordTime=\"5\" "
    "IsAlarmRecordFileLocked=\"true\" IsAlarmRecordOpened=\"true\">"
    "<Configure name=\"AlarmEvent\"><ConfigItem AlarmType=\"1\" MajorAlarmType=\"2\" AlarmId=\"3\"/>"
    "<ConfigItem AlarmType=\"4\" MajorAlarmType=\"5\" AlarmId=\"6\"/></Configure>"
    "<Configure name=\"AlarmEvent\"/>"
    "</Configure>";
const std::string kSchedule =
    "<Configure name=\"ScheduleRecordPolicy\" IsScheduleRecordOpened=\"true\" ScheduleRecordType=\"2\">"
    "<Configure name=\"ScheduleTimeParam\">"
    "<Configure name=\"ScheduleWeek\" WeekDay=\"6\">"
    "<Configure name=\"ScheduleTime\"><ConfigItem StartTime=\"100\"/></Configure>"
    "<Configure name=\"ScheduleTime\"><ConfigItem StartTime=\"1\" EndTime=\"2\"/><ConfigItem EndTime=\"9\"/>"
    "</Configure></Configure>"
    "<Configure name=\"ScheduleWeek\"/>"
    "</Configure></Configure>";
const std::string kManual =
    "<Configure name=\"ManualRecordPolicy\" ManualRecordDuration=\"600\" IsManualRecordFileLocked=\"true\"/>";

std::string policy(const std::string& deviceId, const std::string& values, const std::string& parts)
{
    return "<Configure name=\"RecordPolicy\" DeviceId=\"" + deviceId + "\" " + values + ">" + parts + "</Configure>";
}

TEST(RecordPolicyConfig, ReadsPoliciesWithTheirThreeParts)
{
    OldXmlDir dir;
    dir.write(kPath, oldXml("RecordPolicyList", policy("dev", kPolicyValues, kAlarm + kSchedule + kManual) +
                                                    policy(std::string(40, 'x'), kPolicyValues, kAlarm + kSchedule)));
    RecordPolicyConfig reader(1, kPath);
    std::vector<RecordPolicy> list;
    ASSERT_TRUE(reader.getRecordPolicyList(list));
    ASSERT_EQ(list.size(), 2u);

    const RecordPolicy& first = list[0];
    EXPECT_STREQ(first.getDeviceId(), "dev");
    EXPECT_EQ(first.getCameraId(), 1);
    EXPECT_EQ(first.getSaveDays(), 30);
    EXPECT_FALSE(first.getAudioOpenFlag());  // "yes" is present and false
    EXPECT_TRUE(first.getCycleWriteFlag());
    EXPECT_FALSE(first.getIsRedundancy());
    EXPECT_EQ(first.getDiskGroupId(), 2);
    EXPECT_EQ(first.getStreamId(), 3);

    const AlarmRecordPolicy& alarm = first.getAlarmRecordPolicy();
    EXPECT_EQ(alarm.getAlarmPreRecordTime(), 5);
    EXPECT_EQ(alarm.getAlarmDelayRecordTime(), 20);
    EXPECT_TRUE(alarm.getAlarmFileLockFlag());
    EXPECT_TRUE(alarm.getAlarmFileOpenFlag());
    ASSERT_EQ(alarm.getAlarmEventList().size(), 2u);
    EXPECT_EQ(alarm.getAlarmEventList()[0].getAlarmType(), 4);  // the last item stands
    EXPECT_EQ(alarm.getAlarmEventList()[0].getMajorAlarmType(), 5);
    EXPECT_EQ(alarm.getAlarmEventList()[0].getAlarmId(), 6);
    EXPECT_EQ(alarm.getAlarmEventList()[1].getAlarmId(), 0);

    const ScheduleRecordPolicy& schedule = first.getScheduleRecordPolicy();
    EXPECT_TRUE(schedule.getScheduleRecordOpenFlag());
    EXPECT_EQ(schedule.getScheduleRecordType(), 2);
    const std::vector<ScheduleWeek>& weeks = schedule.getScheduleRecordTimeParam().getScheduleWeekList();
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(weeks[0].getWeekDay(), 6);
    ASSERT_EQ(weeks[0].getScheduleTimeList().size(), 2u);
    EXPECT_EQ(weeks[0].getScheduleTimeList()[0].getStartTime(), 100);
    EXPECT_EQ(weeks[0].getScheduleTimeList()[0].getEndTime(), 0);
    EXPECT_EQ(weeks[0].getScheduleTimeList()[1].getStartTime(), 1);
    EXPECT_EQ(weeks[0].getScheduleTimeList()[1].getEndTime(), 9);
    EXPECT_EQ(weeks[1].getWeekDay(), 0);
    EXPECT_TRUE(schedule.getScheduleRecordTimeParam().getScheduleTimeSegmentList().empty());

    EXPECT_EQ(first.getManualRecordPolicy().getManualRecordDuration(), 600);
    EXPECT_TRUE(first.getManualRecordPolicy().getIsManualRecordFileLocked());

    // Too long a device id stays empty; a missing manual part keeps its default.
    EXPECT_STREQ(list[1].getDeviceId(), "");
    EXPECT_EQ(list[1].getManualRecordPolicy().getManualRecordDuration(), 0);
}

TEST(RecordPolicyConfig, RequiredValuesAndPartsStopTheCall)
{
    OldXmlDir dir;
    const std::string good = policy("a", kPolicyValues, kAlarm + kSchedule);
    const std::string noStreamValues =
        "CameraId=\"1\" SaveDays=\"30\" AudioOpen=\"true\" CycleWriteFlag=\"true\" IsRedundancy=\"true\" "
        "DiskGroupId=\"2\"";
    struct Case {
        const char* name;
        std::string second;
    } cases[] = {
        {"no StreamId", policy("b", noStreamValues, kAlarm + kSchedule)},
        {"attribute in another case", policy("b", noStreamValues + " streamid=\"1\"", kAlarm + kSchedule)},
        {"no alarm part", policy("b", kPolicyValues, kSchedule)},
        {"no schedule part", policy("b", kPolicyValues, kAlarm)},
        {"alarm event item without AlarmId",
         policy("b", kPolicyValues,
                "<Configure name=\"AlarmRecordPolicy\" IsAlarmRecordFileLocked=\"true\" IsAlarmRecordOpened=\"true\">"
                "<Configure name=\"AlarmEvent\"><ConfigItem AlarmType=\"1\" MajorAlarmType=\"2\"/></Configure>"
                "</Configure>" + kSchedule)},
        {"schedule without its type",
         policy("b", kPolicyValues, kAlarm + "<Configure name=\"ScheduleRecordPolicy\" "
                                             "IsScheduleRecordOpened=\"true\"/>")},
    };
    for (const Case& c : cases) {
        const std::string text = oldXml("RecordPolicyList", good + c.second);
        dir.write(kPath, text);
        RecordPolicyConfig reader(1, kPath);
        std::vector<RecordPolicy> list;
        EXPECT_FALSE(reader.getRecordPolicyList(list)) << c.name;
        ASSERT_EQ(list.size(), 1u) << c.name;
        EXPECT_STREQ(list[0].getDeviceId(), "a") << c.name;
        EXPECT_EQ(dir.read(kPath), text) << c.name;
    }
}

TEST(RecordPolicyConfig, OptionalValuesKeepTheirDefaults)
{
    OldXmlDir dir;
    // Only the pre-record time: neither time is stored. A schedule part
    // without "ScheduleTimeParam" gets an empty schedule. A manual part
    // without its lock flag is not stored.
    dir.write(kPath,
              oldXml("RecordPolicyList",
                     policy("a", kPolicyValues,
                            "<Configure name=\"AlarmRecordPolicy\" AlarmPreRecordTime=\"9\" "
                            "IsAlarmRecordFileLocked=\"false\" IsAlarmRecordOpened=\"false\"/>"
                            "<Configure name=\"ScheduleRecordPolicy\" IsScheduleRecordOpened=\"false\" "
                            "ScheduleRecordType=\"1\"/>"
                            "<Configure name=\"ManualRecordPolicy\" ManualRecordDuration=\"5\"/>")));
    RecordPolicyConfig reader(1, kPath);
    std::vector<RecordPolicy> list;
    ASSERT_TRUE(reader.getRecordPolicyList(list));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].getAlarmRecordPolicy().getAlarmPreRecordTime(), 0);
    EXPECT_EQ(list[0].getAlarmRecordPolicy().getAlarmDelayRecordTime(), 30);
    EXPECT_TRUE(list[0].getAlarmRecordPolicy().getAlarmEventList().empty());
    EXPECT_TRUE(list[0].getScheduleRecordPolicy().getScheduleRecordTimeParam().getScheduleWeekList().empty());
    EXPECT_EQ(list[0].getManualRecordPolicy().getManualRecordDuration(), 0);
}

TEST(RecordPolicyConfig, MissingFileIsCreatedButAnUnreadableOneIsLeftAlone)
{
    OldXmlDir dir;
    RecordPolicyConfig reader(1, kPath);
    std::vector<RecordPolicy> list;
    EXPECT_TRUE(reader.getRecordPolicyList(list));
    EXPECT_TRUE(list.empty());
    const std::string created = dir.read(kPath);
    EXPECT_NE(created.find("<Configure name=\"RecordPolicyList\" />"), std::string::npos) << created;

    dir.write(kPath, "<Configure name=\"broken\">");
    EXPECT_TRUE(reader.getRecordPolicyList(list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(dir.read(kPath), "<Configure name=\"broken\">");

    // A read-only open of a good file writes nothing.
    const std::string text = oldXml("RecordPolicyList", policy("a", kPolicyValues, kAlarm + kSchedule));
    dir.write(kPath, text);
    EXPECT_TRUE(reader.getRecordPolicyList(list));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(dir.read(kPath), text);
}

}  // namespace
