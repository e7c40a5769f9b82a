#include "oldconfig/SnapshotPolicyConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/SnapshotPolicyInfo.xml";

const std::string kFull =
    "<Configure name=\"SnapshotPolicy\" CameraId=\"2\" SaveDays=\"7\" CycleWriteFlag=\"True\" IsRedundancy=\"1\">"
    "<Configure name=\"AlarmSnapshotPolicy\" PreSnapshotTime=\"3\" DelaySnapshotTime=\"4\" "
    "IsAlarmSnapshotFileLocked=\"true\" IsAlarmSnapshotOpened=\"TRUE\">"
    "<Configure name=\"SnapshotParameter\" Quality=\"5\" interval=\"6\" duration=\"7\" ShootTimes=\"8\">"
    "<Configure name=\"VideoResolution\" VideoHeight=\"576\" VideoWidth=\"704\" VideoResolution=\"D1\" "
    "ResolutionName=\"no\"/></Configure>"
    "<Configure name=\"AlarmEvent\"><ConfigItem AlarmType=\"1\" AlarmId=\"2\"/><ConfigItem AlarmId=\"9\"/>"
    "</Configure>"
    "<Configure name=\"AlarmEvent\"/>"
    "</Configure>"
    "<Configure name=\"ScheduleSnapshotPolicy\" IsScheduleSnapshotOpened=\"yes\" ScheduleSnapshotType=\"3\">"
    "<Configure name=\"SnapshotParameter\" Quality=\"2\"/>"
    "<Configure name=\"ScheduleTimeParam\" DeviceId=\"dev\" CameraId=\"4\">"
    "<Configure name=\"SegmentTimeList\"><ConfigItem StartTime=\"3600.9\" EndTime=\"7200\"/>"
    "<ConfigItem StartTime=\"abc\"/><ConfigItem StartTime=\"-1\" EndTime=\"1e20\"/></Configure>"
    "<Configure name=\"ScheduleWeek\" WeekDay=\"2\"><Configure name=\"ScheduleTime\">"
    "<ConfigItem StartTime=\"1\" EndTime=\"2\"/><ConfigItem StartTime=\"3\"/></Configure></Configure>"
    "</Configure>"
    "<Configure name=\"ScheduleTimeParam\" DeviceId=\"ignored\"/>"
    "</Configure>"
    "<Configure name=\"UploadPolicy\"><ConfigItem UploadEnableFlag=\"true\" UploadServerIP=\"" +
    std::string(48, '1') +
    "\" UploadServerPort=\"70000\" IPProtoVer=\"2\"/><ConfigItem UploadServerPort=\"1\"/></Configure>"
    "</Configure>";

TEST(SnapshotPolicyConfig, ReadsPoliciesWithTheirParts)
{
    OldXmlDir dir;
    dir.write(kPath, oldXml("SnapshotPolicyInfo", kFull + "<Configure name=\"SnapshotPolicy\" CameraId=\"5\"/>"));
    SnapshotPolicyConfig reader(1, kPath);
    std::vector<SnapshotPolicy> list(1);
    ASSERT_TRUE(reader.getSnapshotPolicyList(list));
    ASSERT_EQ(list.size(), 3u);

    const SnapshotPolicy& policy = list[1];
    EXPECT_EQ(policy.getCameraId(), 2);
    EXPECT_EQ(policy.getSaveDays(), 7);
    EXPECT_TRUE(policy.getCycleWriteFlag());
    EXPECT_FALSE(policy.getIsRedundancy());
    EXPECT_STREQ(policy.getDeviceId(), "");

    const AlarmSnapshotPolicy& alarm = policy.getAlarmSnapshotPolicy();
    EXPECT_EQ(alarm.getPreSnapshotTime(), 3);
    EXPECT_EQ(alarm.getDelaySnapshotTime(), 4);
    EXPECT_TRUE(alarm.getFileLockFlag());
    EXPECT_TRUE(alarm.getOpenFlag());
    EXPECT_EQ(alarm.getSnapshotParameter().getQuality(), 5);
    EXPECT_EQ(alarm.getSnapshotParameter().getInterval(), 6);
    EXPECT_EQ(alarm.getSnapshotParameter().getDuration(), 7);
    EXPECT_EQ(alarm.getSnapshotParameter().getShootTimes(), 8);
    EXPECT_EQ(alarm.getSnapshotParameter().getVideoResolution().getVideoHeight(), 576);
    EXPECT_EQ(alarm.getSnapshotParameter().getVideoResolution().getVideoWidth(), 704);
    EXPECT_STREQ(alarm.getSnapshotParameter().getVideoResolution().getResolutionName(), "D1");
    ASSERT_EQ(alarm.getAlarmEventList().size(), 2u);
    EXPECT_EQ(alarm.getAlarmEventList()[0].getAlarmType(), 1);
    EXPECT_EQ(alarm.getAlarmEventList()[0].getAlarmId(), 9);
    EXPECT_EQ(alarm.getAlarmEventList()[0].getMajorAlarmType(), 0);
    EXPECT_EQ(alarm.getAlarmEventList()[1].getAlarmId(), 0);

    const ScheduleSnapshotPolicy& schedule = policy.getScheduleSnapshotPolicy();
    EXPECT_FALSE(schedule.getOpenFlag());
    EXPECT_EQ(schedule.getScheduleSnapshotType(), 3);
    EXPECT_EQ(schedule.getSnapshotParameter().getQuality(), 2);
    EXPECT_EQ(schedule.getSnapshotParameter().getInterval(), 1);
    EXPECT_EQ(schedule.getSnapshotParameter().getVideoResolution().getVideoHeight(), 0);
    const ScheduleTimeParam& times = schedule.getScheduleRecordTimeParam();
    EXPECT_STREQ(times.getDeviceId(), "dev");
    EXPECT_EQ(times.getCameraId(), 4);
    ASSERT_EQ(times.getScheduleTimeSegmentList().size(), 3u);
    EXPECT_EQ(times.getScheduleTimeSegmentList()[0].getBeginTime(), 3600u);
    EXPECT_EQ(times.getScheduleTimeSegmentList()[0].getEndTime(), 7200u);
    EXPECT_EQ(times.getScheduleTimeSegmentList()[1].getBeginTime(), 0u);
    EXPECT_EQ(times.getScheduleTimeSegmentList()[1].getEndTime(), 0u);
    EXPECT_EQ(times.getScheduleTimeSegmentList()[2].getBeginTime(), 0u);  // clamped, not undefined
    EXPECT_EQ(times.getScheduleTimeSegmentList()[2].getEndTime(), 4294967295u);
    ASSERT_EQ(times.getScheduleWeekList().size(), 1u);
    EXPECT_EQ(times.getScheduleWeekList()[0].getWeekDay(), 2);
    ASSERT_EQ(times.getScheduleWeekList()[0].getScheduleTimeList().size(), 1u);
    EXPECT_EQ(times.getScheduleWeekList()[0].getScheduleTimeList()[0].getStartTime(), 3);
    EXPECT_EQ(times.getScheduleWeekList()[0].getScheduleTimeList()[0].getEndTime(), 2);

    const UploadPolicy& upload = policy.getUploadPolicy();
    EXPECT_TRUE(upload.getUploadEnableFlag());
    EXPECT_EQ(upload.getUploadServerIP(), std::string(48, '1'));
    EXPECT_EQ(upload.getUploadServerPort(), 4464);
    EXPECT_EQ(upload.getIPProtoVer(), 2);

    // A policy with only "CameraId": default parts.
    const SnapshotPolicy& bare = list[2];
    EXPECT_EQ(bare.getCameraId(), 5);
    EXPECT_EQ(bare.getSaveDays(), 0);
    EXPECT_EQ(bare.getAlarmSnapshotPolicy().getSnapshotParameter().getShootTimes(), 1);
    EXPECT_EQ(bare.getScheduleSnapshotPolicy().getScheduleSnapshotType(), 1);
    EXPECT_EQ(bare.getUploadPolicy().getIPProtoVer(), 1);
    EXPECT_EQ(bare.getUploadPolicy().getUploadServerPort(), 0);
}

TEST(SnapshotPolicyConfig, PartialPartsKeepTheirDefaults)
{
    OldXmlDir dir;
    dir.write(kPath, oldXml("SnapshotPolicyInfo",
                            "<Configure name=\"SnapshotPolicy\">"
                            "<Configure name=\"AlarmSnapshotPolicy\" DelaySnapshotTime=\"4\"/>"
                            "<Configure name=\"ScheduleSnapshotPolicy\">"
                            "<Configure name=\"ScheduleTimeParam\" DeviceId=\"" + std::string(40, 'd') + "\"/>"
                            "</Configure>"
                            "<Configure name=\"UploadPolicy\" UploadServerIP=\"x\"/>"
                            "</Configure>"
                            "<Configure name=\"SnapshotPolicy\"><Configure name=\"UploadPolicy\">"
                            "<ConfigItem UploadServerIP=\"" + std::string(49, '2') + "\"/></Configure></Configure>"));
    SnapshotPolicyConfig reader(1, kPath);
    std::vector<SnapshotPolicy> list;
    ASSERT_TRUE(reader.getSnapshotPolicyList(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getAlarmSnapshotPolicy().getDelaySnapshotTime(), 0);
    EXPECT_STREQ(list[0].getScheduleSnapshotPolicy().getScheduleRecordTimeParam().getDeviceId(), "");
    EXPECT_STREQ(list[0].getUploadPolicy().getUploadServerIP(), "");
    EXPECT_STREQ(list[1].getUploadPolicy().getUploadServerIP(), "");
}

TEST(SnapshotPolicyConfig, NoFileOrNoPolicyGivesFalseAndWritesNothing)
{
    OldXmlDir dir;
    SnapshotPolicyConfig reader(1, kPath);
    std::vector<SnapshotPolicy> list;
    EXPECT_FALSE(reader.getSnapshotPolicyList(list));
    EXPECT_FALSE(dir.exists(kPath));
    const std::string text = oldXml("SnapshotPolicyInfo", "<Configure name=\"RecordPolicy\"/>");
    dir.write(kPath, text);
    EXPECT_FALSE(reader.getSnapshotPolicyList(list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(dir.read(kPath), text);
}

}  // namespace
