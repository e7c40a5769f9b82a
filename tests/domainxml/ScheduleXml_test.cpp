#include "domainxml/AlarmEventXml.h"
#include "domainxml/AlarmRecordPolicyXml.h"
#include "domainxml/ScheduleRecordPolicyXml.h"
#include "domainxml/ScheduleRecordTimeParamXml.h"
#include "domainxml/ScheduleTimeParamXml.h"
#include "domainxml/ScheduleTimeSegmentXml.h"
#include "domainxml/ScheduleTimeXml.h"
#include "domainxml/ScheduleWeekXml.h"

#include "tests/domainxml/CompactXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace compactxml;

namespace {

ScheduleTime range(int start, int end)
{
    ScheduleTime t;
    t.setStartTime(start);
    t.setEndTime(end);
    return t;
}

ScheduleWeek week(int day, const std::vector<ScheduleTime>& ranges)
{
    ScheduleWeek w;
    w.setWeekDay(day);
    w.setScheduleTimeList(ranges);
    return w;
}

ScheduleTimeSegment segment(unsigned int begin, unsigned int end)
{
    ScheduleTimeSegment s;
    s.setBeginTime(begin);
    s.setEndTime(end);
    return s;
}

// Two unsorted week days (the second without ranges) and two segments.
ScheduleTimeParam filledSchedule()
{
    ScheduleTimeParam p;
    p.setCameraId(2);
    p.setDeviceId("dev-1");
    p.setScheduleWeekList({week(3, {range(-1, 100), range(200, 150)}), week(1, {})});
    p.setScheduleTimeSegmentList({segment(4294967295u, 0), segment(10, 20)});
    return p;
}

const char* const kSegments =
    "<ScheduleTimeSegmentList>"
    "<ScheduleTimeSegment BeginTime=\"4294967295\" EndTime=\"0\" />"
    "<ScheduleTimeSegment BeginTime=\"10\" EndTime=\"20\" />"
    "</ScheduleTimeSegmentList>";
const char* const kWeeks =
    "<ScheduleWeekList>"
    "<ScheduleWeek WeekDay=\"3\"><ScheduleTimeList>"
    "<ScheduleTime StartTime=\"-1\" EndTime=\"100\" /><ScheduleTime StartTime=\"200\" EndTime=\"150\" />"
    "</ScheduleTimeList></ScheduleWeek>"
    "<ScheduleWeek WeekDay=\"1\"><ScheduleTimeList /></ScheduleWeek>"
    "</ScheduleWeekList>";

}  // namespace

TEST(ScheduleXmlTest, BothLayoutsSideBySide)
{
    const std::string head = "<S CameraId=\"2\" DeviceId=\"dev-1\">";
    EXPECT_EQ(writeCompact<ScheduleTimeParamXml>(filledSchedule(), "S"), head + kSegments + kWeeks + "</S>");
    EXPECT_EQ(writeCompact<ScheduleRecordTimeParamXml>(filledSchedule(), "S"), head + kWeeks + kSegments + "</S>");

    EXPECT_EQ(writeCompact<ScheduleTimeParamXml>(ScheduleTimeParam(), "S"),
              "<S CameraId=\"0\" DeviceId=\"\"><ScheduleTimeSegmentList /><ScheduleWeekList /></S>");
    EXPECT_EQ(writeCompact<ScheduleRecordTimeParamXml>(ScheduleTimeParam(), "S"),
              "<S CameraId=\"0\" DeviceId=\"\"><ScheduleWeekList /><ScheduleTimeSegmentList /></S>");
}

TEST(ScheduleXmlTest, ExistingContentOfTheGivenNode)
{
    const std::string before = "<S DeviceId=\"old\" Keep=\"1\" CameraId=\"9\"><Old /></S>";
    ScheduleTimeParam p;
    p.setCameraId(5);
    p.setDeviceId("new");

    // The event layout keeps the children and appends after them.
    NodePtr node = parsed(before);
    ScheduleTimeParamXml event;
    ASSERT_TRUE(event.createDomainXmlNode(p, node));
    EXPECT_EQ(compact(node), "<S DeviceId=\"new\" Keep=\"1\" CameraId=\"5\"><Old />"
                             "<ScheduleTimeSegmentList /><ScheduleWeekList /></S>");

    // The record layout removes the children first; attributes stay in place.
    node = parsed(before);
    ScheduleRecordTimeParamXml record;
    ASSERT_TRUE(record.createDomainXmlNode(p, node));
    EXPECT_EQ(compact(node), "<S DeviceId=\"new\" Keep=\"1\" CameraId=\"5\">"
                             "<ScheduleWeekList /><ScheduleTimeSegmentList /></S>");
}

TEST(ScheduleXmlTest, EntryWritersAndTheRecordListForms)
{
    EXPECT_EQ(writeCompact<ScheduleTimeXml>(range(-1, 86400), "ScheduleTime"),
              "<ScheduleTime StartTime=\"-1\" EndTime=\"86400\" />");
    EXPECT_EQ(writeCompact<ScheduleTimeSegmentXml>(segment(1, 4294967295u), "ScheduleTimeSegment"),
              "<ScheduleTimeSegment BeginTime=\"1\" EndTime=\"4294967295\" />");
    EXPECT_EQ(writeCompact<ScheduleWeekXml>(week(0, {}), "ScheduleWeek"),
              "<ScheduleWeek WeekDay=\"0\"><ScheduleTimeList /></ScheduleWeek>");
    // The list forms leave their container untouched for an empty list.
    EXPECT_EQ(writeCompact<ScheduleRecordTimeParamXml>(std::vector<ScheduleWeek>(), "ScheduleWeekList"),
              "<ScheduleWeekList />");
    EXPECT_EQ(writeCompact<ScheduleRecordTimeParamXml>(std::vector<ScheduleTimeSegment>{segment(10, 20)}, "L"),
              "<L><ScheduleTimeSegment BeginTime=\"10\" EndTime=\"20\" /></L>");
}

TEST(ScheduleXmlTest, EmptyHandleIsRefusedByEveryWriter)
{
    NodePtr empty;
    EXPECT_FALSE(ScheduleTimeParamXml().createDomainXmlNode(filledSchedule(), empty));
    EXPECT_FALSE(ScheduleRecordTimeParamXml().createDomainXmlNode(filledSchedule(), empty));
    EXPECT_FALSE(ScheduleWeekXml().createDomainXmlNode(week(1, {}), empty));
    EXPECT_FALSE(ScheduleTimeXml().createDomainXmlNode(range(1, 2), empty));
    EXPECT_FALSE(ScheduleTimeSegmentXml().createDomainXmlNode(segment(1, 2), empty));
    EXPECT_FALSE(ScheduleRecordPolicyXml().createDomainXmlNode(ScheduleRecordPolicy(), empty));
    EXPECT_FALSE(AlarmRecordPolicyXml().createDomainXmlNode(AlarmRecordPolicy(), empty));
    EXPECT_FALSE(AlarmEventXml().createDomainXmlNode(std::vector<AlarmEvent>(), empty));
    EXPECT_TRUE(empty.isNull());
}

TEST(RecordPolicyPartsXmlTest, DefaultAndFilledPolicies)
{
    EXPECT_EQ(writeCompact<ScheduleRecordPolicyXml>(ScheduleRecordPolicy(), "ScheduleRecordPolicy"),
              "<ScheduleRecordPolicy ScheduleReocrdType=\"1\" ScheduleRecordOpenFlag=\"false\">"
              "<ScheduleRecordTimeParam CameraId=\"0\" DeviceId=\"\">"
              "<ScheduleWeekList /><ScheduleTimeSegmentList /></ScheduleRecordTimeParam></ScheduleRecordPolicy>");
    EXPECT_EQ(writeCompact<AlarmRecordPolicyXml>(AlarmRecordPolicy(), "AlarmRecordPolicy"),
              "<AlarmRecordPolicy AlarmPreRecordTime=\"0\" AlarmDelayRecordTime=\"30\" AlarmFileLockFlag=\"false\" "
              "AlarmFileOpenFlag=\"false\"><AlarmEventList /></AlarmRecordPolicy>");

    ScheduleRecordPolicy schedule;
    schedule.setScheduleRecordType(-2);
    schedule.setScheduleRecordOpenFlag(true);
    schedule.setScheduleRecordTimeParam(filledSchedule());
    EXPECT_EQ(writeCompact<ScheduleRecordPolicyXml>(schedule, "P"),
              std::string("<P ScheduleReocrdType=\"-2\" ScheduleRecordOpenFlag=\"true\">"
                          "<ScheduleRecordTimeParam CameraId=\"2\" DeviceId=\"dev-1\">") +
                  kWeeks + kSegments + "</ScheduleRecordTimeParam></P>");

    AlarmEvent event;
    event.setMajorAlarmType(1);
    event.setAlarmType(2);
    event.setAlarmId(3);
    AlarmRecordPolicy alarm;
    alarm.setRecordTime(5, 60);
    alarm.setAlarmFileLockFlag(true);
    alarm.setAlarmEventList({event, AlarmEvent()});
    EXPECT_EQ(writeCompact<AlarmRecordPolicyXml>(alarm, "P"),
              "<P AlarmPreRecordTime=\"5\" AlarmDelayRecordTime=\"60\" AlarmFileLockFlag=\"true\" "
              "AlarmFileOpenFlag=\"false\"><AlarmEventList>"
              "<AlarmEvent AlarmId=\"3\" MajorAlarmType=\"1\" AlarmType=\"2\" />"
              "<AlarmEvent AlarmId=\"0\" MajorAlarmType=\"0\" AlarmType=\"0\" />"
              "</AlarmEventList></P>");

    EXPECT_EQ(writeCompact<AlarmEventXml>(std::vector<AlarmEvent>{event}, "AlarmEventList"),
              "<AlarmEventList><AlarmEvent AlarmId=\"3\" MajorAlarmType=\"1\" AlarmType=\"2\" /></AlarmEventList>");
    EXPECT_EQ(writeCompact<AlarmEventXml>(std::vector<AlarmEvent>(), "AlarmEventList"), "<AlarmEventList />");
}

TEST(RecordPolicyPartsXmlTest, PolicyPartsClearChildrenAndKeepAttributes)
{
    NodePtr node = parsed("<P AlarmFileOpenFlag=\"x\" Keep=\"1\"><Old /><AlarmEventList /></P>");
    ASSERT_TRUE(AlarmRecordPolicyXml().createDomainXmlNode(AlarmRecordPolicy(), node));
    EXPECT_EQ(compact(node), "<P AlarmFileOpenFlag=\"false\" Keep=\"1\" AlarmPreRecordTime=\"0\" "
                             "AlarmDelayRecordTime=\"30\" AlarmFileLockFlag=\"false\"><AlarmEventList /></P>");

    node = parsed("<P Keep=\"1\" ScheduleRecordOpenFlag=\"true\"><Old /></P>");
    ASSERT_TRUE(ScheduleRecordPolicyXml().createDomainXmlNode(ScheduleRecordPolicy(), node));
    EXPECT_EQ(compact(node), "<P Keep=\"1\" ScheduleRecordOpenFlag=\"false\" ScheduleReocrdType=\"1\">"
                             "<ScheduleRecordTimeParam CameraId=\"0\" DeviceId=\"\">"
                             "<ScheduleWeekList /><ScheduleTimeSegmentList /></ScheduleRecordTimeParam></P>");
}
