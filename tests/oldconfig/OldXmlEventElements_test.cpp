/*
 * Checks how schedule and action records are read from the children of one event node. A test
 * hands the XML of those children to EventFile, which wraps it in a root and an event node, writes
 * it to a temporary file, opens it and looks the node up again. The readers under test get that
 * node plus a device id (and for schedules a camera id) and fill records or vectors owned by the
 * test. Both the boolean result and the stored fields are checked, since a read can succeed
 * although a value was missing or did not fit.
 */
#include "oldconfig/OldXmlEventElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "technic/XmlConfigureTool.h"
#include "tests/support/TempDir.h"

namespace {

typedef SafePointer<XmlConfigureNode> NodePtr;

// One event node "Event" inside an old-format file, loaded read-only.
class EventFile {
public:
    explicit EventFile(const std::string& p_strEventBody)
    {
        // The body sits two levels down: the root is named "Events" and the node looked up is its
        // child "Event", so a test body supplies only what lies inside the event.
        m_dir.writeFile("/Event.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configure name=\"Events\">\n"
                                      "<Configure name=\"Event\">" +
                                          p_strEventBody + "</Configure>\n</Configure>\n");
        // The lookup runs only if the open succeeded; otherwise m_pEvent stays as constructed, so
        // opened() should be asserted before event() is used.
        m_bOpened = m_tool.open(m_dir.under("/Event.xml"), 1, XmlConfigureTool::MODE_READ_ONLY) &&
                    m_tool.getConfigNode("Event", m_pEvent);
    }
    bool opened() const { return m_bOpened; }
    const NodePtr& event() const { return m_pEvent; }

private:
    // Members are destroyed in reverse order: the node handle goes first, then the tool, and the
    // directory with the file last. Keep this order when adding members.
    TempDir m_dir;
    XmlConfigureTool m_tool;
    NodePtr m_pEvent;
    bool m_bOpened = false;
};

// Three weeks cover the cases: one with two named times and an unnamed one, one without WeekDay or
// times, and one that repeats day 3.
const std::string kWeeks =
    "<Configure name=\"ScheduleWeekList\">"
    "<Configure name=\"ScheduleWeek\" WeekDay=\"3\">"
    "<Configure name=\"ScheduleTime\" StartTime=\"100\" EndTime=\"200\"/>"
    "<Configure name=\"AnyName\" StartTime=\"900\" EndTime=\"10\"/>"
    "<Configure StartTime=\"7\" EndTime=\"8\"/>"
    "</Configure>"
    "<Configure name=\"ScheduleWeek\"/>"
    "<Configure name=\"ScheduleWeek\" WeekDay=\"3\"/>"
    "</Configure>";

// The second segment has no BeginTime, to show what a missing attribute is read as.
const std::string kSegments =
    "<Configure name=\"ScheduleTimeSegmentList\">"
    "<Configure name=\"ScheduleTimeSegment\" BeginTime=\"5\" EndTime=\"6\"/>"
    "<Configure name=\"ScheduleTimeSegment\" EndTime=\"9\"/>"
    "</Configure>";

TEST(OldXmlEventElements, ScheduleReadsWeeksTimesAndSegmentsWithTheEventIds)
{
    // The DeviceId attribute in the file differs from the argument below, so finding "dev-1" in
    // the record proves that the id comes from the caller.
    EventFile file("<Configure name=\"ScheduleTimeParam\" DeviceId=\"ignored\">" + kWeeks + kSegments +
                   "</Configure>");
    ASSERT_TRUE(file.opened());
    ScheduleTimeParam schedule;
    EXPECT_TRUE(OldXmlEventElements::readScheduleTimeParam("dev-1", 4, file.event(), schedule));
    EXPECT_STREQ(schedule.getDeviceId(), "dev-1");
    EXPECT_EQ(schedule.getCameraId(), 4);

    const std::vector<ScheduleWeek>& weeks = schedule.getScheduleWeekList();
    ASSERT_EQ(weeks.size(), 3u);
    EXPECT_EQ(weeks[0].getWeekDay(), 3);
    ASSERT_EQ(weeks[0].getScheduleTimeList().size(), 2u);  // the unnamed child is skipped
    EXPECT_EQ(weeks[0].getScheduleTimeList()[0].getStartTime(), 100);
    EXPECT_EQ(weeks[0].getScheduleTimeList()[0].getEndTime(), 200);
    EXPECT_EQ(weeks[0].getScheduleTimeList()[1].getStartTime(), 900);  // stored as read
    EXPECT_EQ(weeks[0].getScheduleTimeList()[1].getEndTime(), 10);
    // A week without WeekDay is kept with day 0 and no times rather than dropped.
    EXPECT_EQ(weeks[1].getWeekDay(), 0);
    EXPECT_TRUE(weeks[1].getScheduleTimeList().empty());
    // Day 3 appears twice in the input and stays twice: weeks are neither merged nor checked for
    // duplicates.
    EXPECT_EQ(weeks[2].getWeekDay(), 3);

    const std::vector<ScheduleTimeSegment>& segments = schedule.getScheduleTimeSegmentList();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].getBeginTime(), 5u);
    EXPECT_EQ(segments[0].getEndTime(), 6u);
    // The missing BeginTime becomes 0 and the segment is kept, so its EndTime of 9 is still
    // available.
    EXPECT_EQ(segments[1].getBeginTime(), 0u);
    EXPECT_EQ(segments[1].getEndTime(), 9u);
}

TEST(OldXmlEventElements, ScheduleWithoutWeeksLeavesTheRecordAsItWas)
{
    // Weeks can be absent at three depths: no schedule node, a schedule node without a week list,
    // and a week list without weeks. All three must give the same result.
    const char* const bodies[] = {
        "",
        "<Configure name=\"ScheduleTimeParam\"/>",
        "<Configure name=\"ScheduleTimeParam\"><Configure name=\"ScheduleWeekList\"/></Configure>",
    };
    for (const char* body : bodies) {
        EventFile file(std::string(body) + "");
        ASSERT_TRUE(file.opened()) << body;
        ScheduleTimeParam schedule;
        EXPECT_FALSE(OldXmlEventElements::readScheduleTimeParam("dev", 2, file.event(), schedule)) << body;
        // The ids "dev" and 2 were passed in but are not stored either, so a failed read leaves no
        // half-filled record.
        EXPECT_STREQ(schedule.getDeviceId(), "") << body;
        EXPECT_EQ(schedule.getCameraId(), 0) << body;
    }
    // Segments without weeks are not read either.
    EventFile file("<Configure name=\"ScheduleTimeParam\">" + kSegments + "</Configure>");
    ScheduleTimeParam schedule;
    EXPECT_FALSE(OldXmlEventElements::readScheduleTimeParam("dev", 2, file.event(), schedule));
    EXPECT_TRUE(schedule.getScheduleTimeSegmentList().empty());
    EXPECT_TRUE(schedule.getScheduleWeekList().empty());
}

TEST(OldXmlEventElements, ScheduleVariantWithoutIdsAndTooLongDeviceId)
{
    EventFile file("<Configure name=\"ScheduleTimeParam\">" + kWeeks + "</Configure>");
    ScheduleTimeParam plain;
    EXPECT_TRUE(OldXmlEventElements::readScheduleTimeParam(file.event(), plain));
    EXPECT_STREQ(plain.getDeviceId(), "");
    EXPECT_EQ(plain.getCameraId(), 0);
    EXPECT_EQ(plain.getScheduleWeekList().size(), 3u);
    // Segments are optional: the read succeeded on the weeks alone. The opposite case, segments
    // without weeks, fails.
    EXPECT_TRUE(plain.getScheduleTimeSegmentList().empty());

    ScheduleTimeParam longId;
    // An id of 40 characters does not fit the record. It is left empty instead of being cut, and
    // the schedule is still read and reported as a success.
    EXPECT_TRUE(OldXmlEventElements::readScheduleTimeParam(std::string(40, 'd'), 1, file.event(), longId));
    EXPECT_STREQ(longId.getDeviceId(), "");
    EXPECT_EQ(longId.getScheduleWeekList().size(), 3u);
}

TEST(OldXmlEventElements, ActionListsCarryTheDeviceIdAndDefaultMissingValues)
{
    // The second entry of the output list has no attributes, and the PTZ commands are longer than
    // the field, shorter than it, and empty.
    EventFile file(
        "<Configure name=\"AlarmOutActionList\">"
        "<Configure name=\"AlarmOutAction\" alarmOutId=\"2\" alarmOutFlag=\"1\" eventTypeId=\"7\"/>"
        "<Configure name=\"AlarmOutAction\"/>"
        "</Configure>"
        "<Configure name=\"AlarmPTZActionList\">"
        "<Configure cameraId=\"99\"/>"
        "<Configure name=\"AlarmPTZAction\" cameraId=\"1\" comId=\"2\" ptzId=\"3\" ptzCommand=\"abcdefghijkl\" "
        "reserve=\"4\" eventTypeId=\"5\"/>"
        "<Configure name=\"AlarmPTZAction\" ptzCommand=\"xyz\"/>"
        "<Configure name=\"AlarmPTZAction\" ptzCommand=\"\"/>"
        "</Configure>");
    ASSERT_TRUE(file.opened());
    std::vector<AlarmOutAction> outs;
    EXPECT_TRUE(OldXmlEventElements::readAlarmOutActionList("dev-9", file.event(), outs));
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_STREQ(outs[0].getDeviceId(), "dev-9");
    EXPECT_EQ(outs[0].getAlarmOutId(), 2);
    EXPECT_EQ(outs[0].getAlarmOutFlag(), 1);
    EXPECT_EQ(outs[0].getEventTypeId(), 7);
    EXPECT_STREQ(outs[1].getDeviceId(), "dev-9");
    EXPECT_EQ(outs[1].getAlarmOutId(), 0);

    std::vector<AlarmPTZAction> ptz;
    EXPECT_TRUE(OldXmlEventElements::readAlarmPTZActionList("dev-9", file.event(), ptz));
    ASSERT_EQ(ptz.size(), 3u);  // the unnamed element inside the list is skipped
    EXPECT_STREQ(ptz[0].getDeviceId(), "dev-9");
    EXPECT_EQ(ptz[0].getCameraId(), 1);
    EXPECT_EQ(ptz[0].getComId(), 2);
    EXPECT_EQ(ptz[0].getPtzId(), 3);
    // The command has 12 letters and only the first 10 are kept, here cut rather than refused. The
    // comparison takes exactly 10 characters, so it does not rely on a terminator after them.
    EXPECT_EQ(std::string(ptz[0].getPtzOperationCmd(), 10), "abcdefghij");
    EXPECT_EQ(ptz[0].getPtzOperationCmdLen(), 10);
    EXPECT_EQ(ptz[0].getReserve(), 4);
    EXPECT_EQ(ptz[0].getEventTypeId(), 5);
    EXPECT_STREQ(ptz[1].getPtzOperationCmd(), "xyz");
    EXPECT_EQ(ptz[1].getPtzOperationCmdLen(), 3);
    EXPECT_EQ(ptz[2].getPtzOperationCmdLen(), 0);
}

TEST(OldXmlEventElements, MissingOrHiddenActionContainers)
{
    // A container holding only other names, and an unnamed element in the
    // event node that ends the lookup before the PTZ list.
    EventFile file(
        "<Configure name=\"AlarmOutActionList\"><Configure name=\"Other\"/></Configure>"
        "<Configure/>"
        "<Configure name=\"AlarmPTZActionList\"><Configure name=\"AlarmPTZAction\"/></Configure>");
    ASSERT_TRUE(file.opened());
    std::vector<AlarmOutAction> outs;
    // The container exists but holds no element with the expected name, which counts as nothing
    // read.
    EXPECT_FALSE(OldXmlEventElements::readAlarmOutActionList("d", file.event(), outs));
    EXPECT_TRUE(outs.empty());
    std::vector<AlarmPTZAction> ptz;
    // An unnamed element is treated differently by level: among the entries of a list it is
    // skipped, but among the children of the event node it stops the search, so the PTZ list
    // behind it is not found.
    EXPECT_FALSE(OldXmlEventElements::readAlarmPTZActionList("d", file.event(), ptz));
    EXPECT_TRUE(ptz.empty());

    // Too long a device id: the actions are read without it.
    EventFile plain("<Configure name=\"AlarmOutActionList\"><Configure name=\"AlarmOutAction\" alarmOutId=\"1\"/>"
                    "</Configure>");
    // The vector is still empty from the failed read above, so the size of 1 counts this call
    // alone.
    EXPECT_TRUE(OldXmlEventElements::readAlarmOutActionList(std::string(40, 'x'), plain.event(), outs));
    ASSERT_EQ(outs.size(), 1u);
    EXPECT_STREQ(outs[0].getDeviceId(), "");
    EXPECT_EQ(outs[0].getAlarmOutId(), 1);
}

}  // namespace
