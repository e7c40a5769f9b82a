// The external device, 3G policy, MTU, multicast and protocol list handlers
// through confextract.

#include "tests/handlers/HandlerRun.h"

#include <gtest/gtest.h>

using namespace handlerrun;

namespace {

// Calls nest from the inside out: a child is finished text that the parent pastes between its
// tags. Attributes go in unescaped, so the caller supplies complete name="value" pairs. An empty
// attribute string drops the separating space as well, and without children the element is just an
// opening and a closing tag.
std::string node(const std::string& name, const std::string& attributes = "", const std::string& children = "")
{
    return "<Configure name=\"" + name + "\"" + (attributes.empty() ? "" : " " + attributes) + ">" + children +
           "</Configure>\n";
}

// Nothing is added to the attributes, so a test can leave out the one a handler looks for, as
// Other="4" does among the cameras below.
std::string item(const std::string& attributes)
{
    return "<ConfigItem " + attributes + " />\n";
}

// The port settings are fixed and the interface type alone varies, because the type decides
// whether the section is migrated: 1 is, 2 is not.
std::string serial(const std::string& interfaceType)
{
    return node("ExternInterface", "InterfaceType=\"" + interfaceType + "\"",
                node("RS485Device", "ComId=\"2\" BaudRate=\"4800\" DataBits=\"7\" StopBits=\"1\" Parity=\"2\""));
}

// What serial("1") must turn into, indented for its place inside a section. ComName and
// FlowControl do not occur in the old text, so their values here are defaults, and a changed
// default fails the text comparison.
const char kSerialText[] =
    "\t<ExternInterface InterfaceType=\"1\">\n\t\t<RS485Device ComId=\"2\" ComName=\"\" BaudRate=\"4800\""
    " DataBits=\"7\" StopBits=\"1\" Parity=\"2\" FlowControl=\"1\" />\n\t</ExternInterface>\n";

TEST(ExternDeviceHandlerTest, EachCompleteSectionIsItsOwnNode)
{
    HandlerRun run;
    // The node is seeded with EnableFlag true while the old file says false, so the last check can
    // tell an untouched node from a rewritten one.
    run.write(kPTZFile, "<RootNode>\n\t<ScanRegistersParam EnableFlag=\"true\" />\n</RootNode>\n");
    // The middle item has no CameraId. It must be dropped without spoiling its neighbours, so
    // three items give two cameras, 3 and 5.
    run.write(configFile("ExternDeviceConfigure.xml"),
              oldFile("ExternDeviceConfigure",
                      node("PTZKeyboardParam", "EnableFlag=\"true\"", serial("1")) +
                          node("CashRegistersParam", "EnableFlag=\"true\" OSDTopX=\"10\" OSDTopY=\"20\"",
                               node("CameraList", "",
                                    item("CameraId=\"3\"") + item("Other=\"4\"") + item("CameraId=\"5\"")) +
                                   serial("1")) +
                          // Interface type 2: not migrated, the old node stays.
                          node("ScanRegistersParam", "EnableFlag=\"false\"", serial("2"))));
    // The section that is not migrated does not count as a failure: the result is still 0.
    EXPECT_EQ(run.run({{"ExternDeviceConfigure.xml", "1"}}),
              handled(configFile("ExternDeviceConfigure.xml"), "ExternDeviceConfigure.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kPTZFile, "PTZKeyboardParam"),
              std::string("<PTZKeyboardParam EnableFlag=\"true\">\n") + kSerialText + "</PTZKeyboardParam>\n");
    // This node is read through the parser because a few values are enough here. OSDLanguage is
    // not in the old file, so its 1 is the default.
    const SafePointer<DomainXmlNode> cash = run.parsed(kPTZFile, "CashRegistersParam");
    ASSERT_FALSE(cash.isNull());
    int value = 0;
    EXPECT_TRUE(cash->getProperty("OSDTopY", value));
    EXPECT_EQ(value, 20);
    EXPECT_TRUE(cash->getProperty("OSDLanguage", value));
    EXPECT_EQ(value, 1);
    SafePointer<DomainXmlNode> cameras;
    ASSERT_TRUE(cash->getChildNode("CameraList", cameras));
    std::vector<SafePointer<DomainXmlNode> > ids;
    cameras->getChildNodeList(ids);
    // A wrong count must stop the test here, since indexing past the end of the vector is
    // undefined. As the two ids differ, the checks after it also prove that the old order is kept.
    ASSERT_EQ(ids.size(), 2u);
    ids[0]->getProperty("CameraId", value);
    EXPECT_EQ(value, 3);
    ids[1]->getProperty("CameraId", value);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(run.node(kPTZFile, "ScanRegistersParam"), "<ScanRegistersParam EnableFlag=\"true\" />\n");
}

// Tells the three results apart: -1 when the file cannot be parsed, 0 when there is nothing to
// migrate, -2 when saving a section fails. Each block has its own HandlerRun, so no result depends
// on files left by another.
TEST(ExternDeviceHandlerTest, RealResults)
{
    {
        SCOPED_TRACE("unparsable file: -1 (not 0), nothing written");
        HandlerRun run;
        run.write(configFile("ExternDeviceConfigure.xml"), "<Configure name=\"x\"><broken");
        EXPECT_EQ(run.run({{"ExternDeviceConfigure.xml", "1"}}),
                  handled(configFile("ExternDeviceConfigure.xml"), "ExternDeviceConfigure.xml", -1) + kFinish);
        // The new file may not exist at all, so that is asked first and the node is looked up only
        // when there is a file to read.
        EXPECT_FALSE(run.root().exists(kPTZFile) && !run.node(kPTZFile, "PTZKeyboardParam").empty());
    }
    {
        SCOPED_TRACE("readable file without a device: nothing to do");
        HandlerRun run;
        run.write(configFile("ExternDeviceConfigure.xml"), oldFile("ExternDeviceConfigure", ""));
        EXPECT_EQ(run.run({{"ExternDeviceConfigure.xml", "1"}}),
                  handled(configFile("ExternDeviceConfigure.xml"), "ExternDeviceConfigure.xml", 0) + kFinish);
    }
    {
        SCOPED_TRACE("a write fails: -2, the other sections are still written");
        HandlerRun run;
        // Without its entry in the node table the keyboard section cannot be saved, which is how
        // the write failure is provoked. The loop has to leave right after the erase, because
        // erasing invalidates the iterator that the next ++it would use.
        std::vector<harness::NodeEntry> entries = nodeEntries();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->domainName == "PTZKeyboardParam") {
                entries.erase(it);
                break;
            }
        }
        // The section that fails stands first in the old file, so giving up at the first error
        // would lose ScanRegistersParam.
        run.write(configFile("ExternDeviceConfigure.xml"),
                  oldFile("ExternDeviceConfigure", node("PTZKeyboardParam", "EnableFlag=\"true\"", serial("1")) +
                                                       node("ScanRegistersParam", "OSDDisplayNum=\"4\"", serial("1"))));
        EXPECT_EQ(run.run({{"ExternDeviceConfigure.xml", "1"}}, entries),
                  handled(configFile("ExternDeviceConfigure.xml"), "ExternDeviceConfigure.xml", -2) + kFinish);
        EXPECT_NE(run.node(kPTZFile, "ScanRegistersParam").find("OSDDisplayNum=\"4\""), std::string::npos);
    }
}

TEST(PolicyHandlerTest, ThreeGPolicyAndMTU)
{
    HandlerRun run;
    // A phone number of 33 digits is too long for its field. It comes out empty, not shortened,
    // while the flag and the content beside it are kept.
    const std::string message = node("3GMessageConnectPolicyParam",
                                     "EnableFlag=\"true\" ConnectMessagePhoneNO=\"" + std::string(33, '1') +
                                         "\" ConnectMessageContent=\"up\"");
    // The old ScheduleTime sits directly in its week. The new form wraps it in a ScheduleTimeList
    // and adds an empty segment list, CameraId 0 and an empty DeviceId, none of which the old file
    // holds.
    const std::string timed = node(
        "3GTimeConnectPolicyParam", "EnableFlag=\"true\" OnlineMode=\"2\"",
        node("ScheduleTimeParam", "",
             node("ScheduleWeekList", "",
                  node("ScheduleWeek", "WeekDay=\"3\"", node("ScheduleTime", "StartTime=\"1\" EndTime=\"2\"")))));
    run.write(configFile("I3GPolicyParamConfig.xml"),
              oldFile("I3GPolicyParamConfig", node("I3GPolicyParam", "EnableFlag=\"true\"", message + timed)));
    // The number is read up to the first character that is not a digit, so 1500abc gives 1500 and
    // still counts as success.
    run.write(configFile("MTUParamConfig.xml"),
              oldFile("MTUParamConfig", node("MTUParam", "MTUValue=\"1500abc\"")));
    // Both handlers write to the same network file, so the two node checks also show that the
    // second save keeps what the first one wrote.
    EXPECT_EQ(run.run({{"I3GPolicyParamConfig.xml", "1"}, {"MTUParamConfig.xml", "1"}}),
              handled(configFile("I3GPolicyParamConfig.xml"), "I3GPolicyParamConfig.xml", 0) +
                  handled(configFile("MTUParamConfig.xml"), "MTUParamConfig.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "MTUParam"), "<MTUParam MTUValue=\"1500\" />\n");
    // Element names starting with 3G become I3G, as an XML name cannot begin with a digit.
    EXPECT_EQ(run.node(kNetworkFile, "I3GPolicyParam"),
              "<I3GPolicyParam EnableFlag=\"true\">\n"
              "\t<I3GMessageConnectPolicyParam EnableFlag=\"true\" ConnectMessagePhoneNO=\"\""
              " ConnectMessageContent=\"up\" DisconnectMessagePhoneNO=\"\" DisconnectMessageContent=\"\" />\n"
              "\t<I3GTimeConnectPolicyParam EnableFlag=\"true\" OnlineMode=\"2\">\n"
              "\t\t<ScheduleTimeParam CameraId=\"0\" DeviceId=\"\">\n\t\t\t<ScheduleTimeSegmentList />\n"
              "\t\t\t<ScheduleWeekList>\n\t\t\t\t<ScheduleWeek WeekDay=\"3\">\n\t\t\t\t\t<ScheduleTimeList>\n"
              "\t\t\t\t\t\t<ScheduleTime StartTime=\"1\" EndTime=\"2\" />\n\t\t\t\t\t</ScheduleTimeList>\n"
              "\t\t\t\t</ScheduleWeek>\n\t\t\t</ScheduleWeekList>\n\t\t</ScheduleTimeParam>\n"
              "\t</I3GTimeConnectPolicyParam>\n</I3GPolicyParam>\n");
}

// Two ways to reach -1: the first file is broken XML, the second parses but has no MTUValue. The
// first failure must not keep the second handler from running, and neither may leave a node
// behind.
TEST(PolicyHandlerTest, UnreadableFiles)
{
    HandlerRun run;
    run.write(configFile("I3GPolicyParamConfig.xml"), "<Configure name=\"x\"><broken");
    run.write(configFile("MTUParamConfig.xml"), oldFile("MTUParamConfig", node("MTUParam", "Other=\"1\"")));
    EXPECT_EQ(run.run({{"I3GPolicyParamConfig.xml", "1"}, {"MTUParamConfig.xml", "1"}}),
              handled(configFile("I3GPolicyParamConfig.xml"), "I3GPolicyParamConfig.xml", -1) +
                  handled(configFile("MTUParamConfig.xml"), "MTUParamConfig.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "I3GPolicyParam"), "");
    EXPECT_EQ(run.node(kNetworkFile, "MTUParam"), "");
}

// The port is text so that a test can pass a number beyond 16 bits. The interval is a whole
// attribute with its leading space, so passing an empty string removes it and leaves the rest well
// formed.
std::string multicast(const std::string& port, const std::string& interval = " MulticastInterval=\"5\"")
{
    return node("MulticastParam", "MulticastEnableFlag=\"true\" MulticastPort=\"" + port + "\"" + interval +
                                      " MulticastHostIP=\"239.0.0.1\" MulticastIPProtoVer=\"1\"");
}

TEST(ListHandlerTest, MulticastAndProtocolLists)
{
    HandlerRun run;
    // Protocols A and B are there beforehand to prove that the new list replaces them and is not
    // appended to them.
    run.write(kUserFile, "<RootNode>\n\t<ProtocolTypeInfoList>\n\t\t<ProtocolConfig ProtocolName=\"A\" />\n"
                         "\t\t<ProtocolConfig ProtocolName=\"B\" />\n\t</ProtocolTypeInfoList>\n</RootNode>\n");
    // Ports are kept in 16 bits: 70000 - 65536 = 4464 is what the first entry must show, while
    // 8600 fits and passes unchanged.
    run.write(configFile("MulticastParamConfig.xml"),
              oldFile("MulticastParamConfig", multicast("70000") + multicast("8600")));
    run.write(programConfig("protocolconfig.xml"),
              oldFile("protocolconfig", node("ProtocolConfig", "", item("ProtocolName=\"ONVIF\""))));
    EXPECT_EQ(run.run({{"MulticastParamConfig.xml", "1"}, {"protocolconfig.xml", "3"}}),
              handled(configFile("MulticastParamConfig.xml"), "MulticastParamConfig.xml", 0) +
                  handled(programConfig("protocolconfig.xml"), "protocolconfig.xml", 0) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "MulticastParamList"),
              "<MulticastParamList>\n"
              "\t<MulticastParam EnableFlag=\"true\" Port=\"4464\" Interval=\"5\" IP=\"239.0.0.1\" IPProtoVer=\"1\" />\n"
              "\t<MulticastParam EnableFlag=\"true\" Port=\"8600\" Interval=\"5\" IP=\"239.0.0.1\" IPProtoVer=\"1\" />\n"
              "</MulticastParamList>\n");
    // The whole list replaces the node; a missing type is the reader's 0.
    EXPECT_EQ(run.node(kUserFile, "ProtocolTypeInfoList"),
              "<ProtocolTypeInfoList>\n\t<ProtocolConfig ProtocolName=\"ONVIF\" ProtocolId=\"\" ProtocolType=\"0\""
              " ProtocolEnable=\"false\" />\n</ProtocolTypeInfoList>\n");
}

TEST(ListHandlerTest, IncompleteMulticastEntryAndEmptyProtocolList)
{
    HandlerRun run;
    // The second entry lacks its interval. That rejects the whole list, so the complete entry for
    // port 8600 is not written either.
    run.write(configFile("MulticastParamConfig.xml"),
              oldFile("MulticastParamConfig", multicast("8600") + multicast("8601", "")));
    // A protocol section without items is a failure, not an empty list to save.
    run.write(programConfig("protocolconfig.xml"), oldFile("protocolconfig", node("ProtocolConfig")));
    EXPECT_EQ(run.run({{"MulticastParamConfig.xml", "1"}, {"protocolconfig.xml", "3"}}),
              handled(configFile("MulticastParamConfig.xml"), "MulticastParamConfig.xml", -1) +
                  handled(programConfig("protocolconfig.xml"), "protocolconfig.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kNetworkFile, "MulticastParamList"), "");
    EXPECT_EQ(run.node(kUserFile, "ProtocolTypeInfoList"), "");
}

}  // namespace
