/*
 * Tests the reading of PIR alarm events from an old-format file into a vector, including the trace
 * lines that the reader prints on standard output. The helpers build event nodes from an attribute
 * text and child nodes; the fixture's read() writes them to the device path, runs a fresh reader
 * and keeps the printed text for comparison. Result code, vector and trace are checked together,
 * because a failed read can still leave earlier events in the vector.
 */
#include "oldconfig/PIRAlarmConfigXml.h"
#include "tests/oldconfig/EventFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/PIRAlarmEvent.xml";

// By default an event gets a schedule and actions, so a test has to pass children only when they
// are what it checks.
std::string eventNode(const std::string& p_strAttributes, const std::string& p_strChildren = scheduleNode() +
                                                                                              actionNodes())
{
    return node("PIRAlarmEventConfig", p_strAttributes, p_strChildren);
}

// PolicyId 2 and CameraId 3 are fixed; the other values can be chosen to try out bad input.
std::string attributes(const std::string& p_strEventId, const std::string& p_strInterval = "30",
                       const std::string& p_strFlag = "true", const std::string& p_strDeviceId = "dev")
{
    return "EventId=\"" + p_strEventId + "\" PolicyId=\"2\" DeviceId=\"" + p_strDeviceId +
           "\" CameraId=\"3\" AlarmInterval=\"" + p_strInterval + "\" PIRAlarmEnableFlag=\"" + p_strFlag + "\"";
}

class PIRAlarmConfigXmlTest : public testing::Test {
protected:
    // The firmware root has to be set before a test writes or opens a device path, so that the
    // path leads into the temporary directory.
    void SetUp() override { m_oDir.setAsFirmwareRoot(); }

    // Reads the file with a fresh reader; the trace it prints goes to m_strOut.
    int read(const std::string& p_strEvents, std::vector<PIRAlarmEvent>& p_vecEvents)
    {
        m_oDir.writeFile(kPath, oldFormatFile("PIRAlarmEvent", p_strEvents));
        PIRAlarmConfigXml oReader;
        oReader.setPath(kPath);
        // Only the read itself is captured. Each capture must be ended before the next starts, as
        // GoogleTest allows one at a time.
        testing::internal::CaptureStdout();
        const int nResult = oReader.readPIRAlarmEvent(p_vecEvents);
        m_strOut = testing::internal::GetCapturedStdout();
        return nResult;
    }

    static std::string trace(int p_nLocation)
    {
        return "PIRAlarmConfigXml::readEvent---------nLocation(" + std::to_string(p_nLocation) + ")\n";
    }

    TempDir m_oDir;
    std::string m_strOut;
};

TEST_F(PIRAlarmConfigXmlTest, EventsInDocumentOrderWithTraceLines)
{
    std::vector<PIRAlarmEvent> vecEvents;
    // The third event is wrapped in a node of another name, so it must yield neither a record nor
    // a trace line.
    ASSERT_EQ(read(eventNode(attributes("1", "0")) + eventNode(attributes("abc", "-5", "True", std::string(33, 'd'))) +
                       node("Other", "", eventNode(attributes("9"))),
                   vecEvents),
              0);
    EXPECT_EQ(m_strOut, trace(0) + trace(1));
    ASSERT_EQ(vecEvents.size(), 2u);
    EXPECT_EQ(vecEvents[0].getEventId(), 1);
    EXPECT_EQ(vecEvents[0].getPolicyId(), 2);
    EXPECT_EQ(vecEvents[0].getCameraId(), 3);
    EXPECT_EQ(vecEvents[0].getAlarmInterval(), 10);  // 0 is kept as 10
    EXPECT_TRUE(vecEvents[0].getPIRAlarmEnableFlag());
    EXPECT_STREQ(vecEvents[0].getDeviceId(), "dev");
    EXPECT_EQ(vecEvents[0].getScheduleTimeParam().getScheduleTimeSegmentList().size(), 1u);
    EXPECT_EQ(vecEvents[0].getAlarmOverlayActionList().size(), 1u);
    EXPECT_STREQ(vecEvents[0].getAlarmOverlayActionList()[0].getOSDInfo().getInfo(), "MOTION");
    // "abc" is no number and is read as 0; the event is still accepted.
    EXPECT_EQ(vecEvents[1].getEventId(), 0);
    // A negative interval is stored as read, unlike 0, which is replaced by 10.
    EXPECT_EQ(vecEvents[1].getAlarmInterval(), -5);
    // "True" with a capital letter gives false here, whereas the lower-case "true" of the first
    // event gives true.
    EXPECT_FALSE(vecEvents[1].getPIRAlarmEnableFlag());
    // 33 characters do not fit the device id, which stays empty without failing the event.
    EXPECT_STREQ(vecEvents[1].getDeviceId(), "");
}

TEST_F(PIRAlarmConfigXmlTest, FailedEventEndsTheRead)
{
    std::vector<PIRAlarmEvent> vecEvents;
    // The second event lacks PolicyId. Its trace line is printed before it fails, the third event
    // is never reached, and the first one stays in the vector despite the error code.
    EXPECT_EQ(read(eventNode(attributes("1")) +
                       eventNode("EventId=\"2\" DeviceId=\"d\" CameraId=\"1\" AlarmInterval=\"1\" "
                                 "PIRAlarmEnableFlag=\"true\"") +
                       eventNode(attributes("3")),
                   vecEvents),
              -513);
    EXPECT_EQ(m_strOut, trace(0) + trace(1));
    ASSERT_EQ(vecEvents.size(), 1u);
    EXPECT_EQ(vecEvents[0].getEventId(), 1);

    // Emptied so that the check below speaks for the second read alone.
    vecEvents.clear();
    // Complete attributes and a schedule are not enough: with these empty action lists the event
    // fails and is not added.
    EXPECT_EQ(read(eventNode(attributes("1"), scheduleNode() + node("AlarmOutActionList") +
                                                  node("AlarmRecordActionList") + node("AlarmPTZActionList")),
                   vecEvents),
              -513);
    EXPECT_TRUE(vecEvents.empty());
}

TEST_F(PIRAlarmConfigXmlTest, EmptyAndMissingFiles)
{
    std::vector<PIRAlarmEvent> vecEvents;
    // A file without events is a success, in contrast to a missing file.
    EXPECT_EQ(read("", vecEvents), 0);
    EXPECT_EQ(m_strOut, "");
    EXPECT_TRUE(vecEvents.empty());

    PIRAlarmConfigXml oReader;
    oReader.setPath("/mnt/mtd/code/config_file/none.xml");
    testing::internal::CaptureStdout();
    EXPECT_EQ(oReader.readPIRAlarmEvent(vecEvents), -513);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Opening directly reports a missing file as -101, while the read above turns the same
    // condition into -513.
    EXPECT_EQ(oReader.open(XmlConfigureTool::MODE_READ_ONLY), -101);
}

}  // namespace
