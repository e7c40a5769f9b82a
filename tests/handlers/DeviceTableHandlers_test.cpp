// The device table, device type and OSD font handlers through confextract.

#include "tests/handlers/HandlerRun.h"

#include "technic/EncodedString.h"
#include "technic/StringEncoder.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace handlerrun;

namespace {

const char kDevicePortTable[] =
    "CREATE TABLE device_port (device_id TEXT, control_port INTEGER, tcp_av_port INTEGER, rtsp_port INTEGER,"
    " rtp_port INTEGER, rtcp_port INTEGER, register_port INTEGER, http_port INTEGER, reserve_port1 INTEGER,"
    " reserve_port2 INTEGER, reserve_port3 INTEGER, reserve_port4 INTEGER);";

const char kEncodeQualityTable[] =
    "CREATE TABLE encode_quality (device_id TEXT, camera_id INTEGER, image_format_id INTEGER, video_system INTEGER,"
    " frame_rate REAL, bit_rate_type INTEGER, bit_rate INTEGER, quant INTEGER, iframe_interval INTEGER,"
    " compression INTEGER, quality INTEGER, coding_flag INTEGER);";

const char kLoudhailerTable[] =
    "CREATE TABLE loudhailer_param (device_id TEXT, camera_id INTEGER, loudhailer_enable_flag INTEGER,"
    " loudhailer_type INTEGER, volume INTEGER);";

const char kPPPoETable[] =
    "CREATE TABLE pppoe_param (device_id TEXT, pppoe_enable_flag INTEGER, pppoe_username TEXT, pppoe_password TEXT);";

const char kDeviceTypeTable[] = "CREATE TABLE device_type (device_type_id INTEGER PRIMARY KEY, device_type_name TEXT);";

TEST(DeviceTableHandlerTest, DevicePortCutTo16BitsWithNullColumns)
{
    HandlerRun run;
    run.database(std::string(kDevicePortTable) +
                 "INSERT INTO device_port VALUES ('OTHER', 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);"
                 "INSERT INTO device_port VALUES ('DV3120A2311000427', 70000, 30002, 554, 6970, 6971, 30003, 80,"
                 " NULL, NULL, 5, NULL);");
    EXPECT_EQ(run.run({{"device_port", "2"}}), handled(kDatabase, "device_port", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "DevicePort"),
              "<DevicePort DeviceId=\"DV3120A2311000427\" HttpPort=\"80\" ControlPort=\"4464\" RTCPPort=\"6971\""
              " RTPPort=\"6970\" RTSPPort=\"554\" TCPAVPort=\"30002\" RegisterPort=\"30003\" ReservePort1=\"0\""
              " ReservePort2=\"0\" ReservePort3=\"5\" ReservePort4=\"0\" />\n");
}

TEST(DeviceTableHandlerTest, EncodeQualityGroupedByCamera)
{
    HandlerRun run;
    run.database(std::string(kEncodeQualityTable) +
                 "INSERT INTO encode_quality VALUES ('DV3120A2311000427', 2, 3, 0, 30.0, 2, 2048, 28, 50, 1, 4, 0);"
                 "INSERT INTO encode_quality VALUES ('DV3120A2311000427', 1, 1, 0, NULL, 1, 512, 30, 50, 1, NULL, 0);"
                 "INSERT INTO encode_quality VALUES ('OTHER', 1, 1, 0, 12.5, 1, 1, 1, 1, 1, 1, 1);"
                 "INSERT INTO encode_quality VALUES ('DV3120A2311000427', 2, 1, 1, 12.5, 1, 256, 31, 25, 2, 3, 1);");
    EXPECT_EQ(run.run({{"encode_quality", "2"}}), handled(kDatabase, "encode_quality", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "DeviceVideoEncodeQualityList"),
              "<DeviceVideoEncodeQualityList>\n"
              "\t<DeviceVideoEncodeQuality CameraID=\"2\">\n\t\t<VideoEncodeQualityList>\n"
              "\t\t\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"30.000000\" ImageFormatId=\"3\" BitRateType=\"2\""
              " BitRate=\"2048\" Quant=\"28\" IFrameInterval=\"50\" EncoderType=\"1\" Quality=\"4\" CodingFlag=\"0\" />\n"
              "\t\t\t<VideoEncodeQuality VideoSystem=\"1\" FrameRate=\"12.500000\" ImageFormatId=\"1\" BitRateType=\"1\""
              " BitRate=\"256\" Quant=\"31\" IFrameInterval=\"25\" EncoderType=\"2\" Quality=\"3\" CodingFlag=\"1\" />\n"
              "\t\t</VideoEncodeQualityList>\n\t</DeviceVideoEncodeQuality>\n"
              "\t<DeviceVideoEncodeQuality CameraID=\"1\">\n\t\t<VideoEncodeQualityList>\n"
              "\t\t\t<VideoEncodeQuality VideoSystem=\"0\" FrameRate=\"0.000000\" ImageFormatId=\"1\" BitRateType=\"1\""
              " BitRate=\"512\" Quant=\"30\" IFrameInterval=\"50\" EncoderType=\"1\" Quality=\"0\" CodingFlag=\"0\" />\n"
              "\t\t</VideoEncodeQualityList>\n\t</DeviceVideoEncodeQuality>\n"
              "</DeviceVideoEncodeQualityList>\n");
}

TEST(DeviceTableHandlerTest, LoudhailerOfCameraOneOnly)
{
    {
        HandlerRun run;
        run.database(std::string(kLoudhailerTable) +
                     "INSERT INTO loudhailer_param VALUES ('DV3120A2311000427', 2, 1, 1, 50);");
        EXPECT_EQ(run.run({{"loudhailer_param", "2"}}), handled(kDatabase, "loudhailer_param", -1) + kFinish);
        EXPECT_EQ(run.node(kCameraFile, "LoudhailerParamList"), "");
    }
    HandlerRun run;
    run.database(std::string(kLoudhailerTable) +
                 "INSERT INTO loudhailer_param VALUES ('DV3120A2311000427', 1, 2, 3, 70);");
    EXPECT_EQ(run.run({{"loudhailer_param", "2"}}), handled(kDatabase, "loudhailer_param", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "LoudhailerParamList"),
              "<LoudhailerParamList>\n\t<LoudhailerParam CameraId=\"1\" LoudhailerEnableFlag=\"true\""
              " LoudhailerType=\"3\" Volume=\"70\" />\n</LoudhailerParamList>\n");
}

TEST(DeviceTableHandlerTest, PPPoEAccountWrittenEncoded)
{
    // The stored password is in the encoded form, the name is plain; an
    // empty name is encoded as well. 32 plain characters still fit.
    const std::string password(32, 'p');
    StringEncoder encoder;
    const std::string storedPassword = encoder.encode(password.c_str());
    struct Case {
        std::string storedName;
        std::string name;
    } cases[] = {{"dialer", "dialer"}, {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerRun run;
        run.database(std::string(kPPPoETable) + "INSERT INTO pppoe_param VALUES ('DV3120A2311000427', 1, '" +
                     c.storedName + "', '" + storedPassword + "');");
        EXPECT_EQ(run.run({{"pppoe_param", "2"}}), handled(kDatabase, "pppoe_param", 0) + kFinish);
        const SafePointer<DomainXmlNode> node = run.parsed(kNetworkFile, "PPPoEParam");
        ASSERT_FALSE(node.isNull());
        std::string stored;
        std::string plain;
        node->getProperty("PPPoEUserName", stored);
        EXPECT_EQ(decodeString(stored, plain), 1);
        EXPECT_EQ(plain, c.name);
        EXPECT_NE(stored, c.name);
        node->getProperty("PPPoEPassword", stored);
        EXPECT_EQ(decodeString(stored, plain), 1);
        EXPECT_EQ(plain, password);
        EXPECT_NE(stored, password);
        bool enabled = false;
        node->getProperty("PPPoEEnableFlag", enabled);
        EXPECT_TRUE(enabled);
    }
}

TEST(DeviceTableHandlerTest, PPPoEPasswordLongerThanTheRecordIsNotWrittenEmpty)
{
    HandlerRun run;
    run.database(std::string(kPPPoETable) + "INSERT INTO pppoe_param VALUES ('DV3120A2311000427', 1, 'dialer', '" +
                 std::string(33, 'p') + "');");
    EXPECT_EQ(run.run({{"pppoe_param", "2"}}),
              "PPPoEHandler::configuerHandler:password of DV3120A2311000427 too long, not migrated \n" +
                  handled(kDatabase, "pppoe_param", -1) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "PPPoEParam"), "");
}

TEST(DeviceTableHandlerTest, NoRowLeavesTheNodeAlone)
{
    HandlerRun run;
    run.database(std::string(kPPPoETable) + kDevicePortTable + kEncodeQualityTable);
    run.write(kNetworkFile, "<RootNode>\n\t<PPPoEParam PPPoEEnableFlag=\"false\" />\n</RootNode>\n");
    EXPECT_EQ(run.run({{"pppoe_param", "2"}, {"device_port", "2"}, {"encode_quality", "2"}}),
              handled(kDatabase, "pppoe_param", -1) + handled(kDatabase, "device_port", -1) +
                  handled(kDatabase, "encode_quality", -1) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "PPPoEParam"), "<PPPoEParam PPPoEEnableFlag=\"false\" />\n");
}

const std::string kDeviceTypeXml =
    "<DeviceTypeConfig>\n\t<DeviceTypeList>\n\t\t<DeviceType DeviceTypeId=\"7\" DeviceTypeName=\"Dome\" />\n"
    "\t\t<Entry DeviceTypeName=\"NoId\" />\n\t</DeviceTypeList>\n</DeviceTypeConfig>\n";
const char kDeviceTypesFromXml[] =
    "<DeviceTypeList>\n\t<DeviceType DeviceTypeId=\"7\" DeviceTypeName=\"Dome\" />\n"
    "\t<DeviceType DeviceTypeId=\"0\" DeviceTypeName=\"NoId\" />\n</DeviceTypeList>\n";
const char kDeviceTypesFromTable[] =
    "<DeviceTypeList>\n\t<DeviceType DeviceTypeId=\"1\" DeviceTypeName=\"IPC\" />\n"
    "\t<DeviceType DeviceTypeId=\"2\" DeviceTypeName=\"\" />\n</DeviceTypeList>\n";

TEST(DeviceTypeHandlerTest, TableAndFileTheLaterWins)
{
    const std::string table = std::string(kDeviceTypeTable) +
                              "INSERT INTO device_type VALUES (1, 'IPC');"
                              "INSERT INTO device_type VALUES (2, 'a-name-of-17-char');";
    {
        HandlerRun run;
        run.database(table);
        run.write(programConfig("DeviceType.xml"), kDeviceTypeXml);
        EXPECT_EQ(run.run({{"device_type", "2"}, {"DeviceType.xml", "3"}}),
                  handled(kDatabase, "device_type", 0) +
                      "DeviceTypeXml::parseDomainXmlNode get DeviceTypeId failed \n" +
                      handled(programConfig("DeviceType.xml"), "DeviceType.xml", 0) + kFinish);
        EXPECT_EQ(run.node(kUserFile, "DeviceTypeList"), kDeviceTypesFromXml);
    }
    HandlerRun run;
    run.database(table);
    run.write(programConfig("DeviceType.xml"), kDeviceTypeXml);
    EXPECT_EQ(run.run({{"DeviceType.xml", "3"}, {"device_type", "2"}}),
              "DeviceTypeXml::parseDomainXmlNode get DeviceTypeId failed \n" +
                  handled(programConfig("DeviceType.xml"), "DeviceType.xml", 0) +
                  handled(kDatabase, "device_type", 0) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "DeviceTypeList"), kDeviceTypesFromTable);
}

// A new file already on disk in UTF-8 (an earlier run) takes a GB2312 value
// of the old database: both come out in UTF-8, run after run.
TEST(DeviceTypeHandlerTest, GB2312NameFromTheDatabaseBesideUtf8OnDisk)
{
    const std::string zhUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    HandlerRun run;
    run.write(kUserFile, "<RootNode>\n\t<Other name=\"" + zhUtf8 + "\" />\n</RootNode>\n");
    const std::string expected = "<RootNode>\n\t<Other name=\"" + zhUtf8 +
                                 "\" />\n\t<DeviceTypeList>\n\t\t<DeviceType DeviceTypeId=\"1\" DeviceTypeName=\"" +
                                 doorUtf8 + "\" />\n\t</DeviceTypeList>\n</RootNode>\n";
    for (int round = 0; round < 2; ++round) {
        // The re-run gets the old database again.
        std::remove(run.root().under(kDatabase).c_str());
        run.database(std::string(kDeviceTypeTable) + "INSERT INTO device_type VALUES (1, CAST(X'B4F3C3C5' AS TEXT));");
        EXPECT_EQ(run.run({{"device_type", "2"}}), handled(kDatabase, "device_type", 0) + kFinish) << round;
        EXPECT_EQ(run.root().readFile(kUserFile), expected) << round;
    }
}

TEST(DeviceTypeHandlerTest, NothingToReadWritesNothing)
{
    HandlerRun run;
    run.database(kDeviceTypeTable);
    run.write(programConfig("DeviceType.xml"), "<DeviceTypeConfig>\n\t<Other />\n</DeviceTypeConfig>\n");
    EXPECT_EQ(run.run({{"device_type", "2"}, {"DeviceType.xml", "3"}}),
              handled(kDatabase, "device_type", -1) +
                  handled(programConfig("DeviceType.xml"), "DeviceType.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kUserFile, "DeviceTypeList"), "");
}

std::string fontItem(const std::string& camera, const std::string& inverse, bool withAlpha1 = true)
{
    return "<ConfigItem CameraId=\"" + camera + "\" fontId=\"2\" InverseFlag=\"" + inverse +
           "\" Red=\"300\" Green=\"1\" Blue=\"2\" Alpha=\"3\" Red1=\"4\" Green1=\"5\" Blue1=\"6\"" +
           (withAlpha1 ? " Alpha1=\"7\"" : "") + " />\n";
}

TEST(OSDFontHandlerTest, FontsInItemOrder)
{
    HandlerRun run;
    run.write(configFile("OSDFontConfigure.xml"),
              oldFile("OSDFontConfigure", "<Configure name=\"OSDFontTypeList\">\n" + fontItem("1", "false") +
                                              fontItem("2", "true") + "</Configure>\n"));
    EXPECT_EQ(run.run({{"OSDFontConfigure.xml", "1"}}),
              handled(configFile("OSDFontConfigure.xml"), "OSDFontConfigure.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "VideoOSDFontList"),
              "<VideoOSDFontList>\n"
              "\t<OSDFont CameraID=\"1\" StreamID=\"0\" InverseFlag=\"false\" FontID=\"2\" Red=\"300\" Green=\"1\""
              " Blue=\"2\" Alpha=\"3\" Red1=\"4\" Green1=\"5\" Blue1=\"6\" Alpha1=\"7\" />\n"
              "\t<OSDFont CameraID=\"2\" StreamID=\"0\" InverseFlag=\"true\" FontID=\"2\" Red=\"300\" Green=\"1\""
              " Blue=\"2\" Alpha=\"3\" Red1=\"4\" Green1=\"5\" Blue1=\"6\" Alpha1=\"7\" />\n"
              "</VideoOSDFontList>\n");
}

TEST(OSDFontHandlerTest, OneIncompleteItemFailsTheFile)
{
    HandlerRun run;
    run.write(kCameraFile, "<RootNode>\n\t<VideoOSDFontList />\n</RootNode>\n");
    run.write(configFile("OSDFontConfigure.xml"),
              oldFile("OSDFontConfigure", "<Configure name=\"OSDFontTypeList\">\n" + fontItem("1", "false") +
                                              fontItem("2", "true", false) + "</Configure>\n"));
    EXPECT_EQ(run.run({{"OSDFontConfigure.xml", "1"}}),
              handled(configFile("OSDFontConfigure.xml"), "OSDFontConfigure.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kCameraFile, "VideoOSDFontList"), "<VideoOSDFontList />\n");
}

}  // namespace
