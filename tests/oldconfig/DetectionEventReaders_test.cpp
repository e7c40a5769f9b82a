#include "oldconfig/OcclusionDetectionConfig.h"
#include "oldconfig/VideoLoseDetectionConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kOcclusionPath[] = "/mnt/mtd/code/config_file/OcclusionDetectionConfig.xml";
const char kVideoLosePath[] = "/mnt/mtd/code/config_file/VideoLoseDetectionConfig.xml";

const std::string kActions =
    "<Configure name=\"AlarmOutActionList\"><Configure name=\"AlarmOutAction\" alarmOutId=\"1\"/></Configure>"
    "<Configure name=\"AlarmPTZActionList\"><Configure name=\"AlarmPTZAction\" ptzId=\"2\"/></Configure>";

const std::string kSchedule =
    "<Configure name=\"ScheduleTimeParam\"><Configure name=\"ScheduleWeekList\">"
    "<Configure name=\"ScheduleWeek\" WeekDay=\"1\"><Configure name=\"T\" StartTime=\"0\" EndTime=\"86399\"/>"
    "</Configure></Configure></Configure>";

TEST(OcclusionDetectionConfig, ReadsEventsWithParametersScheduleAndActions)
{
    OldXmlDir dir;
    dir.write(kOcclusionPath,
              oldXml("OcclusionDetectionConfig",
                     "<Configure name=\"OcclusionDetectionEvent\" deviceId=\"dev\" cameraId=\"3\" enableFlag=\"TRUE\">"
                     "<Configure name=\"OcclusionDetectionParam\" sensitivity=\"55\">"
                     "<Configure name=\"DetectionArea\" topX=\"1\" topY=\"2\" width=\"3\" height=\"4\"/>"
                     "<Configure name=\"DetectionArea\" topX=\"5\"/>"
                     "<Configure name=\"DetectionArea\"/>"
                     "</Configure>" +
                         kSchedule + kActions +
                         "</Configure>"
                         "<Configure name=\"VideoLoseDetectionEvent\" cameraId=\"9\"/>"
                         "<Configure name=\"OcclusionDetectionEvent\" enableFlag=\"1\">"
                         "<Configure name=\"OcclusionDetectionParam\"/></Configure>"));
    OcclusionDetectionConfig reader;
    ASSERT_TRUE(reader.open(kOcclusionPath, 1, XmlConfigureTool::MODE_READ_ONLY));
    std::vector<OcclusionDetectionEvent> list;
    ASSERT_TRUE(reader.getOcclusionDetectionEventList(list));
    ASSERT_EQ(list.size(), 2u);

    const OcclusionDetectionEvent& first = list[0];
    EXPECT_STREQ(first.getDeviceId(), "dev");
    EXPECT_EQ(first.getCameraId(), 3);
    EXPECT_TRUE(first.getOcclusionDetectionEnableFlag());
    EXPECT_EQ(first.getOcclusionDetectionParam().getSensitivity(), 55);
    const std::vector<DetectionArea>& areas = first.getOcclusionDetectionParam().getDetectionAreaList();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas[0].getTopX(), 1);
    EXPECT_EQ(areas[0].getTopY(), 2);
    EXPECT_EQ(areas[0].getWidth(), 3);
    EXPECT_EQ(areas[0].getHigh(), 4);
    EXPECT_EQ(areas[1].getTopX(), 5);
    EXPECT_EQ(areas[1].getHigh(), 0);
    EXPECT_STREQ(first.getScheduleTimeParam().getDeviceId(), "dev");
    EXPECT_EQ(first.getScheduleTimeParam().getCameraId(), 3);
    ASSERT_EQ(first.getScheduleTimeParam().getScheduleWeekList().size(), 1u);
    EXPECT_EQ(first.getScheduleTimeParam().getScheduleWeekList()[0].getScheduleTimeList()[0].getEndTime(), 86399);
    ASSERT_EQ(first.getAlarmOutActionList().size(), 1u);
    EXPECT_STREQ(first.getAlarmOutActionList()[0].getDeviceId(), "dev");
    ASSERT_EQ(first.getAlarmPTZActionList().size(), 1u);
    EXPECT_EQ(first.getAlarmPTZActionList()[0].getPtzId(), 2);

    // A parameter node without "sensitivity" gives 0, not the default 80.
    const OcclusionDetectionEvent& second = list[1];
    EXPECT_FALSE(second.getOcclusionDetectionEnableFlag());
    EXPECT_EQ(second.getOcclusionDetectionParam().getSensitivity(), 0);
    EXPECT_TRUE(second.getScheduleTimeParam().getScheduleWeekList().empty());

    // Calling again appends every event again.
    ASSERT_TRUE(reader.getOcclusionDetectionEventList(list));
    EXPECT_EQ(list.size(), 4u);
}

TEST(OcclusionDetectionConfig, BareEventAndLongDeviceIdKeepDefaults)
{
    OldXmlDir dir;
    dir.write(kOcclusionPath, oldXml("O", "<Configure name=\"OcclusionDetectionEvent\"/>"
                                          "<Configure name=\"OcclusionDetectionEvent\" deviceId=\"" +
                                              std::string(33, 'd') + "\" cameraId=\"1\">" + kSchedule + kActions +
                                              "</Configure>"));
    OcclusionDetectionConfig reader;
    ASSERT_TRUE(reader.open(kOcclusionPath, 1, XmlConfigureTool::MODE_READ_ONLY));
    std::vector<OcclusionDetectionEvent> list;
    ASSERT_TRUE(reader.getOcclusionDetectionEventList(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].getDeviceId(), "");
    EXPECT_EQ(list[0].getCameraId(), 0);
    EXPECT_FALSE(list[0].getOcclusionDetectionEnableFlag());
    EXPECT_EQ(list[0].getOcclusionDetectionParam().getSensitivity(), 80);
    EXPECT_TRUE(list[0].getOcclusionDetectionParam().getDetectionAreaList().empty());
    EXPECT_TRUE(list[0].getAlarmOutActionList().empty());
    EXPECT_TRUE(list[0].getAlarmPTZActionList().empty());

    EXPECT_STREQ(list[1].getDeviceId(), "");
    EXPECT_STREQ(list[1].getScheduleTimeParam().getDeviceId(), "");
    EXPECT_EQ(list[1].getScheduleTimeParam().getCameraId(), 1);
    EXPECT_STREQ(list[1].getAlarmOutActionList()[0].getDeviceId(), "");
    EXPECT_EQ(list[1].getAlarmPTZActionList().size(), 1u);
}

TEST(OcclusionDetectionConfig, NoEventsOrNoFileGiveFalse)
{
    OldXmlDir dir;
    OcclusionDetectionConfig reader;
    EXPECT_FALSE(reader.open(kOcclusionPath, 1, XmlConfigureTool::MODE_READ_ONLY));
    std::vector<OcclusionDetectionEvent> list;
    EXPECT_FALSE(reader.getOcclusionDetectionEventList(list));
    EXPECT_FALSE(dir.exists(kOcclusionPath));

    dir.write(kOcclusionPath, oldXml("O", "<Configure name=\"VideoLoseDetectionEvent\"/>"));
    ASSERT_TRUE(reader.open(kOcclusionPath, 1, XmlConfigureTool::MODE_READ_ONLY));
    EXPECT_FALSE(reader.getOcclusionDetectionEventList(list));
    EXPECT_TRUE(list.empty());
}

TEST(VideoLoseDetectionConfig, ReadsEventsAndIgnoresSchedules)
{
    OldXmlDir dir;
    const std::string text = oldXml(
        "VideoLoseDetectionConfig", "<Configure name=\"VideoLoseDetectionEvent\" deviceId=\"d1\" cameraId=\"2\" "
                                    "enableFlag=\"true\">" +
                                        kSchedule + kActions + "</Configure>");
    dir.write(kVideoLosePath, text);
    {
        VideoLoseDetectionConfig reader;
        ASSERT_TRUE(reader.open(kVideoLosePath, 1, XmlConfigureTool::MODE_READ_ONLY));
        std::vector<VideoLoseDetectionEvent> list;
        ASSERT_TRUE(reader.getVideoLoseDetectionEventList(list));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_STREQ(list[0].getDeviceId(), "d1");
        EXPECT_EQ(list[0].getCameraId(), 2);
        EXPECT_TRUE(list[0].getEnableFlag());
        ASSERT_EQ(list[0].getAlarmOutActionList().size(), 1u);
        EXPECT_STREQ(list[0].getAlarmOutActionList()[0].getDeviceId(), "d1");
        ASSERT_EQ(list[0].getAlarmPTZActionList().size(), 1u);
    }
    EXPECT_EQ(dir.read(kVideoLosePath), text);  // read-only: left as it was
}

TEST(VideoLoseDetectionConfig, CreateModeStartsANamedRootWrittenOnDestruction)
{
    OldXmlDir dir;
    dir.write(kVideoLosePath, oldXml("V", "<Configure name=\"VideoLoseDetectionEvent\"/>"));
    {
        VideoLoseDetectionConfig reader;
        ASSERT_TRUE(reader.open(kVideoLosePath, 1, XmlConfigureTool::MODE_CREATE));
        std::vector<VideoLoseDetectionEvent> list;
        EXPECT_FALSE(reader.getVideoLoseDetectionEventList(list));
    }
    const std::string written = dir.read(kVideoLosePath);
    EXPECT_NE(written.find("<Configure name=\"VideoLoseDetectionEvent\" />"), std::string::npos) << written;
    EXPECT_EQ(written.find("<Configure name=\"V\""), std::string::npos) << written;
}

}  // namespace
