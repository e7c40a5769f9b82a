// The video OSD handlers (database and old XML file) and the dictionary
// handlers through confextract.

#include "tests/handlers/SecondHandlerNodes.h"

#include <gtest/gtest.h>

using namespace handlerrun;

namespace {

const char kOSDTable[] =
    "CREATE TABLE video_osd (device_id TEXT, camera_id INTEGER, image_format_id INTEGER, osd_type INTEGER,"
    " enable_osd INTEGER, topx INTEGER, topy INTEGER, osd_info TEXT);";

TEST(OSDHandlerTest, DatabaseGroupsByCameraAndImageFormat)
{
    HandlerRun run;
    run.database(std::string(kOSDTable) +
                 "INSERT INTO video_osd VALUES ('DV3120A2311000427', 1, 2, 1, 1, 352, -16, 'Gate');"
                 "INSERT INTO video_osd VALUES ('DV3120A2311000427', 2, 1, 0, 0, 8, 8, 'Yard');"
                 "INSERT INTO video_osd VALUES ('OTHER', 1, 1, 0, 0, 0, 0, 'x');"
                 "INSERT INTO video_osd VALUES ('DV3120A2311000427', 1, 1, NULL, NULL, NULL, NULL, '" +
                 std::string(257, 'i') + "');"
                 "INSERT INTO video_osd VALUES ('DV3120A2311000427', 1, 2, 2, 1, 0, 40, 'Time');");
    EXPECT_EQ(run.run({{"video_osd", "2"}}, secondEntries()), handled(kDatabase, "video_osd", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "DeviceOSDInfo"),
              "<DeviceOSDInfo PositionOSDType=\"0\">\n"
              "\t<OSDPrintTime OSDType=\"0\" Time=\"0\" />\n"
              "\t<OSDFontList>\n"
              "\t\t<VideoOSDInfoEx CameraId=\"1\">\n"
              "\t\t\t<OSDInfo OSDType=\"0\" OSDEnableFlag=\"false\" X=\"0.000000\" Y=\"0.000000\" Info=\"\" />\n"
              "\t\t</VideoOSDInfoEx>\n"
              "\t\t<VideoOSDInfoEx CameraId=\"1\">\n"
              "\t\t\t<OSDInfo OSDType=\"1\" OSDEnableFlag=\"true\" X=\"352.000000\" Y=\"-16.000000\" Info=\"Gate\" />\n"
              "\t\t\t<OSDInfo OSDType=\"2\" OSDEnableFlag=\"true\" X=\"0.000000\" Y=\"40.000000\" Info=\"Time\" />\n"
              "\t\t</VideoOSDInfoEx>\n"
              "\t\t<VideoOSDInfoEx CameraId=\"2\">\n"
              "\t\t\t<OSDInfo OSDType=\"0\" OSDEnableFlag=\"false\" X=\"8.000000\" Y=\"8.000000\" Info=\"Yard\" />\n"
              "\t\t</VideoOSDInfoEx>\n"
              "\t</OSDFontList>\n"
              "</DeviceOSDInfo>\n");
}

TEST(OSDHandlerTest, OldFileWithPositionAndTimeDisplay)
{
    HandlerRun run;
    run.write(configFile("VideoOSDInfoExConfigure.xml"),
              oldFile("VideoOSDInfoExConfigure",
                      "\t<Configure name=\"VideoOSDInfoEx\" CameraId=\"1\">\n"
                      "\t\t<ConfigItem OSDType=\"1\" OSDEnableFlag=\"TRUE\" X=\"0.25\" Y=\"0.5\" Info=\"Gate\" />\n"
                      "\t\t<ConfigItem OSDType=\"2\" OSDEnableFlag=\"yes\" Info=\"Clock\" />\n"
                      "\t</Configure>\n"
                      "\t<Configure name=\"VideoOSDInfoEx\" />\n"
                      "\t<Configure name=\"PositionOSDType\" Type=\"2\" />\n"
                      "\t<Configure name=\"PrintOSDTime\">\n"
                      "\t\t<ConfigItem OSDType=\"3\" />\n"
                      "\t\t<ConfigItem OSDType=\"1\" Time=\"5\" />\n"
                      "\t</Configure>\n"));
    const std::string path = configFile("VideoOSDInfoExConfigure.xml");
    EXPECT_EQ(run.run({{"VideoOSDInfoExConfigure.xml", "1"}}, secondEntries()),
              handled(path, "VideoOSDInfoExConfigure.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "DeviceOSDInfo"),
              "<DeviceOSDInfo PositionOSDType=\"2\">\n"
              "\t<OSDPrintTime OSDType=\"1\" Time=\"5\" />\n"
              "\t<OSDFontList>\n"
              "\t\t<VideoOSDInfoEx CameraId=\"1\">\n"
              "\t\t\t<OSDInfo OSDType=\"1\" OSDEnableFlag=\"true\" X=\"0.250000\" Y=\"0.500000\" Info=\"Gate\" />\n"
              "\t\t\t<OSDInfo OSDType=\"2\" OSDEnableFlag=\"false\" X=\"0.000000\" Y=\"0.000000\" Info=\"Clock\" />\n"
              "\t\t</VideoOSDInfoEx>\n"
              "\t\t<VideoOSDInfoEx CameraId=\"0\" />\n"
              "\t</OSDFontList>\n"
              "</DeviceOSDInfo>\n");
}

TEST(OSDHandlerTest, LaterSuccessfulItemDecidesTheNode)
{
    const std::string xml = oldFile("VideoOSDInfoExConfigure", "\t<Configure name=\"VideoOSDInfoEx\" CameraId=\"4\" />\n"
                                                               "\t<Configure name=\"PositionOSDType\" Type=\"2\" />\n");
    const std::string path = configFile("VideoOSDInfoExConfigure.xml");
    {
        // The database comes later and succeeds: its zeros replace the file's values.
        HandlerRun run;
        run.write(path, xml);
        run.database(std::string(kOSDTable) + "INSERT INTO video_osd VALUES ('DV3120A2311000427', 3, 1, 0, 1, 1, 1, 'a');");
        EXPECT_EQ(run.run({{"VideoOSDInfoExConfigure.xml", "1"}, {"video_osd", "2"}}, secondEntries()),
                  handled(path, "VideoOSDInfoExConfigure.xml", 0) + handled(kDatabase, "video_osd", 0) + kFinish);
        const std::string node = run.node(kCameraFile, "DeviceOSDInfo");
        EXPECT_NE(node.find("PositionOSDType=\"0\""), std::string::npos) << node;
        EXPECT_NE(node.find("CameraId=\"3\""), std::string::npos) << node;
    }
    // The database comes later and fails: the file's node stays.
    HandlerRun run;
    run.write(path, xml);
    run.database(kOSDTable);
    EXPECT_EQ(run.run({{"VideoOSDInfoExConfigure.xml", "1"}, {"video_osd", "2"}}, secondEntries()),
              handled(path, "VideoOSDInfoExConfigure.xml", 0) + handled(kDatabase, "video_osd", -1) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "DeviceOSDInfo"),
              "<DeviceOSDInfo PositionOSDType=\"2\">\n\t<OSDPrintTime OSDType=\"0\" Time=\"0\" />\n"
              "\t<OSDFontList>\n\t\t<VideoOSDInfoEx CameraId=\"4\" />\n\t</OSDFontList>\n</DeviceOSDInfo>\n");
}

TEST(OSDHandlerTest, OldFileWithoutFontsIsUnreadable)
{
    for (const std::string& text :
         {oldFile("VideoOSDInfoExConfigure", "\t<Configure name=\"PositionOSDType\" Type=\"2\" />\n"),
          std::string("<Configure name=\"VideoOSDInfoExConfigure\"><Configure")}) {
        HandlerRun run;
        run.write(configFile("VideoOSDInfoExConfigure.xml"), text);
        EXPECT_EQ(run.run({{"VideoOSDInfoExConfigure.xml", "1"}}, secondEntries()),
                  handled(configFile("VideoOSDInfoExConfigure.xml"), "VideoOSDInfoExConfigure.xml", -1) + kFinish);
        EXPECT_EQ(run.node(kCameraFile, "DeviceOSDInfo"), "");
    }
}

TEST(DictionaryHandlerTest, TablesReadWhole)
{
    HandlerRun run;
    run.database("CREATE TABLE video_system (video_system_id INTEGER, video_system_name TEXT);"
                 "INSERT INTO video_system VALUES (1, 'PAL');"
                 "INSERT INTO video_system VALUES (NULL, '" + std::string(17, 'v') + "');"
                 "INSERT INTO video_system VALUES (1, 'PAL again');"
                 "CREATE TABLE bitrate_type (bitrate_type_name TEXT);"
                 "INSERT INTO bitrate_type VALUES ('CBR');"
                 "INSERT INTO bitrate_type VALUES ('VBR');"
                 "CREATE TABLE alarm_type (alarm_type_id INTEGER, alarm_type_name TEXT);"
                 "INSERT INTO alarm_type VALUES (3, 'motion');");
    EXPECT_EQ(run.run({{"video_system", "2"}, {"bitrate_type", "2"}, {"alarm_type", "2"}}, secondEntries()),
              handled(kDatabase, "video_system", 0) + handled(kDatabase, "bitrate_type", 0) +
                  handled(kDatabase, "alarm_type", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "VideoSystemList"),
              "<VideoSystemList>\n"
              "\t<VideoSystem VideoSystemId=\"1\" VideoSystemName=\"PAL\" />\n"
              "\t<VideoSystem VideoSystemId=\"0\" VideoSystemName=\"\" />\n"
              "\t<VideoSystem VideoSystemId=\"1\" VideoSystemName=\"PAL again\" />\n"
              "</VideoSystemList>\n");
    EXPECT_EQ(run.node(kCameraFile, "BitrateTypeList"),
              "<BitrateTypeList>\n"
              "\t<BitrateType BitrateTypeId=\"1\" BitrateTypeName=\"CBR\" />\n"
              "\t<BitrateType BitrateTypeId=\"1\" BitrateTypeName=\"VBR\" />\n"
              "</BitrateTypeList>\n");
    EXPECT_EQ(run.node(kAlarmFile, "AlarmTypeList"),
              "<AlarmTypeList>\n\t<AlarmType AlarmTypeId=\"3\" AlarmTypeName=\"motion\" />\n</AlarmTypeList>\n");
}

TEST(DictionaryHandlerTest, EmptyTableAndNodeNames)
{
    HandlerRun run;
    run.database("CREATE TABLE video_system (video_system_id INTEGER, video_system_name TEXT);"
                 "INSERT INTO video_system VALUES (1, 'PAL');"
                 "CREATE TABLE alarm_type (alarm_type_id INTEGER, alarm_type_name TEXT);");
    // A node table naming "VideoSystem" instead of "VideoSystemList" does not do.
    std::vector<harness::NodeEntry> entries = secondEntriesWithout("VideoSystemList");
    entries.push_back({"VideoSystem", "VideoSystemList", kCameraFile});
    EXPECT_EQ(run.run({{"video_system", "2"}, {"alarm_type", "2"}, {"bitrate_type", "2"}}, entries),
              handled(kDatabase, "video_system", -2) + handled(kDatabase, "alarm_type", -1) +
                  handled(kDatabase, "bitrate_type", -1) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "VideoSystemList"), "");
}

}  // namespace
