/*
 * Tests three readers of PTZ settings: port parameters, protocol names and timers. A test writes a
 * file through OldXmlDir, creates a reader for its path and calls the list getters, which add to a
 * vector owned by the test. The readers treat absent files differently: the parameter and protocol
 * readers fail and create nothing, while the timer reader succeeds and creates the file. Much of
 * the input is incomplete or too long, to fix which gaps give a default, which empty one field and
 * which drop a record.
 */
#include "oldconfig/PTZParamConfig.h"
#include "oldconfig/PTZProtocolConfig.h"
#include "oldconfig/PTZTimerConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kParamPath[] = "/mnt/mtd/code/config_file/PTZParamConfigure.xml";
const char kProtocolPath[] = "/mnt/mtd/code/config_file/PTZProtocolConfigure.xml";
const char kTimerPath[] = "/mnt/mtd/code/config_file/PTZTimerConfigure.xml";

TEST(PTZParamConfig, ReadsTheInternalIdAndOneDevicePerNode)
{
    // The directory object comes first because it sets the firmware root below which the reader's
    // device path is resolved.
    OldXmlDir dir;
    // The first PTZParam node has two items, but only the first counts: camera 9 must not appear
    // in the list. The later nodes leave out most attributes to bring out the defaults.
    dir.write(kParamPath,
              oldXml("PTZParamConfigure",
                     "<Configure name=\"InternalPTZParam\" InternalPTZId=\"3\"/>"
                     "<Configure name=\"PTZParam\"><ConfigItem PTZEnableFlag=\"true\" CameraId=\"2\" "
                     "PTZDeviceId=\"4\" PTZProtocol=\"5\" ComId=\"1\" BaudRate=\"19200xyz\" DataBits=\"7\" "
                     "StopBits=\"1\" Parity=\"2\"/><ConfigItem CameraId=\"9\"/></Configure>"
                     "<Configure name=\"PTZParam\"/>"
                     "<Configure name=\"PTZParam\"><ConfigItem PTZEnableFlag=\"TRUE\" BaudRate=\"xyz\"/></Configure>"
                     "<Configure name=\"PTZParam\"><ConfigItem PTZEnableFlag=\"yes\"/></Configure>"));
    PTZParamConfig reader(1, kParamPath);
    int internalId = -1;
    ASSERT_TRUE(reader.getInternalPTZParam(internalId));
    EXPECT_EQ(internalId, 3);

    // The list starts with one element, so the size of 4 shows that the three devices are appended
    // and existing entries stay; the new ones begin at index 1.
    std::vector<PTZParam> list(1);
    ASSERT_TRUE(reader.getPTZParamList(list));
    ASSERT_EQ(list.size(), 4u);  // the node without items is skipped
    EXPECT_TRUE(list[1].getPTZEnableFlag());
    EXPECT_EQ(list[1].getCameraId(), 2);
    EXPECT_EQ(list[1].getPTZDeviceId(), 4);
    EXPECT_EQ(list[1].getPTZProtocol(), 5);
    EXPECT_EQ(list[1].getComId(), 1);
    // Digits are read up to the first other character, so "19200xyz" gives 19200.
    EXPECT_EQ(list[1].getBaudRate(), 19200);
    EXPECT_EQ(list[1].getDataBits(), 7);
    EXPECT_EQ(list[1].getStopBits(), 1);
    EXPECT_EQ(list[1].getParity(), 2);
    EXPECT_TRUE(list[2].getPTZEnableFlag());
    EXPECT_EQ(list[2].getCameraId(), 1);
    EXPECT_EQ(list[2].getPTZDeviceId(), 1);
    // A rate that is present but not a number gives 0. The default of 9600, seen in the next
    // device, applies only when the attribute is absent.
    EXPECT_EQ(list[2].getBaudRate(), 0);
    EXPECT_EQ(list[2].getDataBits(), 8);
    // "yes" is not accepted as true, whereas "TRUE" above is.
    EXPECT_FALSE(list[3].getPTZEnableFlag());
    EXPECT_EQ(list[3].getBaudRate(), 9600);
}

TEST(PTZParamConfig, MissingNodesAndValues)
{
    OldXmlDir dir;
    // The reader is created before its file exists and is used again once the file has been
    // written, so the calls look at the file anew.
    PTZParamConfig reader(1, kParamPath);
    int internalId = 7;
    std::vector<PTZParam> list;
    EXPECT_FALSE(reader.getInternalPTZParam(internalId));
    // Without a file the caller's value stays 7, but a node without the attribute, tested below,
    // sets it to 0. Both return false, so after a failure the value must not be taken as
    // unchanged.
    EXPECT_EQ(internalId, 7);
    EXPECT_FALSE(reader.getPTZParamList(list));
    EXPECT_FALSE(dir.exists(kParamPath));

    dir.write(kParamPath, oldXml("P", "<Configure name=\"InternalPTZParam\"/>"));
    EXPECT_FALSE(reader.getInternalPTZParam(internalId));
    EXPECT_EQ(internalId, 0);
    EXPECT_FALSE(reader.getPTZParamList(list));
    EXPECT_TRUE(list.empty());
}

TEST(PTZProtocolConfig, OneProtocolPerItem)
{
    OldXmlDir dir;
    // The names have 16 and 17 characters, one at the limit and one beyond it.
    dir.write(kProtocolPath,
              oldXml("PTZProtocolConfigure", "<Configure name=\"PTZProtocol\">"
                                             "<ConfigItem PTZProtocolId=\"1\" PTZProtocolName=\"" +
                                                 std::string(16, 'p') +
                                                 "\"/>"
                                                 "<ConfigItem PTZProtocolId=\"2\" PTZProtocolName=\"" +
                                                 std::string(17, 'q') +
                                                 "\"/>"
                                                 "<ConfigItem/>"
                                                 "</Configure>"));
    PTZProtocolConfig reader(kProtocolPath);
    std::vector<PTZProtocol> list;
    ASSERT_TRUE(reader.getPTZProtocolList(list));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].getProtocolId(), 1);
    EXPECT_EQ(list[0].getProtocolName(), std::string(16, 'p'));
    EXPECT_EQ(list[1].getProtocolId(), 2);
    // The name that is too long is left empty, not cut, and the entry keeps its id 2.
    EXPECT_STREQ(list[1].getProtocolName(), "");
    // An item without attributes still produces an entry, with id 0.
    EXPECT_EQ(list[2].getProtocolId(), 0);

    dir.write(kProtocolPath, oldXml("P", "<Configure name=\"PTZProtocol\"/>"));
    std::vector<PTZProtocol> empty;
    // An existing node without items is a success with an empty list; only the missing file below
    // makes the call fail.
    EXPECT_TRUE(reader.getPTZProtocolList(empty));
    EXPECT_TRUE(empty.empty());
    PTZProtocolConfig missing("/mnt/mtd/code/config_file/none.xml");
    EXPECT_FALSE(missing.getPTZProtocolList(empty));
    EXPECT_FALSE(dir.exists("/mnt/mtd/code/config_file/none.xml"));
}

// Milliseconds is left out here on purpose: the first timer adds it and the second does not. The
// year is too large for 16 bits to show the cut.
const std::string kTimeStruct =
    "TimeZone=\"8\" DaylightSavingTime=\"1\" Year=\"70000\" Month=\"12\" Day=\"31\" DayOfWeek=\"3\" Hour=\"23\" "
    "Minute=\"59\" Second=\"58\"";

TEST(PTZTimerConfig, ReadsTimersWithDateAndSegments)
{
    OldXmlDir dir;
    // Of the first timer's three segment items the second lacks EndTime and the third has an
    // operation one character too long. A second segment node follows, whose item must not be
    // read.
    dir.write(kTimerPath,
              oldXml("PTZTimer",
                     "<Configure name=\"PTZTimerParam\" CameraId=\"1\" TimerMode=\"3\" EnableFlag=\"TRUE\">"
                     "<Configure name=\"TimeStruct\" " + kTimeStruct + " Milliseconds=\"5\"/>"
                     "<Configure name=\"PTZTimerTimeSegment\">"
                     "<ConfigItem BeginTime=\"10\" EndTime=\"20\" PTZOperation=\"" + std::string(32, 'o') + "\"/>"
                     "<ConfigItem BeginTime=\"30\" PTZOperation=\"x\"/>"
                     "<ConfigItem BeginTime=\"40\" EndTime=\"50\" PTZOperation=\"" + std::string(33, 'o') + "\"/>"
                     "</Configure>"
                     "<Configure name=\"PTZTimerTimeSegment\"><ConfigItem BeginTime=\"1\" EndTime=\"2\" "
                     "PTZOperation=\"y\"/></Configure>"
                     "</Configure>"
                     "<Configure name=\"PTZTimerParam\" EnableFlag=\"1\">"
                     "<Configure name=\"TimeStruct\" " + kTimeStruct + "/>"
                     "</Configure>"));
    PTZTimerConfig reader(1, kTimerPath);
    std::vector<PTZTimerParam> list(1);
    ASSERT_TRUE(reader.getPTZTimerParamList(list));
    ASSERT_EQ(list.size(), 3u);
    const PTZTimerParam& timer = list[1];
    EXPECT_EQ(timer.getCameraId(), 1);
    EXPECT_EQ(timer.getTimerMode(), 3);
    EXPECT_TRUE(timer.getEnableFlag());
    EXPECT_EQ(timer.getTimeStruct().getTimeZone(), 8);
    EXPECT_EQ(timer.getTimeStruct().getDaylightSavingTime(), 1);
    // 70000 is cut to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(timer.getTimeStruct().getYear(), 4464);
    EXPECT_EQ(timer.getTimeStruct().getMonth(), 12);
    EXPECT_EQ(timer.getTimeStruct().getDay(), 31);
    EXPECT_EQ(timer.getTimeStruct().getDayOfWeek(), 3);
    EXPECT_EQ(timer.getTimeStruct().getHour(), 23);
    EXPECT_EQ(timer.getTimeStruct().getMinute(), 59);
    EXPECT_EQ(timer.getTimeStruct().getSecond(), 58);
    EXPECT_EQ(timer.getTimeStruct().getMilliseconds(), 5);
    const std::vector<PTZTimerTimeSegment>& segments = timer.getPTZTimerTimeSegmentList();
    // Two of four items remain: the one without EndTime is dropped, and the second segment node is
    // ignored.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].getBeginTime(), 10u);
    EXPECT_EQ(segments[0].getEndTime(), 20u);
    EXPECT_EQ(segments[0].getPTZOperation(), std::string(32, 'o'));
    // This is the third item of the file. Its operation of 33 characters is over the limit of 32
    // and is left empty, but the segment is kept.
    EXPECT_EQ(segments[1].getBeginTime(), 40u);
    EXPECT_STREQ(segments[1].getPTZOperation(), "");

    // Without "Milliseconds" the whole date stays zero.
    const PTZTimerParam& partial = list[2];
    // "1" is not accepted as true, so the timer is disabled.
    EXPECT_FALSE(partial.getEnableFlag());
    EXPECT_EQ(partial.getCameraId(), 0);
    // The missing mode falls back to 2, while the missing camera id above gives 0.
    EXPECT_EQ(partial.getTimerMode(), 2);
    EXPECT_EQ(partial.getTimeStruct().getYear(), 0);
    EXPECT_EQ(partial.getTimeStruct().getTimeZone(), 0);
    EXPECT_TRUE(partial.getPTZTimerTimeSegmentList().empty());
}

TEST(PTZTimerConfig, MissingFileIsCreatedOnceAndAnUnreadableOneIsLeftAlone)
{
    OldXmlDir dir;
    PTZTimerConfig reader(1, kTimerPath);
    std::vector<PTZTimerParam> list;
    // The file does not exist, yet the call succeeds with no timers and creates it, so true does
    // not mean that a timer was read.
    EXPECT_TRUE(reader.getPTZTimerParamList(list));
    EXPECT_TRUE(list.empty());
    const std::string created = dir.read(kTimerPath);
    EXPECT_NE(created.find("<Configure name=\"PTZTimer\" />"), std::string::npos) << created;
    // The same empty list is now reported as false: the file made by the first call loads, and a
    // loaded file without timers is a failure.
    EXPECT_FALSE(reader.getPTZTimerParamList(list));  // now it opens but holds no timer

    dir.write(kTimerPath, "garbage");
    // A file that cannot be parsed behaves like a missing one for the caller, with true and an
    // empty list, but it is not overwritten.
    EXPECT_TRUE(reader.getPTZTimerParamList(list));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(dir.read(kTimerPath), "garbage");
}

}  // namespace
