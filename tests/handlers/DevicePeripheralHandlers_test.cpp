// The service, display-custom, stream multicast, PTZ, serial, tone arm,
// communication, registration, user-defined and detection handlers through
// confextract.

#include "tests/handlers/SecondHandlerNodes.h"

#include <gtest/gtest.h>

using namespace handlerrun;

namespace {

int countChildren(HandlerRun& run, const std::string& file, const std::string& node, const std::string& child)
{
    SafePointer<DomainXmlNode> parent = run.parsed(file, node);
    if (parent.isNull()) {
        return -1;
    }
    std::vector<SafePointer<DomainXmlNode> > children;
    parent->getChildNodeList(child, children);
    return static_cast<int>(children.size());
}

TEST(ServiceHandlerTest, UpnpAndBonjourSwitches)
{
    HandlerRun run;
    const std::string path = configFile("ServiceParamConfig.xml");
    run.write(path, oldFile("ServiceParam", "\t<Configure name=\"UpnpServiceParam\" UpnpEnableFlag=\"true\" />\n"));
    EXPECT_EQ(run.run({{"ServiceParamConfig.xml", "1"}}, secondEntries()),
              handled(path, "ServiceParamConfig.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "UpnpServiceParam"), "<UpnpServiceParam UpnpEnableFlag=\"true\" />\n");
    EXPECT_EQ(run.node(kNetworkFile, "BonjourServiceParam"), "<BonjourServiceParam BonjourEnableFlag=\"false\" />\n");
    const std::string file = run.root().readFile(kNetworkFile);
    EXPECT_LT(file.find("<UpnpServiceParam"), file.find("<BonjourServiceParam"));
}

TEST(ServiceHandlerTest, UpnpElementKeepsItsNameAndIsReplacedOnARerun)
{
    // The node table calls the node "Upnp"; the element is "UpnpServiceParam"
    // all the same, and a second run replaces it instead of adding one.
    std::vector<harness::NodeEntry> entries = secondEntriesWithout("UpnpServiceParam");
    entries.push_back({"UpnpServiceParam", "Upnp", kNetworkFile});
    HandlerRun run;
    const std::string path = configFile("ServiceParamConfig.xml");
    const std::string text = oldFile("ServiceParam", "\t<Configure name=\"UpnpServiceParam\" UpnpEnableFlag=\"true\" />\n"
                                                     "\t<Configure name=\"BonjourServiceParam\" BonjourEnableFlag=\"true\" />\n");
    run.write(kNetworkFile, "<NetworkConfig>\n\t<Upnp Kept=\"yes\" />\n</NetworkConfig>\n");
    for (int pass = 0; pass < 2; ++pass) {
        run.write(path, text);
        EXPECT_EQ(run.run({{"ServiceParamConfig.xml", "1"}}, entries), handled(path, "ServiceParamConfig.xml", 0) + kFinish);
    }
    EXPECT_EQ(run.node(kNetworkFile, "UpnpServiceParam"), "<UpnpServiceParam UpnpEnableFlag=\"true\" />\n");
    EXPECT_EQ(run.node(kNetworkFile, "Upnp"), "<Upnp Kept=\"yes\" />\n");
    EXPECT_EQ(run.node(kNetworkFile, "BonjourServiceParam"), "<BonjourServiceParam BonjourEnableFlag=\"true\" />\n");
}

TEST(ServiceHandlerTest, FailuresAreReported)
{
    const std::string path = configFile("ServiceParamConfig.xml");
    {
        // An unreadable file writes no switches of defaults.
        HandlerRun run;
        run.write(path, "<Configure name=\"ServiceParam\"><Con");
        EXPECT_EQ(run.run({{"ServiceParamConfig.xml", "1"}}, secondEntries()),
                  handled(path, "ServiceParamConfig.xml", -1) + kFinish);
        EXPECT_EQ(run.node(kNetworkFile, "UpnpServiceParam"), "");
        EXPECT_EQ(run.node(kNetworkFile, "BonjourServiceParam"), "");
    }
    // A node that cannot be written: the other one is still written.
    HandlerRun run;
    run.write(path, oldFile("ServiceParam", "\t<Configure name=\"BonjourServiceParam\" BonjourEnableFlag=\"true\" />\n"));
    EXPECT_EQ(run.run({{"ServiceParamConfig.xml", "1"}}, secondEntriesWithout("UpnpServiceParam")),
              handled(path, "ServiceParamConfig.xml", -2) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "BonjourServiceParam"), "<BonjourServiceParam BonjourEnableFlag=\"true\" />\n");
}

TEST(SpecialCustomHandlerTest, ShowFlags)
{
    const std::string path = configFile("SpecialCustomConfig.xml");
    {
        HandlerRun run;
        run.write(path, oldFile("SpecialCustomConfig", "\t<Configure name=\"DisplayInfo\" ShowFlag=\"true\" />\n"
                                                       "\t<Configure name=\"StreamName\" ShowFlag=\"true\" />\n"
                                                       "\t<Configure name=\"EncodeType\" />\n"
                                                       "\t<Configure name=\"ResolutionName\" ShowFlag=\"true\" />\n"
                                                       "\t<Configure name=\"BitRate\" ShowFlag=\"true\" />\n"));
        EXPECT_EQ(run.run({{"SpecialCustomConfig.xml", "1"}}, secondEntries()),
                  handled(path, "SpecialCustomConfig.xml", 0) + kFinish);
        EXPECT_EQ(run.node(kSystemFile, "SpecialCustom"),
                  "<SpecialCustom DispalyInfoShowFlag=\"true\" StreamNameShowFlag=\"true\" EncodeTypeShowFlag=\"false\""
                  " ResolutionNameShowFlag=\"true\" FrameRateShowFlag=\"false\" BitRateShowFlag=\"true\" />\n");
    }
    HandlerRun run;
    run.write(path, "<Configure name=\"SpecialCustomConfig\"><Con");
    EXPECT_EQ(run.run({{"SpecialCustomConfig.xml", "1"}}, secondEntries()),
              handled(path, "SpecialCustomConfig.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kSystemFile, "SpecialCustom"), "");
}

TEST(MulticastHandlerTest, FirstItemOfEveryEntry)
{
    HandlerRun run;
    const std::string path = configFile("AVStreamMulticastAddrConfigure.xml");
    run.write(path, oldFile("AVStreamMulticastAddrConfigure",
                            "\t<Configure name=\"AVStreamMulticastAddr\">\n"
                            "\t\t<ConfigItem DeviceId=\"OTHER\" CameraId=\"2\" MulticastIP=\"239.0.0.2\" MulticastProt=\"5000\" />\n"
                            "\t\t<ConfigItem DeviceId=\"second\" CameraId=\"9\" MulticastIP=\"239.9.9.9\" MulticastProt=\"9\" />\n"
                            "\t</Configure>\n"
                            "\t<Configure name=\"AVStreamMulticastAddr\">\n"
                            "\t\t<ConfigItem DeviceId=\"" + std::string(33, 'd') + "\" CameraId=\"1\" MulticastIP=\"" +
                                std::string(49, '1') + "\" />\n"
                            "\t</Configure>\n"));
    EXPECT_EQ(run.run({{"AVStreamMulticastAddrConfigure.xml", "1"}}, secondEntries()),
              handled(path, "AVStreamMulticastAddrConfigure.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "AVStreamMulticastAddrList"),
              "<AVStreamMulticastAddrList>\n"
              "\t<AVStreamMulticastAddr DeviceId=\"OTHER\" CameraId=\"2\" MulticastIP=\"239.0.0.2\" MulticastProt=\"5000\" />\n"
              "\t<AVStreamMulticastAddr DeviceId=\"\" CameraId=\"1\" MulticastIP=\"\" MulticastProt=\"0\" />\n"
              "</AVStreamMulticastAddrList>\n");
}

TEST(PTZHandlerTest, ParamDefaultDeviceAndFailures)
{
    struct Case {
        const char* label;
        std::string text;
        std::string printed;
        int result;
        const char* node;
    };
    const std::string failed = "objPTZParamConfig.getPTZParamList Failed ! ";
    const Case cases[] = {
        {"internal id without devices", oldFile("PTZParamConfigure", "\t<Configure name=\"InternalPTZParam\" InternalPTZId=\"3\" />\n"),
         "PTZParamConfigureHandler::configuerHandler nInternalPTZId = 3\n" + failed, 0,
         "<PTZParam InternalPTZId=\"3\">\n\t<PTZParamList>\n"
         "\t\t<PTZParam PTZEnableFlag=\"false\" CameraId=\"1\" PTZDeviceId=\"3\" PTZProtocol=\"0\" ComId=\"0\""
         " BaudRate=\"9600\" DataBits=\"8\" StopBits=\"0\" Parity=\"0\" />\n\t</PTZParamList>\n</PTZParam>\n"},
        {"two devices",
         oldFile("PTZParamConfigure",
                 "\t<Configure name=\"PTZParam\">\n\t\t<ConfigItem PTZEnableFlag=\"true\" CameraId=\"1\" PTZProtocol=\"4\""
                 " ComId=\"1\" BaudRate=\"2400\" DataBits=\"7\" StopBits=\"1\" Parity=\"2\" />\n\t</Configure>\n"
                 "\t<Configure name=\"PTZParam\">\n\t\t<ConfigItem PTZDeviceId=\"5\" />\n\t</Configure>\n"),
         "", 0,
         "<PTZParam InternalPTZId=\"0\">\n\t<PTZParamList>\n"
         "\t\t<PTZParam PTZEnableFlag=\"true\" CameraId=\"1\" PTZDeviceId=\"1\" PTZProtocol=\"4\" ComId=\"1\""
         " BaudRate=\"2400\" DataBits=\"7\" StopBits=\"1\" Parity=\"2\" />\n"
         "\t\t<PTZParam PTZEnableFlag=\"false\" CameraId=\"1\" PTZDeviceId=\"5\" PTZProtocol=\"0\" ComId=\"0\""
         " BaudRate=\"9600\" DataBits=\"8\" StopBits=\"0\" Parity=\"0\" />\n\t</PTZParamList>\n</PTZParam>\n"},
        // An unreadable file writes no default device over a good node.
        {"unreadable", "<Configure name=\"PTZParamConfigure\"><Con", failed, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandlerRun run;
        const std::string path = configFile("PTZParamConfigure.xml");
        run.write(path, c.text);
        EXPECT_EQ(run.run({{"PTZParamConfigure.xml", "1"}}, secondEntries()),
                  c.printed + handled(path, "PTZParamConfigure.xml", c.result) + kFinish);
        EXPECT_EQ(run.node(kPTZFile, "PTZParam"), c.node);
    }
}

TEST(PTZHandlerTest, ProtocolsAndTimers)
{
    HandlerRun run;
    run.write(configFile("PTZProtocolConfigure.xml"),
              oldFile("PTZProtocolConfigure", "\t<Configure name=\"PTZProtocol\">\n"
                                              "\t\t<ConfigItem PTZProtocolId=\"1\" PTZProtocolName=\"PELCO-D\" />\n"
                                              "\t\t<ConfigItem PTZProtocolName=\"" + std::string(17, 'p') + "\" />\n"
                                              "\t</Configure>\n"));
    run.write(configFile("PTZTimerConfigure.xml"),
              oldFile("PTZTimerConfigure",
                      "\t<Configure name=\"PTZTimerParam\" CameraId=\"1\" TimerMode=\"1\" EnableFlag=\"true\">\n"
                      "\t\t<Configure name=\"TimeStruct\" TimeZone=\"8\" DaylightSavingTime=\"0\" Year=\"2024\" Month=\"5\""
                      " Day=\"6\" DayOfWeek=\"1\" Hour=\"7\" Minute=\"8\" Second=\"9\" Milliseconds=\"10\" />\n"
                      "\t\t<Configure name=\"PTZTimerTimeSegment\">\n"
                      "\t\t\t<ConfigItem BeginTime=\"0\" EndTime=\"3600\" PTZOperation=\"cruise1\" />\n"
                      "\t\t\t<ConfigItem BeginTime=\"3600\" PTZOperation=\"skipped\" />\n"
                      "\t\t</Configure>\n\t</Configure>\n"
                      "\t<Configure name=\"PTZTimerParam\">\n"
                      "\t\t<Configure name=\"TimeStruct\" TimeZone=\"8\" />\n\t</Configure>\n"));
    EXPECT_EQ(run.run({{"PTZProtocolConfigure.xml", "1"}, {"PTZTimerConfigure.xml", "1"}}, secondEntries()),
              handled(configFile("PTZProtocolConfigure.xml"), "PTZProtocolConfigure.xml", 0) +
                  handled(configFile("PTZTimerConfigure.xml"), "PTZTimerConfigure.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kPTZFile, "PTZProtocolList"),
              "<PTZProtocolList>\n\t<PTZProtocol ProtocolId=\"1\" ProtocolName=\"PELCO-D\" />\n"
              "\t<PTZProtocol ProtocolId=\"0\" ProtocolName=\"\" />\n</PTZProtocolList>\n");
    const std::string zero = "<TimeStruct TimeZone=\"0\" DaylightSavingTime=\"0\" Year=\"0\" Month=\"0\" Day=\"0\""
                             " DayOfWeek=\"0\" Hour=\"0\" Minute=\"0\" Second=\"0\" Milliseconds=\"0\" />";
    EXPECT_EQ(run.node(kPTZFile, "PTZTimerList"),
              "<PTZTimerList>\n"
              "\t<PTZTimerParam CameraId=\"1\" TimerMode=\"1\" EnableFlag=\"true\">\n"
              "\t\t<TimeStruct TimeZone=\"8\" DaylightSavingTime=\"0\" Year=\"2024\" Month=\"5\" Day=\"6\" DayOfWeek=\"1\""
              " Hour=\"7\" Minute=\"8\" Second=\"9\" Milliseconds=\"10\" />\n"
              "\t\t<PTZTimerTimeSegment BeginTime=\"0\" EndTime=\"3600\" PTZOperation=\"cruise1\" />\n"
              "\t</PTZTimerParam>\n"
              "\t<PTZTimerParam CameraId=\"0\" TimerMode=\"2\" EnableFlag=\"false\">\n"
              "\t\t" + zero + "\n\t</PTZTimerParam>\n"
              "</PTZTimerList>\n");
}

TEST(PTZHandlerTest, ProtocolAndTimerFilesWithoutEntries)
{
    HandlerRun run;
    run.write(configFile("PTZProtocolConfigure.xml"),
              oldFile("PTZProtocolConfigure", "\t<Configure name=\"PTZProtocol\" />\n"));
    run.write(configFile("PTZTimerConfigure.xml"), oldFile("PTZTimerConfigure", "\t<Configure name=\"Other\" />\n"));
    EXPECT_EQ(run.run({{"PTZProtocolConfigure.xml", "1"}, {"PTZTimerConfigure.xml", "1"}}, secondEntries()),
              handled(configFile("PTZProtocolConfigure.xml"), "PTZProtocolConfigure.xml", -1) +
                  handled(configFile("PTZTimerConfigure.xml"), "PTZTimerConfigure.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kPTZFile, "PTZProtocolList"), "");
    EXPECT_EQ(run.node(kPTZFile, "PTZTimerList"), "");
}

TEST(SerialHandlerTest, SerialToneArmAndCommunication)
{
    HandlerRun run;
    run.database("CREATE TABLE rs485_device (device_id TEXT, com_id INTEGER, name TEXT, data_bits INTEGER,"
                 " stop_bits INTEGER, parity INTEGER);"
                 "INSERT INTO rs485_device VALUES ('DV3120A2311000427', 1, 'COM1', 8, 1, 0);"
                 "INSERT INTO rs485_device VALUES ('DV3120A2311000427', 2, '" + std::string(33, 'c') + "', 7, 0, 2);"
                 "CREATE TABLE tone_arm_param (device_id TEXT, camera_id INTEGER, tone_arm_enable_flag INTEGER,"
                 " tone_arm_type INTEGER, volume INTEGER);"
                 "INSERT INTO tone_arm_param VALUES ('DV3120A2311000427', 2, 1, 1, 99);"
                 "INSERT INTO tone_arm_param VALUES ('DV3120A2311000427', 1, 2, 1, 60);"
                 "INSERT INTO tone_arm_param VALUES ('DV3120A2311000427', 1, 256, 2, 70);"
                 "CREATE TABLE communication_param (device_id TEXT, ip_proto_flag INTEGER);"
                 "INSERT INTO communication_param VALUES ('DV3120A2311000427', 2);");
    EXPECT_EQ(run.run({{"rs485_device", "2"}, {"tone_arm_param", "2"}, {"communication_param", "2"}}, secondEntries()),
              handled(kDatabase, "rs485_device", 0) + handled(kDatabase, "tone_arm_param", 0) +
                  handled(kDatabase, "communication_param", 0) + kFinish);
    EXPECT_EQ(run.node(kPTZFile, "RS485DeviceList"),
              "<RS485DeviceList>\n"
              "\t<RS485Device ComId=\"1\" ComName=\"COM1\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"1\" Parity=\"0\""
              " FlowControl=\"1\" />\n"
              "\t<RS485Device ComId=\"2\" ComName=\"\" BaudRate=\"9600\" DataBits=\"7\" StopBits=\"0\" Parity=\"2\""
              " FlowControl=\"1\" />\n"
              "</RS485DeviceList>\n");
    EXPECT_EQ(run.node(kCameraFile, "ToneArmParamList"),
              "<ToneArmParamList>\n\t<ToneArmParam CameraId=\"1\" ToneArmEnableFlag=\"false\" ToneArmType=\"2\""
              " Volume=\"70\" />\n</ToneArmParamList>\n");
    EXPECT_EQ(run.node(kNetworkFile, "CommunicationParam"),
              "<CommunicationParam>\n\t<CommunicationParam IPProtoFlag=\"2\" />\n</CommunicationParam>\n");
}

TEST(SerialHandlerTest, RowsOfOtherKeys)
{
    HandlerRun run;
    run.database("CREATE TABLE rs485_device (device_id TEXT, com_id INTEGER);"
                 "INSERT INTO rs485_device VALUES ('OTHER', 1);"
                 "CREATE TABLE tone_arm_param (device_id TEXT, camera_id INTEGER, volume INTEGER);"
                 "INSERT INTO tone_arm_param VALUES ('DV3120A2311000427', 2, 1);"
                 "CREATE TABLE communication_param (device_id TEXT);"
                 "INSERT INTO communication_param VALUES ('DV3120A2311000427');");
    EXPECT_EQ(run.run({{"rs485_device", "2"}, {"tone_arm_param", "2"}, {"communication_param", "2"}},
                      secondEntriesWithout("CommunicationParam")),
              handled(kDatabase, "rs485_device", -1) + handled(kDatabase, "tone_arm_param", -1) +
                  handled(kDatabase, "communication_param", -2) + kFinish);
    EXPECT_EQ(run.node(kPTZFile, "RS485DeviceList"), "");
    EXPECT_EQ(run.node(kCameraFile, "ToneArmParamList"), "");
}

std::string group(const std::string& name, const std::string& items)
{
    return "\t<Configure name=\"" + name + "\">\n" + items + "\t</Configure>\n";
}

std::string item(const std::string& type, const std::string& value)
{
    return "\t\t<ConfigItem ParamItemType=\"" + type + "\" ParamItemValue=\"" + value + "\" />\n";
}

TEST(RegistrationHandlerTest, GroupsBecomeTheTypedRecord)
{
    HandlerRun run;
    const std::string path = configFile("CMSRegisterInfoConfigure.xml");
    run.write(path, oldFile("CMSRegisterInfoConfigure",
                            group("version", item("v", "1")) +
                                group("CMSRegisterInfoDevice", item("CMSRegisterInfoDeviceInfo", "device-reg-01")) +
                                group("CMSExternConfig", item("CMSExternConfigParam1", "ext1") +
                                                             item("CMSExternConfigParam3", std::string(65, 'e'))) +
                                group("CMSRegisterServer", item("CMSRegisterServerIp1", "10.0.0.1") +
                                                               item("CMSRegisterServerPort1", "8080") +
                                                               item("CMSRegisterServerPort2", "70000") +
                                                               item("CMSRegisterServerPort3", "-1") +
                                                               item("CMSRegisterServerPort4", "12ab")) +
                                group("CMSRegisterServer", item("CMSRegisterServerPort1", "9090") +
                                                               item("CMSRegisterServerIp2", std::string(49, '2'))) +
                                group("CMSRegisterInfoCamera", item("CMSRegisterInfoCameraId", "1") +
                                                                   item("CMSRegisterInfoCameraInfo", "cam-reg-1")) +
                                group("CMSRegisterInfoCamera", item("Other", "x")) + group("Unrelated", item("a", "b"))));
    EXPECT_EQ(run.run({{"CMSRegisterInfoConfigure.xml", "1"}}, secondEntries()),
              handled(path, "CMSRegisterInfoConfigure.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "CameraRegisterInfoParamList"),
              "<CameraRegisterInfoParamList>\n"
              "\t<CMSDeviceRegisterInfoParam DeviceRegisterID=\"device-reg-01\" />\n"
              "\t<CMSExternConfigParam ExternConfig1=\"ext1\" ExternConfig2=\"\" ExternConfig3=\"\" />\n"
              "\t<CMSRegisterServerParam RegisterSrvIP1=\"10.0.0.1\" RegisterSrvPORT1=\"9090\" RegisterSrvIP2=\"\""
              " RegisterSrvPORT2=\"4464\" RegisterSrvIP3=\"\" RegisterSrvPORT3=\"65535\" RegisterSrvIP4=\"\""
              " RegisterSrvPORT4=\"12\" />\n"
              "\t<CMSCameraRegisterInfoParamList>\n"
              "\t\t<CMSCameraRegisterInfoParam CameraID=\"1\" CameraRegisterID=\"cam-reg-1\" />\n"
              "\t\t<CMSCameraRegisterInfoParam CameraID=\"0\" CameraRegisterID=\"\" />\n"
              "\t</CMSCameraRegisterInfoParamList>\n"
              "</CameraRegisterInfoParamList>\n");
}

TEST(RegistrationHandlerTest, UserDefinedGroupsCopiedVerbatim)
{
    HandlerRun run;
    const std::string path = configFile("UserDefineParamConfigure.xml");
    run.write(path, oldFile("UserDefineParamConfigure",
                            group("version", item("v", "1")) + group("Empty", "") +
                                group("CMSRegisterServer", item("CMSRegisterServerIp1", "10.0.0.1")) +
                                group("Custom", item("key", "value") + "\t\t<ConfigItem ParamItemType=\"nothing\" />\n") +
                                group("Custom", item("key", "second"))));
    EXPECT_EQ(run.run({{"UserDefineParamConfigure.xml", "1"}}, secondEntries()),
              handled(path, "UserDefineParamConfigure.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kSystemFile, "UserDefineParamList"),
              "<UserDefineParamList>\n"
              "\t<UserDefineParam UserDefineParamType=\"CMSRegisterServer\">\n\t\t<UserDefineParamItemList>\n"
              "\t\t\t<UserDefineParamItem UserDefineParamItemType=\"CMSRegisterServerIp1\""
              " UserDefineParamItemValue=\"10.0.0.1\" />\n\t\t</UserDefineParamItemList>\n\t</UserDefineParam>\n"
              "\t<UserDefineParam UserDefineParamType=\"Custom\">\n\t\t<UserDefineParamItemList>\n"
              "\t\t\t<UserDefineParamItem UserDefineParamItemType=\"key\" UserDefineParamItemValue=\"value\" />\n"
              "\t\t\t<UserDefineParamItem UserDefineParamItemType=\"nothing\" UserDefineParamItemValue=\"\" />\n"
              "\t\t</UserDefineParamItemList>\n\t</UserDefineParam>\n"
              "\t<UserDefineParam UserDefineParamType=\"Custom\">\n\t\t<UserDefineParamItemList>\n"
              "\t\t\t<UserDefineParamItem UserDefineParamItemType=\"key\" UserDefineParamItemValue=\"second\" />\n"
              "\t\t</UserDefineParamItemList>\n\t</UserDefineParam>\n"
              "</UserDefineParamList>\n");
}

TEST(RegistrationHandlerTest, FilesWithoutGroups)
{
    HandlerRun run;
    const std::string text = oldFile("X", group("version", item("v", "1")) + group("Empty", ""));
    run.write(configFile("CMSRegisterInfoConfigure.xml"), text);
    run.write(configFile("UserDefineParamConfigure.xml"), text);
    EXPECT_EQ(run.run({{"CMSRegisterInfoConfigure.xml", "1"}, {"UserDefineParamConfigure.xml", "1"}}, secondEntries()),
              handled(configFile("CMSRegisterInfoConfigure.xml"), "CMSRegisterInfoConfigure.xml", -1) +
                  handled(configFile("UserDefineParamConfigure.xml"), "UserDefineParamConfigure.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "CameraRegisterInfoParamList"), "");
    EXPECT_EQ(run.node(kSystemFile, "UserDefineParamList"), "");
}

std::string videoLoss(const std::string& deviceId, const std::string& camera)
{
    return "\t<Configure name=\"VideoLoseDetectionEvent\" deviceId=\"" + deviceId + "\" cameraId=\"" + camera +
           "\" enableFlag=\"true\" />\n";
}

std::string blindArea(const std::string& deviceId, const std::string& camera)
{
    return "\t<Configure name=\"BlindAreaParam\" DeviceID=\"" + deviceId + "\" CameraID=\"" + camera +
           "\" EnableFlag=\"true\" Type=\"1\" />\n";
}

TEST(DetectionHandlerTest, VideoLossOfEveryDeviceBlindAreasOfThisOne)
{
    HandlerRun run;
    run.write(configFile("VideoLoseDetectionConfig.xml"),
              oldFile("VideoLoseDetectionConfig", videoLoss("DV3120A2311000427", "1") + videoLoss("OTHER", "2")));
    run.write(configFile("BlindAreaParamConfig.xml"),
              oldFile("BlindAreaParamConfig", blindArea("DV3120A2311000427", "1") + blindArea("dv3120a2311000427", "2") +
                                                  blindArea("OTHER", "3") + blindArea("DV3120A2311000427", "4")));
    EXPECT_EQ(run.run({{"VideoLoseDetectionConfig.xml", "1"}, {"BlindAreaParamConfig.xml", "1"}}, secondEntries()),
              handled(configFile("VideoLoseDetectionConfig.xml"), "VideoLoseDetectionConfig.xml", 0) +
                  handled(configFile("BlindAreaParamConfig.xml"), "BlindAreaParamConfig.xml", 0) + kFinish);
    EXPECT_EQ(countChildren(run, kAlarmFile, "VideoLoseDetectionEventList", "VideoLoseDetectionEvent"), 2);
    const std::string loss = run.node(kAlarmFile, "VideoLoseDetectionEventList");
    EXPECT_LT(loss.find("DV3120A2311000427"), loss.find("OTHER")) << loss;
    EXPECT_EQ(countChildren(run, kCameraFile, "BlindAreaParamList", "BlindAreaParam"), 2);
    const std::string areas = run.node(kCameraFile, "BlindAreaParamList");
    EXPECT_NE(areas.find("\"4\""), std::string::npos) << areas;
    EXPECT_EQ(areas.find("\"2\""), std::string::npos) << areas;
    EXPECT_EQ(areas.find("\"3\""), std::string::npos) << areas;
}

TEST(DetectionHandlerTest, NothingToMigrate)
{
    HandlerRun run;
    run.write(configFile("VideoLoseDetectionConfig.xml"), oldFile("VideoLoseDetectionConfig", blindArea("x", "1")));
    run.write(configFile("BlindAreaParamConfig.xml"), oldFile("BlindAreaParamConfig", blindArea("OTHER", "1")));
    EXPECT_EQ(run.run({{"VideoLoseDetectionConfig.xml", "1"}, {"BlindAreaParamConfig.xml", "1"}}, secondEntries()),
              handled(configFile("VideoLoseDetectionConfig.xml"), "VideoLoseDetectionConfig.xml", -1) +
                  handled(configFile("BlindAreaParamConfig.xml"), "BlindAreaParamConfig.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kAlarmFile, "VideoLoseDetectionEventList"), "");
    EXPECT_EQ(run.node(kCameraFile, "BlindAreaParamList"), "");
}

}  // namespace
