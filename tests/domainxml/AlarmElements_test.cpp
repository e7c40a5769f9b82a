/*
 * Pins the exact XML that the alarm, privacy mask and on-screen text writers produce from their
 * data objects. Each test fills an object through its setters, passes it to a writer through the
 * elementtext helpers and compares the printed text, attribute order and defaults included. One
 * test also parses the printed text again, and the last one hands the writers an empty node. Since
 * whole strings are compared, reordering attributes in a writer breaks these tests.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "domainxml/AlarmInDeviceXml.h"
#include "domainxml/AlarmOutActionXml.h"
#include "domainxml/AlarmOutDeviceXml.h"
#include "domainxml/AlarmOverlayActionXml.h"
#include "domainxml/AlarmPTZActionXml.h"
#include "domainxml/AlarmParamXml.h"
#include "domainxml/AlarmRecordActionXml.h"
#include "domainxml/AlarmServiceParamXml.h"
#include "domainxml/AlarmTypeXml.h"
#include "domainxml/BlindAreaParamXml.h"
#include "domainxml/ColorParamXml.h"
#include "domainxml/DeviceOSDInfoXml.h"
#include "domainxml/MosaicParamXml.h"
#include "domainxml/OSDInfoXml.h"
#include "domainxml/OSDPrintTimeXml.h"
#include "tests/domainxml/ElementText.h"

using namespace elementtext;

namespace {

AlarmInDevice alarmIn(int id, const char* name, int level)
{
    AlarmInDevice d;
    d.setAlarmInId(id);
    d.setAlarmInName(name);
    d.setAlarmInValidLevel(level);
    return d;
}

// The list element and its entries share one tag here: the outer name comes from the caller, the
// inner one from the writer. The second name has 32 characters and must come out uncut.
TEST(AlarmElements, AlarmInputsAreListedInOrder)
{
    std::string name32(32, 'n');
    EXPECT_EQ(
        "<AlarmInDevice>\n"
        "\t<AlarmInDevice AlarmInId=\"1\" AlarmInName=\"door\" AlarmInValidLevel=\"0\" />\n"
        "\t<AlarmInDevice AlarmInId=\"-1\" AlarmInName=\"" + name32 + "\" AlarmInValidLevel=\"1\" />\n"
        "</AlarmInDevice>\n",
        written<AlarmInDeviceXml>(std::vector<AlarmInDevice>{alarmIn(1, "door", 0), alarmIn(-1, name32.c_str(), 1)},
                                  "AlarmInDevice"));
}

// AlarmTime keeps its sign, while the two activation times are widened to 64 bits and printed
// unsigned, so -1 becomes 2^64 - 1 = 18446744073709551615. INT_MAX looks the same either way, and
// 0.5f is printed with six decimals.
TEST(AlarmElements, AlarmOutputsWriteFrequencyAsDoubleAndTimesAsUnsigned64)
{
    AlarmOutDevice d;
    d.setAlarmOutId(2);
    d.setAlarmOutName("siren");
    d.setAlarmValidSignal(1);
    d.setAlarmMode(3);
    d.setAlarmOutFrequency(0.5f);
    d.setAlarmTime(-7);
    d.setActivatedStartTime(-1);
    d.setActivatedEndTime(INT_MAX);
    EXPECT_EQ(
        "<Top>\n"
        "\t<AlarmOutDevice AlarmOutId=\"2\" AlarmOutName=\"siren\" AlarmValidSignal=\"1\" AlarmMode=\"3\" "
        "AlarmOutFrequency=\"0.500000\" AlarmTime=\"-7\" ActivatedStartTime=\"18446744073709551615\" "
        "ActivatedEndTime=\"2147483647\" />\n"
        "</Top>\n",
        written<AlarmOutDeviceXml>(std::vector<AlarmOutDevice>{d}));
}

// AlarmParam puts its attributes on the node it is given, whereas AlarmServiceParam adds one child
// and leaves the given node bare. Values not set here, such as AlarmInterval 10 and IPProtoVer 1,
// are the defaults of the data classes.
TEST(AlarmElements, SingleSettingsInPlaceAndAsOneChild)
{
    EXPECT_EQ("<AlarmParam AlarmInterval=\"10\" />\n", written<AlarmParamXml>(AlarmParam(), "AlarmParam"));

    AlarmServiceParam service;
    service.setAlarmCenterEnableFlag(true);
    service.setAlarmCenterServerIP("10.0.0.1");
    service.setAlarmCenterServerPort(65535);
    service.setAlarmEmailAddress("a@b");
    EXPECT_EQ(
        "<AlarmServiceParam>\n"
        "\t<AlarmServiceParam AlarmCenterEnableFlag=\"true\" AlarmCenterServerIP=\"10.0.0.1\" "
        "AlarmCenterServerPort=\"65535\" AlarmEmailEnableFlag=\"false\" AlarmEmailAddress=\"a@b\" IPProtoVer=\"1\" />\n"
        "</AlarmServiceParam>\n",
        written<AlarmServiceParamXml>(service, "AlarmServiceParam"));

    AlarmType type;
    type.setAlarmTypeId(4);
    type.setAlarmTypeName("motion");
    // An empty list still succeeds and leaves the element without children.
    EXPECT_EQ("<AlarmType />\n", written<AlarmTypeXml>(std::vector<AlarmType>(), "AlarmType"));
    EXPECT_EQ("<T>\n\t<AlarmType AlarmTypeId=\"4\" AlarmTypeName=\"motion\" />\n</T>\n",
              written<AlarmTypeXml>(std::vector<AlarmType>{type}, "T"));
}

// Expected attributes follow each writer's own order, not the order of the setter calls: the
// record action starts with CameraId although DeviceId is set first.
TEST(AlarmElements, ActionEntriesInTheirOwnAttributeOrder)
{
    AlarmOutAction out;
    out.setDeviceId("dev");
    out.setAlarmOutId(1);
    out.setAlarmOutFlag(2);
    out.setEventTypeId(3);
    EXPECT_EQ("<E DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"2\" EventTypeId=\"3\" />\n",
              written<AlarmOutActionXml>(out, "E"));

    AlarmRecordAction record;
    record.setDeviceId("dev");
    record.setCameraId(1);
    record.setPreRecordTime(5);
    record.setRecordTime(30);
    record.setEventTypeId(2);
    record.setIsEnableRecordAudio(true);
    EXPECT_EQ(
        "<E CameraId=\"1\" DeviceId=\"dev\" IsEnableRecordAudio=\"true\" EventTypeId=\"2\" PreRecordTime=\"5\" "
        "RecordTime=\"30\" />\n",
        written<AlarmRecordActionXml>(record, "E"));

    AlarmPTZAction ptz;
    ptz.setCameraId(1);
    ptz.setComId(2);
    ptz.setDeviceId("dev");
    ptz.setEventTypeId(3);
    ptz.setPtzId(4);
    // The zero byte in the middle ends the written text at "ab", but PtzOperationCmdLen still
    // reports the 4 bytes handed to the setter. The two attributes can therefore disagree.
    const char cmd[] = {'a', 'b', '\0', 'c'};
    ptz.setPtzOperationCmd(cmd, 4);
    ptz.setReserve(9);
    EXPECT_EQ(
        "<E CameraId=\"1\" ComId=\"2\" DeviceId=\"dev\" EventTypeId=\"3\" PtzId=\"4\" PtzOperationCmd=\"ab\" "
        "PtzOperationCmdLen=\"4\" Reserve=\"9\" />\n",
        written<AlarmPTZActionXml>(ptz, "E"));

    // The overlay keeps its own values as attributes and nests the text item as an OSDInfo child.
    OSDInfo info;
    info.setInfo("alarm!");
    info.setOSDEnableFlag(true);
    info.setOSDType(2);
    info.setTopX(-3);
    info.setTopY(40);
    AlarmOverlayAction overlay;
    overlay.setCameraId(1);
    overlay.setDeviceId("dev");
    overlay.setEventTypeId(5);
    overlay.setOSDInfo(info);
    EXPECT_EQ(
        "<AlarmOverlayAction CameraId=\"1\" DeviceId=\"dev\" EventTypeId=\"5\">\n"
        "\t<OSDInfo Info=\"alarm!\" OSDEnableFlag=\"true\" OSDType=\"2\" TopX=\"-3\" TopY=\"40\" />\n"
        "</AlarmOverlayAction>\n",
        written<AlarmOverlayActionXml>(overlay, "AlarmOverlayAction"));
}

// A PTZ command is binary: the XML layer must keep it intact through a
// print and a parse, whatever bytes it holds before its first zero byte.
TEST(AlarmElements, PtzCommandBytesSurviveAPrintAndAParse)
{
    // Ten bytes without a zero, so none are cut off. They mix markup characters, control codes and
    // 0xFF, which is not valid UTF-8. Tab, line feed and carriage return matter because XML
    // attribute normalization turns them into spaces when they appear unescaped.
    const unsigned char cmd[] = {0xFF, 0x01, '"', 0x1F, '\'', '<', '&', 0x09, 0x0A, 0x0D};
    AlarmPTZAction ptz;
    ptz.setPtzOperationCmd(cmd, sizeof cmd);
    std::string text = print(writtenNode<AlarmPTZActionXml>(ptz, "AlarmPTZAction"));

    NodePtr back;
    // The printed element is wrapped in a root so that it can be fetched as a child after parsing.
    ASSERT_TRUE(DomainXmlNode::parseXmlString("<RootNode>\n" + text + "</RootNode>\n", back)) << text;
    std::string value;
    ASSERT_TRUE(child(back, "AlarmPTZAction")->getProperty("PtzOperationCmd", value));
    // The explicit length makes the comparison cover exactly the ten bytes, as the array has no
    // terminator.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cmd), sizeof cmd), value);
    int length = 0;
    child(back, "AlarmPTZAction")->getProperty("PtzOperationCmdLen", length);
    EXPECT_EQ(10, length);
}

// A default mask already writes all three children, with an empty AreaParamList in the middle, so
// a reader finds the same structure whether or not areas are set.
TEST(AlarmElements, PrivacyMaskWithColourRectanglesAndMosaic)
{
    EXPECT_EQ(
        "<BlindAreaParam CameraId=\"-1\" EnableFlag=\"false\" Type=\"1\">\n"
        "\t<ColorParam Red=\"0\" Green=\"0\" Blue=\"0\" Alpha=\"100\" />\n"
        "\t<AreaParamList />\n"
        "\t<MosaicParam Width=\"0\" Height=\"0\" />\n"
        "</BlindAreaParam>\n",
        written<BlindAreaParamXml>(BlindAreaParam(), "BlindAreaParam"));

    BlindAreaParam mask;
    mask.setCameraId(2);
    mask.setEnableFlag(true);
    std::vector<AreaParam> areas(3);
    for (int i = 0; i < 3; ++i) {
        areas[i].setTopX(i);
        areas[i].setWidth(10 * i);
    }
    mask.setAreaParamList(areas);
    // Masks become direct children of the given node, while the areas inside a mask get an
    // AreaParamList wrapper. The second mask has no areas, so finding three below shows that child
    // returned the first mask.
    NodePtr top = writtenNode<BlindAreaParamXml>(std::vector<BlindAreaParam>{mask, BlindAreaParam()}, "BlindAreaParam");
    EXPECT_EQ("BlindAreaParam BlindAreaParam", childNames(top));
    NodePtr list = child(child(top, "BlindAreaParam"), "AreaParamList");
    EXPECT_EQ("AreaParam AreaParam AreaParam", childNames(list));
    EXPECT_EQ(
        "<AreaParamList>\n"
        "\t<AreaParam TopX=\"0\" TopY=\"0\" Width=\"0\" Height=\"0\" />\n"
        "\t<AreaParam TopX=\"1\" TopY=\"0\" Width=\"10\" Height=\"0\" />\n"
        "\t<AreaParam TopX=\"2\" TopY=\"0\" Width=\"20\" Height=\"0\" />\n"
        "</AreaParamList>\n",
        print(list));
    EXPECT_EQ("<Top />\n", written<BlindAreaParamXml>(std::vector<BlindAreaParam>()));
}

TEST(AlarmElements, DeviceOsdSettingsInPlace)
{
    EXPECT_EQ(
        "<DeviceOSDInfo PositionOSDType=\"0\">\n"
        "\t<OSDPrintTime OSDType=\"0\" Time=\"0\" />\n"
        "\t<OSDFontList />\n"
        "</DeviceOSDInfo>\n",
        written<DeviceOSDInfoXml>(DeviceOSDInfo(), "DeviceOSDInfo"));

    DeviceOSDInfo info;
    info.setPositionOSDType(3);
    // Two default entries are enough, since only the number and the names of the font list's
    // children are checked.
    std::vector<VideoOSDInfoEx> fonts(2);
    info.setOSDFontList(fonts);
    NodePtr node = writtenNode<DeviceOSDInfoXml>(info, "DeviceOSDInfo");
    EXPECT_EQ("<DeviceOSDInfo PositionOSDType=\"3\">", startTag(node));
    EXPECT_EQ("VideoOSDInfoEx VideoOSDInfoEx", childNames(child(node, "OSDFontList")));
}

TEST(AlarmElements, OsdItemWritesItsTextInFull)
{
    EXPECT_EQ("<OSDInfo Info=\"\" OSDEnableFlag=\"false\" OSDType=\"0\" TopX=\"0\" TopY=\"0\" />\n",
              written<OSDInfoXml>(OSDInfo(), "OSDInfo"));
    // 256 characters must be accepted by the setter and come back uncut. The value is read
    // straight from the node, so printing plays no part.
    std::string text(256, 'x');
    OSDInfo info;
    ASSERT_TRUE(info.setInfo(text.c_str()));
    std::string value;
    writtenNode<OSDInfoXml>(info)->getProperty("Info", value);
    EXPECT_EQ(text, value);
}

// Refusal must not depend on the data: lists with one entry, empty lists and single objects are
// all turned down. Capturing stdout also proves that the writers print no message when they
// refuse.
TEST(AlarmElements, EveryWriterRefusesAnEmptyNodeSilently)
{
    testing::internal::CaptureStdout();
    EXPECT_TRUE(refusesEmptyNode<AlarmInDeviceXml>(std::vector<AlarmInDevice>(1)));
    EXPECT_TRUE(refusesEmptyNode<AlarmInDeviceXml>(AlarmInDevice()));
    EXPECT_TRUE(refusesEmptyNode<AlarmOutDeviceXml>(std::vector<AlarmOutDevice>()));
    EXPECT_TRUE(refusesEmptyNode<AlarmTypeXml>(std::vector<AlarmType>()));
    EXPECT_TRUE(refusesEmptyNode<AlarmParamXml>(AlarmParam()));
    EXPECT_TRUE(refusesEmptyNode<AlarmServiceParamXml>(AlarmServiceParam()));
    EXPECT_TRUE(refusesEmptyNode<AlarmOutActionXml>(AlarmOutAction()));
    EXPECT_TRUE(refusesEmptyNode<AlarmRecordActionXml>(AlarmRecordAction()));
    EXPECT_TRUE(refusesEmptyNode<AlarmPTZActionXml>(AlarmPTZAction()));
    EXPECT_TRUE(refusesEmptyNode<AlarmOverlayActionXml>(AlarmOverlayAction()));
    EXPECT_TRUE(refusesEmptyNode<BlindAreaParamXml>(std::vector<BlindAreaParam>(1)));
    EXPECT_TRUE(refusesEmptyNode<ColorParamXml>(ColorParam()));
    EXPECT_TRUE(refusesEmptyNode<MosaicParamXml>(MosaicParam()));
    EXPECT_TRUE(refusesEmptyNode<OSDInfoXml>(OSDInfo()));
    EXPECT_TRUE(refusesEmptyNode<OSDPrintTimeXml>(OSDPrintTime()));
    EXPECT_TRUE(refusesEmptyNode<DeviceOSDInfoXml>(DeviceOSDInfo()));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
}

}  // namespace
