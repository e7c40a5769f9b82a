#include "domainxml/AlarmSnapshotPolicyXml.h"
#include "domainxml/ScheduleSnapshotPolicyXml.h"
#include "domainxml/SnapshotParameterXml.h"
#include "domainxml/SnapshotPolicyXml.h"
#include "domainxml/UploadPolicyXml.h"

#include "tests/domainxml/CompactXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace compactxml;

namespace {

const char* const kDefaultParameter =
    "<SnapshotParameter Quality=\"1\" ShootTimes=\"1\" interval=\"1\" duration=\"0\">"
    "<VideoResolution VideoHeight=\"0\" VideoWidth=\"0\" ResolutionName=\"\" /></SnapshotParameter>";

SnapshotParameter parameter(int quality, int shoot, int interval, int duration, const char* name)
{
    VideoResolution resolution;
    resolution.setVideoHeight(576);
    resolution.setVideoWidth(704);
    resolution.setResolutionName(name);
    SnapshotParameter p;
    p.setQuality(quality);
    p.setShootTimes(shoot);
    p.setInterval(interval);
    p.setDuration(duration);
    p.setVideoResolution(resolution);
    return p;
}

}  // namespace

TEST(SnapshotPolicyXmlTest, DefaultPolicy)
{
    EXPECT_EQ(writeCompact<SnapshotPolicyXml>(std::vector<SnapshotPolicy>{SnapshotPolicy()}, "SnapshotPolicy"),
              std::string("<SnapshotPolicy>"
                          "<SnapshotPolicy DeviceId=\"\" CameraId=\"0\" SaveDays=\"0\" CycleWriteFlag=\"false\" "
                          "IsRedundancy=\"false\">"
                          "<AlarmSnapshotPolicy OpenFlag=\"false\" FileLockFlag=\"false\" PreSnapshotTime=\"0\" "
                          "DelaySnapshotTime=\"0\">") +
                  kDefaultParameter +
                  "<AlarmEventList /></AlarmSnapshotPolicy>"
                  "<ScheduleSnapshotPolicy OpenFlag=\"false\" ScheduleSnapshotType=\"1\">" +
                  kDefaultParameter +
                  "<ScheduleRecordTimeParam CameraId=\"0\" DeviceId=\"\">"
                  "<ScheduleTimeSegmentList /><ScheduleWeekList /></ScheduleRecordTimeParam>"
                  "</ScheduleSnapshotPolicy>"
                  "<UploadPolicy UploadEnableFlag=\"false\" UploadServerIP=\"\" UploadServerPort=\"0\" "
                  "IPProtoVer=\"1\" />"
                  "</SnapshotPolicy></SnapshotPolicy>");
}

TEST(SnapshotPolicyXmlTest, FilledPartsEachFromItsOwnRecord)
{
    AlarmEvent event;
    event.setMajorAlarmType(4);
    event.setAlarmType(5);
    event.setAlarmId(6);
    AlarmSnapshotPolicy alarm;
    alarm.setOpenFlag(true);
    alarm.setFileLockFlag(true);
    alarm.setSnapshotTime(2, 8);
    alarm.setSnapshotParameter(parameter(3, 4, 5, 6, "D1"));
    alarm.setAlarmEventList({event});

    ScheduleTimeSegment segment;
    segment.setBeginTime(4294967295u);
    ScheduleTimeParam schedule;
    schedule.setCameraId(1);
    schedule.setScheduleTimeSegmentList({segment});
    ScheduleSnapshotPolicy timed;
    timed.setOpenFlag(true);
    timed.setScheduleSnapshotType(-1);
    timed.setSnapshotParameter(parameter(7, 8, 9, 10, "abcdefghijklmnopqrstuvwxyz012345"));
    timed.setScheduleRecordTimeParam(schedule);

    UploadPolicy upload;
    upload.setUploadEnableFlag(true);
    upload.setUploadServerIP("192.168.1.2");
    upload.setUploadServerPort(65535);
    upload.setIPProtoVer(2);

    EXPECT_EQ(writeCompact<AlarmSnapshotPolicyXml>(alarm, "A"),
              "<A OpenFlag=\"true\" FileLockFlag=\"true\" PreSnapshotTime=\"2\" DelaySnapshotTime=\"8\">"
              "<SnapshotParameter Quality=\"3\" ShootTimes=\"4\" interval=\"5\" duration=\"6\">"
              "<VideoResolution VideoHeight=\"576\" VideoWidth=\"704\" ResolutionName=\"D1\" /></SnapshotParameter>"
              "<AlarmEventList><AlarmEvent AlarmId=\"6\" MajorAlarmType=\"4\" AlarmType=\"5\" /></AlarmEventList></A>");
    EXPECT_EQ(writeCompact<ScheduleSnapshotPolicyXml>(timed, "S"),
              "<S OpenFlag=\"true\" ScheduleSnapshotType=\"-1\">"
              "<SnapshotParameter Quality=\"7\" ShootTimes=\"8\" interval=\"9\" duration=\"10\">"
              "<VideoResolution VideoHeight=\"576\" VideoWidth=\"704\" "
              "ResolutionName=\"abcdefghijklmnopqrstuvwxyz012345\" /></SnapshotParameter>"
              "<ScheduleRecordTimeParam CameraId=\"1\" DeviceId=\"\"><ScheduleTimeSegmentList>"
              "<ScheduleTimeSegment BeginTime=\"4294967295\" EndTime=\"0\" /></ScheduleTimeSegmentList>"
              "<ScheduleWeekList /></ScheduleRecordTimeParam></S>");
    EXPECT_EQ(writeCompact<UploadPolicyXml>(upload, "U"),
              "<U UploadEnableFlag=\"true\" UploadServerIP=\"192.168.1.2\" UploadServerPort=\"65535\" "
              "IPProtoVer=\"2\" />");

    SnapshotPolicy policy;
    policy.setCameraId(3);
    policy.setSaveDays(7);
    policy.setCycleWriteFlag(true);
    policy.setAlarmSnapshotPolicy(alarm);
    policy.setScheduleSnapshotPolicy(timed);
    policy.setUploadPolicy(upload);
    SnapshotPolicy second;
    second.setCameraId(4);
    const std::string one = "<SnapshotPolicy DeviceId=\"\" CameraId=\"3\" SaveDays=\"7\" CycleWriteFlag=\"true\" "
                            "IsRedundancy=\"false\">" +
                            writeCompact<AlarmSnapshotPolicyXml>(alarm, "AlarmSnapshotPolicy") +
                            writeCompact<ScheduleSnapshotPolicyXml>(timed, "ScheduleSnapshotPolicy") +
                            writeCompact<UploadPolicyXml>(upload, "UploadPolicy") + "</SnapshotPolicy>";
    const std::string written = writeCompact<SnapshotPolicyXml>(std::vector<SnapshotPolicy>{policy, second});
    EXPECT_EQ(written.substr(0, 5 + one.size()), "<Top>" + one);
    EXPECT_NE(written.find("<SnapshotPolicy DeviceId=\"\" CameraId=\"4\"", 5 + one.size()), std::string::npos);
}

TEST(SnapshotPolicyXmlTest, EmptyListAndEmptyHandle)
{
    EXPECT_EQ(writeCompact<SnapshotPolicyXml>(std::vector<SnapshotPolicy>()), "<Top />");
    NodePtr empty;
    EXPECT_FALSE(SnapshotPolicyXml().createDomainXmlNode(std::vector<SnapshotPolicy>(), empty));
    EXPECT_FALSE(AlarmSnapshotPolicyXml().createDomainXmlNode(AlarmSnapshotPolicy(), empty));
    EXPECT_FALSE(ScheduleSnapshotPolicyXml().createDomainXmlNode(ScheduleSnapshotPolicy(), empty));
    EXPECT_FALSE(SnapshotParameterXml().createDomainXmlNode(SnapshotParameter(), empty));
    EXPECT_FALSE(UploadPolicyXml().createDomainXmlNode(UploadPolicy(), empty));
    EXPECT_TRUE(empty.isNull());

    // None of these writers removes children that the node already has.
    NodePtr node = parsed("<S><Old /></S>");
    ASSERT_TRUE(ScheduleSnapshotPolicyXml().createDomainXmlNode(ScheduleSnapshotPolicy(), node));
    EXPECT_EQ(compact(node).rfind("<S OpenFlag=\"false\" ScheduleSnapshotType=\"1\"><Old /><SnapshotParameter ", 0), 0u);
}
