/*
 * Compares the one-line XML of serial ports, tone arms, scan registers, reboot times, time zones,
 * timer segments and user-defined groups with fixed text. Small builders in the unnamed namespace
 * create the input objects, and writeCompact turns them into text. Two tests start from a parsed
 * element instead, to show what a writer does with content already there: the time writer appends
 * to it, the segment writer replaces the children. The last test passes one empty handle to the
 * writers in turn.
 */
#include "domainxml/PTZTimerTimeSegmentXml.h"
#include "domainxml/RS485DeviceXml.h"
#include "domainxml/RebootTimeXml.h"
#include "domainxml/ScanRegistersParamXml.h"
#include "domainxml/TimeRebootParamXml.h"
#include "domainxml/TimeStructXml.h"
#include "domainxml/TimeZoneExParamXml.h"
#include "domainxml/ToneArmParamXml.h"
#include "domainxml/UserDefineParamItemXml.h"
#include "domainxml/UserDefineParamXml.h"

#include "tests/domainxml/CompactXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace compactxml;

namespace {

// Parity is set to -1 to show that a negative number is printed with its sign; the remaining
// settings keep their defaults.
RS485Device port(int id, const char* name)
{
    RS485Device d;
    d.setComId(id);
    d.setComName(name);
    d.setParity(-1);
    return d;
}

// Expected text for a port built by port() with the same id and name. The other attributes are
// fixed, so this has to change together with port() and the RS485Device defaults. The name is
// inserted without XML escaping, which suits plain names such as "COM1".
std::string portText(const std::string& element, int id, const std::string& name)
{
    return "<" + element + " ComId=\"" + std::to_string(id) + "\" ComName=\"" + name +
           "\" BaudRate=\"9600\" DataBits=\"8\" StopBits=\"0\" Parity=\"-1\" FlowControl=\"1\" />";
}

// The four arguments are all plain ints, so a swapped pair compiles without complaint; the order
// is month, day, weekday, second.
RebootTime reboot(int month, int day, int weekday, int second)
{
    RebootTime t;
    t.setMonth(month);
    t.setDay(day);
    t.setWeekday(weekday);
    t.setSecond(second);
    return t;
}

UserDefineParamItem defineItem(const std::string& type, const std::string& value)
{
    UserDefineParamItem i;
    i.setUserDefineParamItemType(type);
    i.setUserDefineParamItemValue(value);
    return i;
}

}  // namespace

// Each list entry becomes a child with the fixed element name, whatever the container is called,
// and in list order. An empty list gives a bare container.
TEST(DeviceXmlTest, SerialPortsAndToneArms)
{
    // Together with the empty name in port 2, the 32-character name covers both ends: one is
    // written as an empty attribute, the other in full.
    const std::string longName(32, 'n');
    EXPECT_EQ(writeCompact<RS485DeviceXml>(std::vector<RS485Device>{port(1, "COM1"), port(2, ""),
                                                                    port(3, longName.c_str())},
                                           "RS485Device"),
              "<RS485Device>" + portText("RS485Device", 1, "COM1") + portText("RS485Device", 2, "") +
                  portText("RS485Device", 3, longName) + "</RS485Device>");
    EXPECT_EQ(writeCompact<RS485DeviceXml>(std::vector<RS485Device>(), "R"), "<R />");

    ToneArmParam arm;
    arm.setCameraId(1);
    arm.setToneArmType(-2);
    arm.setVolume(80);
    EXPECT_EQ(writeCompact<ToneArmParamXml>(std::vector<ToneArmParam>{arm}, "ToneArmParam"),
              "<ToneArmParam><ToneArmParam CameraId=\"1\" ToneArmEnableFlag=\"false\" ToneArmType=\"-2\" "
              "Volume=\"80\" /></ToneArmParam>");
    EXPECT_EQ(writeCompact<ToneArmParamXml>(std::vector<ToneArmParam>(), "T"), "<T />");
}

// Checks a nested write: own attributes first, then the camera ids, then the interface with its
// port inside.
TEST(DeviceXmlTest, ScanRegistersWithCamerasAndInterface)
{
    ExternInterface iface;
    iface.setInterfaceType(2);
    iface.setRS485Device(port(4, "COM4"));
    ScanRegistersParam scan;
    scan.setEnableFlag(true);
    scan.setOSDTopX(10);
    scan.setOSDTopY(-20);
    scan.setOSDDisplayNum(3);
    // The ids are deliberately out of numeric order, as the output has to keep 3 before 1 and not
    // sort them.
    scan.setCameraIdList({3, 1});
    scan.setExternInterface(iface);
    EXPECT_EQ(writeCompact<ScanRegistersParamXml>(scan, "ScanRegistersParam"),
              "<ScanRegistersParam EnableFlag=\"true\" OSDTopX=\"10\" OSDTopY=\"-20\" OSDDisplayNum=\"3\">"
              "<CameraIdList><CameraId CameraId=\"3\" /><CameraId CameraId=\"1\" /></CameraIdList>"
              "<ExternInterface InterfaceType=\"2\">" +
                  portText("RS485Device", 4, "COM4") + "</ExternInterface></ScanRegistersParam>");
    // A default object still writes both children. The port is spelled out here because portText
    // fixes Parity at -1, while an untouched port has 0.
    EXPECT_EQ(writeCompact<ScanRegistersParamXml>(ScanRegistersParam(), "S"),
              "<S EnableFlag=\"false\" OSDTopX=\"0\" OSDTopY=\"0\" OSDDisplayNum=\"0\"><CameraIdList />"
              "<ExternInterface InterfaceType=\"1\"><RS485Device ComId=\"0\" ComName=\"\" BaudRate=\"9600\" "
              "DataBits=\"8\" StopBits=\"0\" Parity=\"0\" FlowControl=\"1\" /></ExternInterface></S>");
}

// Reboot entries go into a RebootTimeList element under the parameter, but the time zone is flat,
// with attributes only.
TEST(TimeXmlTest, RebootAndTimeZone)
{
    TimeRebootParam timed;
    timed.setEnableTimeReboot(true);
    // Weekday -1 and month or day 0 are written as they stand: the writer neither checks ranges
    // nor leaves such values out.
    timed.setRebootTimeList({reboot(1, 2, -1, 3600), reboot(0, 0, 6, 0)});
    EXPECT_EQ(writeCompact<TimeRebootParamXml>(timed, "TimeRebootParam"),
              "<TimeRebootParam EnableTimeReboot=\"true\"><RebootTimeList>"
              "<RebootTime Month=\"1\" Day=\"2\" Weekday=\"-1\" Second=\"3600\" />"
              "<RebootTime Month=\"0\" Day=\"0\" Weekday=\"6\" Second=\"0\" /></RebootTimeList></TimeRebootParam>");
    EXPECT_EQ(writeCompact<TimeRebootParamXml>(TimeRebootParam(), "T"),
              "<T EnableTimeReboot=\"false\"><RebootTimeList /></T>");
    EXPECT_EQ(writeCompact<RebootTimeXml>(std::vector<RebootTime>(), "RebootTimeList"), "<RebootTimeList />");

    // DSTOffset, EndWeekly and EndWeekDays are left unset, so the expected 3600, 1 and 0 are the
    // defaults of the class.
    TimeZoneParam zone;
    zone.setTimeZone(-8);
    zone.setDSTOpenFlag(true);
    zone.setBeginMonth(3);
    zone.setBeginWeekly(5);
    zone.setBeginWeekDays(0);
    zone.setBeginTime(7200);
    zone.setEndMonth(10);
    zone.setEndTime(10800);
    EXPECT_EQ(writeCompact<TimeZoneExParamXml>(zone, "TimeZoneParam"),
              "<TimeZoneParam TimeZone=\"-8\" DSTOpenFlag=\"true\" DSTOffset=\"3600\" BeginMonth=\"3\" "
              "BeginWeekly=\"5\" BeginWeekDays=\"0\" BeginTime=\"7200\" EndMonth=\"10\" EndWeekly=\"1\" "
              "EndWeekDays=\"0\" EndTime=\"10800\" />");
}

// Unlike the other writers here, this one is static, takes the element name as an argument and
// adds a new child to the node it is given. The existing Old child must stay in front of it.
TEST(TimeXmlTest, TimeStructIsAppendedToItsParent)
{
    TimeStruct time;
    time.setTimeZone(-1);
    // 65535 is the largest 16-bit unsigned value and must not turn negative on the way to text.
    // DaylightSavingTime is not set and shows its default of 0.
    time.setYear(65535);
    time.setMonth(12);
    time.setDay(31);
    time.setDayOfWeek(3);
    time.setHour(23);
    time.setMinute(59);
    time.setSecond(58);
    time.setMilliseconds(999);
    NodePtr parent = parsed("<PTZTimerParam><Old /></PTZTimerParam>");
    EXPECT_TRUE(TimeStructXml::createDomainXmlNode(time, "TimeStruct", parent));
    EXPECT_EQ(compact(parent),
              "<PTZTimerParam><Old /><TimeStruct TimeZone=\"-1\" DaylightSavingTime=\"0\" Year=\"65535\" "
              "Month=\"12\" Day=\"31\" DayOfWeek=\"3\" Hour=\"23\" Minute=\"59\" Second=\"58\" "
              "Milliseconds=\"999\" /></PTZTimerParam>");

    // Without a parent there is nothing to append to: the call returns false and leaves the handle
    // null.
    NodePtr empty;
    EXPECT_FALSE(TimeStructXml::createDomainXmlNode(time, "TimeStruct", empty));
    EXPECT_TRUE(empty.isNull());
}

// Writes two segments to the same node with the same writer. The second call overwrites the three
// attributes, so nothing of "preset1" is left, while the unrelated Keep attribute lasts through
// both. The old child goes with the first call.
TEST(TimeXmlTest, TimerSegmentReplacesItsPredecessor)
{
    PTZTimerTimeSegment first;
    first.setBeginTime(4294967295u);
    first.setEndTime(1);
    first.setPTZOperation("preset1");
    PTZTimerTimeSegment second;
    second.setBeginTime(5);
    second.setEndTime(6);
    second.setPTZOperation("cruise");

    NodePtr node = parsed("<PTZTimerTimeSegment Keep=\"1\"><Old /></PTZTimerTimeSegment>");
    PTZTimerTimeSegmentXml writer;
    ASSERT_TRUE(writer.createDomainXmlNode(first, node));
    EXPECT_EQ(compact(node), "<PTZTimerTimeSegment Keep=\"1\" BeginTime=\"4294967295\" EndTime=\"1\" "
                             "PTZOperation=\"preset1\" />");
    // BeginTime falls from 4294967295 to 5 in place: the attribute exists already, so its position
    // does not change and no second copy appears.
    ASSERT_TRUE(writer.createDomainXmlNode(second, node));
    EXPECT_EQ(compact(node), "<PTZTimerTimeSegment Keep=\"1\" BeginTime=\"5\" EndTime=\"6\" PTZOperation=\"cruise\" />");
}

// Two levels of lists: groups under the container, and items under each group's own item list. An
// empty type or value is written as an empty attribute, not left out, and a group without items
// keeps its empty list element.
TEST(UserDefineParamXmlTest, GroupsWithTheirItems)
{
    UserDefineParam first;
    first.setUserDefineParamType("Platform");
    first.setUserDefineParamItemList({defineItem("Host", "10.0.0.1"), defineItem("", "")});
    UserDefineParam second;
    second.setUserDefineParamType("");
    EXPECT_EQ(writeCompact<UserDefineParamXml>(std::vector<UserDefineParam>{first, second}, "UserDefineParam"),
              "<UserDefineParam><UserDefineParam UserDefineParamType=\"Platform\"><UserDefineParamItemList>"
              "<UserDefineParamItem UserDefineParamItemType=\"Host\" UserDefineParamItemValue=\"10.0.0.1\" />"
              "<UserDefineParamItem UserDefineParamItemType=\"\" UserDefineParamItemValue=\"\" />"
              "</UserDefineParamItemList></UserDefineParam>"
              "<UserDefineParam UserDefineParamType=\"\"><UserDefineParamItemList /></UserDefineParam>"
              "</UserDefineParam>");
    EXPECT_EQ(writeCompact<UserDefineParamXml>(std::vector<UserDefineParam>(), "U"), "<U />");
    // The item writer can also be used by itself on a container, outside any group.
    EXPECT_EQ(writeCompact<UserDefineParamItemXml>(std::vector<UserDefineParamItem>(), "U"), "<U />");
}

// One handle is passed through all these calls and checked once at the end, so a writer that put
// an element into it would be noticed there. The serial port and tone arm writers are tried in
// both the single and the list form. TimeStructXml is absent because its own test covers this
// case.
TEST(DeviceTimeXmlTest, EmptyHandleIsRefused)
{
    NodePtr empty;
    EXPECT_FALSE(RS485DeviceXml().createDomainXmlNode(RS485Device(), empty));
    EXPECT_FALSE(RS485DeviceXml().createDomainXmlNode(std::vector<RS485Device>(), empty));
    EXPECT_FALSE(ToneArmParamXml().createDomainXmlNode(ToneArmParam(), empty));
    EXPECT_FALSE(ToneArmParamXml().createDomainXmlNode(std::vector<ToneArmParam>(), empty));
    EXPECT_FALSE(ScanRegistersParamXml().createDomainXmlNode(ScanRegistersParam(), empty));
    EXPECT_FALSE(TimeRebootParamXml().createDomainXmlNode(TimeRebootParam(), empty));
    EXPECT_FALSE(RebootTimeXml().createDomainXmlNode(std::vector<RebootTime>(), empty));
    EXPECT_FALSE(TimeZoneExParamXml().createDomainXmlNode(TimeZoneParam(), empty));
    EXPECT_FALSE(PTZTimerTimeSegmentXml().createDomainXmlNode(PTZTimerTimeSegment(), empty));
    EXPECT_FALSE(UserDefineParamXml().createDomainXmlNode(std::vector<UserDefineParam>(), empty));
    EXPECT_FALSE(UserDefineParamItemXml().createDomainXmlNode(std::vector<UserDefineParamItem>(), empty));
    EXPECT_TRUE(empty.isNull());
}
