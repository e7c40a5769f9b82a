// The disk and network alarm handlers and the motion, PIR and occlusion
// event handlers through confextract.

#include "tests/handlers/HandlerRun.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace handlerrun;

namespace {

// Builds old configuration files as XML text, runs confextract's alarm and event handlers over
// them, and compares the reported lines and the resulting nodes of the alarm file with expected
// text. Small builders nest into each other to make the input, while kScheduleText and actionsText
// hold the matching output, so a change to one side needs the same change on the other. Each test
// owns one HandlerRun: its input files are written first, then the items are run, and the nodes
// are read last. The expected nodes are compared as whole strings, so attribute order, indentation
// and line ends count too.
std::string node(const std::string& name, const std::string& attributes = "", const std::string& children = "")
{
    return "<Configure name=\"" + name + "\"" + (attributes.empty() ? "" : " " + attributes) + ">" + children +
           "</Configure>\n";
}

// An entry carries no name of its own; the list around it decides what it becomes. The same
// ConfigItem comes out as an AlarmPTZAction, a ScheduleTime or an OSDInfo, depending on its
// parent.
std::string item(const std::string& attributes)
{
    return "<ConfigItem " + attributes + " />\n";
}

// "presetcommand" (13 bytes) in base64: only the first 10 bytes are kept.
const char kLongCommand[] = "cHJlc2V0Y29tbWFuZA==";

// The given length 20 is that of the base64 text, not of the command in it. The tests expect the
// decoded command cut to "presetcomm" and a length of 10, so the length written is that of the
// kept bytes and not the one read.
std::string ptzList(const std::string& eventType)
{
    return node("AlarmPTZActionList", "",
                item("EventTypeId=\"" + eventType + "\" DeviceId=\"dev\" CameraId=\"1\" ComId=\"2\" PtzId=\"3\""
                     " PtzOperationCmd=\"" + kLongCommand + "\" PtzOperationCmdLen=\"20\""));
}

// One output action whose event type is the only part that varies. Callers pass a different type
// per event kind (3, 8, 12), which shows that the type is carried over from the entry.
std::string outList(const std::string& eventType)
{
    return node("AlarmOutActionList", "",
                item("DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"1\" EventTypeId=\"" + eventType + "\""));
}

// Covers a single settings node rather than a list of events. Reserve="0" in the expected action
// has no counterpart in the input, so it is a value the handler fills in.
TEST(AlarmParamHandlerTest, DiskAlarmFromTheFixedFile)
{
    HandlerRun run;
    run.write(configFile("DiskAlarmParamV2.xml"),
              oldFile("DiskAlarmParamV2", node("DiskAlarmParamV2",
                                               "AlarmEnableFlag=\"true\" Interval=\"60\" AlarmThreshold=\"90\"",
                                               ptzList("7"))));
    // The number next to the file name goes with the place the file is reported from: "1" with
    // configFile here, "3" with programConfig in the motion tests. The whole output is compared,
    // so an extra line would fail the test as well.
    EXPECT_EQ(run.run({{"DiskAlarmParamV2.xml", "1"}}),
              handled(configFile("DiskAlarmParamV2.xml"), "DiskAlarmParamV2.xml", 0) + kFinish);
    // No AlarmOutActionList node: the (oddly named) list element stays, empty.
    EXPECT_EQ(run.node(kAlarmFile, "DiskAlarmParamV2"),
              "<DiskAlarmParamV2 Interval=\"60\" AlarmThreshold=\"90\" AlarmEnableFlag=\"true\">\n"
              "\t<AlarmOutActionLIST />\n\t<AlarmPTZActionList>\n"
              "\t\t<AlarmPTZAction CameraId=\"1\" ComId=\"2\" DeviceId=\"dev\" EventTypeId=\"7\" PtzId=\"3\""
              " PtzOperationCmd=\"presetcomm\" PtzOperationCmdLen=\"10\" Reserve=\"0\" />\n"
              "\t</AlarmPTZActionList>\n</DiskAlarmParamV2>\n");
}

// The file written here has a valid root and node, so the failure can come only from its place,
// not from its content.
TEST(AlarmParamHandlerTest, DiskAlarmReadsOnlyTheFixedFile)
{
    HandlerRun run;
    // Listed elsewhere: the file there is not read, and the fixed one is missing.
    run.write(programConfig("DiskAlarmParamV2.xml"),
              oldFile("DiskAlarmParamV2", node("DiskAlarmParamV2", "AlarmEnableFlag=\"true\"")));
    // The report names the listed path although the handler fails: the line tells which item was
    // handled, not which file was opened.
    EXPECT_EQ(run.run({{"DiskAlarmParamV2.xml", "3"}}),
              handled(programConfig("DiskAlarmParamV2.xml"), "DiskAlarmParamV2.xml", -1) + kFinish);
    // Empty text means that the node is absent. A node that exists without content would come back
    // as an empty element, as the lists in MotionAndPIRFilesThatFail do.
    EXPECT_EQ(run.node(kAlarmFile, "DiskAlarmParamV2"), "");
}

// Two events cover both ends: the first has an output and a PTZ action, the second has no child
// lists at all and must still come out with both lists, empty.
TEST(AlarmParamHandlerTest, NetworkAlarmEvents)
{
    HandlerRun run;
    // The two flags differ only in case. "TRUE" on card 0 is expected as "false" and "true" on
    // card 1 as "true", so this handler compares the flag case-sensitively; the occlusion handler
    // does not.
    run.write(configFile("NetworkAlarmParam.xml"),
              oldFile("NetworkAlarmParam",
                      node("NetworkAlarmParam", "Interval=\"30\"",
                           node("NetworkAlarmEventList", "",
                                node("NetworkAlarmEvent", "NetworkCardId=\"0\" AlarmEnableFlag=\"TRUE\"",
                                     outList("8") + ptzList("8")) +
                                    node("NetworkAlarmEvent", "NetworkCardId=\"1\" AlarmEnableFlag=\"true\"")))));
    EXPECT_EQ(run.run({{"NetworkAlarmParam.xml", "1"}}),
              handled(configFile("NetworkAlarmParam.xml"), "NetworkAlarmParam.xml", 0) + kFinish);
    // The PTZ action has another form here than in the disk alarm: EventTypeId comes first and
    // there is no Reserve attribute. The two expected texts can therefore not be shared.
    EXPECT_EQ(run.node(kAlarmFile, "NetworkAlarmParam"),
              "<NetworkAlarmParam Interval=\"30\">\n\t<NetworkAlarmEventList>\n"
              "\t\t<NetworkAlarmEvent NetworkCardId=\"0\" AlarmEnableFlag=\"false\">\n"
              "\t\t\t<AlarmOutActionList>\n"
              "\t\t\t\t<AlarmOutAction DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"1\" EventTypeId=\"8\" />\n"
              "\t\t\t</AlarmOutActionList>\n\t\t\t<AlarmPTZActionList>\n"
              "\t\t\t\t<AlarmPTZAction EventTypeId=\"8\" DeviceId=\"dev\" CameraId=\"1\" ComId=\"2\" PtzId=\"3\""
              " PtzOperationCmd=\"presetcomm\" PtzOperationCmdLen=\"10\" />\n"
              "\t\t\t</AlarmPTZActionList>\n\t\t</NetworkAlarmEvent>\n"
              "\t\t<NetworkAlarmEvent NetworkCardId=\"1\" AlarmEnableFlag=\"true\">\n"
              "\t\t\t<AlarmOutActionList />\n\t\t\t<AlarmPTZActionList />\n\t\t</NetworkAlarmEvent>\n"
              "\t</NetworkAlarmEventList>\n</NetworkAlarmParam>\n");
}

// The fraction in the start time is deliberate input: 3600.9 must come out as 3600, cut and not
// rounded to 3601. The week list stands before the segment list here but after it in
// kScheduleText, so the output order does not follow the input.
std::string schedule()
{
    return node("ScheduleTimeParam", "DeviceId=\"dev\" CameraId=\"1\"",
                node("ScheduleWeekList", "",
                     node("ScheduleWeek", "WeekDay=\"2\"", item("StartTime=\"3600.9\" EndTime=\"7200\""))) +
                    node("ScheduleTimeSegmentList", "", item("BeginTime=\"0\" EndTime=\"86399\"")));
}

// Without the record list the PIR handler refuses the event, which is what withRecordList=false is
// for. The overlay action holds two entries, of which the expected text has just the first, so
// FIRST and SECOND tell which one was kept.
std::string actions(const std::string& eventType, bool withRecordList = true)
{
    return outList(eventType) +
           (withRecordList ? node("AlarmRecordActionList", "",
                                  item("DeviceId=\"dev\" CameraId=\"1\" PreRecordTime=\"5\" RecordTime=\"30\""
                                       " EventTypeId=\"" + eventType + "\" IsEnableRecordAudio=\"true\""))
                           : "") +
           ptzList(eventType) +
           node("AlarmOverlayActionList", "",
                node("AlarmOverlayAction", "EventTypeId=\"" + eventType + "\" DeviceId=\"dev\" CameraId=\"1\"",
                     item("OSDType=\"3\" OSDEnableFlag=\"true\" TopX=\"16\" TopY=\"32\" Info=\"FIRST\"") +
                         item("OSDType=\"4\" OSDEnableFlag=\"false\" TopX=\"0\" TopY=\"0\" Info=\"SECOND\"")));
}

// The first line has no indentation because the caller's text before it ends with the two tabs;
// the later lines carry their full depth. It fits only where the schedule is a child of an event
// inside a list.
const char kScheduleText[] =
    "<ScheduleTimeParam CameraId=\"1\" DeviceId=\"dev\">\n"
    "\t\t\t<ScheduleTimeSegmentList>\n\t\t\t\t<ScheduleTimeSegment BeginTime=\"0\" EndTime=\"86399\" />\n"
    "\t\t\t</ScheduleTimeSegmentList>\n\t\t\t<ScheduleWeekList>\n\t\t\t\t<ScheduleWeek WeekDay=\"2\">\n"
    "\t\t\t\t\t<ScheduleTimeList>\n\t\t\t\t\t\t<ScheduleTime StartTime=\"3600\" EndTime=\"7200\" />\n"
    "\t\t\t\t\t</ScheduleTimeList>\n\t\t\t\t</ScheduleWeek>\n\t\t\t</ScheduleWeekList>\n"
    "\t\t</ScheduleTimeParam>\n";

// The output for actions() with the record list present, indented for an event inside a list. The
// event type goes in four times, once per kind of action. There is no OSDInfo for SECOND, and the
// PTZ command is already cut to its 10 bytes.
std::string actionsText(const std::string& eventType)
{
    return "\t\t<AlarmOutActionList>\n"
           "\t\t\t<AlarmOutAction DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"1\" EventTypeId=\"" +
           eventType +
           "\" />\n\t\t</AlarmOutActionList>\n\t\t<AlarmRecordActionList>\n"
           "\t\t\t<AlarmRecordAction CameraId=\"1\" DeviceId=\"dev\" IsEnableRecordAudio=\"true\" EventTypeId=\"" +
           eventType +
           "\" PreRecordTime=\"5\" RecordTime=\"30\" />\n\t\t</AlarmRecordActionList>\n\t\t<AlarmPTZActionList>\n"
           "\t\t\t<AlarmPTZAction CameraId=\"1\" ComId=\"2\" DeviceId=\"dev\" EventTypeId=\"" +
           eventType +
           "\" PtzId=\"3\" PtzOperationCmd=\"presetcomm\" PtzOperationCmdLen=\"10\" Reserve=\"0\" />\n"
           "\t\t</AlarmPTZActionList>\n\t\t<AlarmOverlayActionList>\n"
           "\t\t\t<AlarmOverlayAction CameraId=\"1\" DeviceId=\"dev\" EventTypeId=\"" +
           eventType +
           "\">\n\t\t\t\t<OSDInfo Info=\"FIRST\" OSDEnableFlag=\"true\" OSDType=\"3\" TopX=\"16\" TopY=\"32\" />\n"
           "\t\t\t</AlarmOverlayAction>\n\t\t</AlarmOverlayActionList>\n";
}

// Only the event id varies, so events of one file can be told apart in the output while their
// other attributes stay equal.
std::string motionEvent(const std::string& id, const std::string& children)
{
    return node("MotionDetectionEvent",
                "EventId=\"" + id + "\" PolicyId=\"1\" DeviceId=\"dev\" CameraId=\"1\" MotionDetectionEnableFlag=\"true\"",
                children);
}

// Two events with the same content but different ids show that each event keeps its own areas,
// schedule and actions, and that they come out in file order.
TEST(EventHandlerTest, MotionEventsWithAreasSchedulesAndActions)
{
    HandlerRun run;
    // Two area entries: the second one is kept.
    const std::string param = node("MotionDetectionParam", "CheckBlockNum=\"2\" Sensitivity=\"60\"",
                                   item("WidthCellNumber=\"1\" HighCellNumber=\"1\" Data=\"AAAA\" DataLength=\"4\"") +
                                       item("WidthCellNumber=\"22\" HighCellNumber=\"18\" Data=\"/w8=\""
                                            " DataLength=\"4\""));
    run.write(programConfig("MotionDetectionEventV2.xml"),
              oldFile("MotionDetectionEventV2", motionEvent("1", param + schedule() + actions("3")) +
                                                    motionEvent("2", param + schedule() + actions("3"))));
    // Item number "3" goes with the programConfig path, and unlike the disk alarm handler this one
    // does read the file from there.
    EXPECT_EQ(run.run({{"MotionDetectionEventV2.xml", "3"}}),
              handled(programConfig("MotionDetectionEventV2.xml"), "MotionDetectionEventV2.xml", 0) + kFinish);
    std::string expected = "<MotionDetectionEventV2List>\n";
    for (const char* id : {"1", "2"}) {
        // MotionDetectionEventV2LEN is the number of events in the whole list, repeated on each
        // event: 2 here, and 3 in the test with three events. Adding an event to the input changes
        // this attribute on all of them.
        expected += std::string("\t<MotionDetectionEventV2 MotionDetectionEventV2LEN=\"2\" EventId=\"") + id +
                    "\" PolicyId=\"1\" DeviceId=\"dev\" CameraId=\"1\" MotionDetectionEnableFlag=\"true\">\n"
                    "\t\t<MotionDetectionParamV2 CheckBlockNum=\"2\" Sensitivity=\"60\">\n"
                    "\t\t\t<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" Data=\"/w8=\""
                    " DataLength=\"4\" />\n\t\t</MotionDetectionParamV2>\n\t\t" +
                    kScheduleText + actionsText("3") + "\t</MotionDetectionEventV2>\n";
    }
    expected += "</MotionDetectionEventV2List>\n";
    EXPECT_EQ(run.node(kAlarmFile, "MotionDetectionEventV2List"), expected);
}

// Old firmware wrote GB2312 names into files declared UTF-8: one such name
// keeps every motion event, and each name comes out in UTF-8. "大门" in
// GB2312 ends with a byte that TinyXML reads as the lead of a four-byte
// character.
TEST(EventHandlerTest, MotionEventsOfAFileDeclaredUtf8WithOneGB2312Name)
{
    // The GB2312 bytes are B4 F3 C3 C5. Read as UTF-8, F3 opens a four-byte character, which would
    // take in C3, C5 and the quote that closes the attribute, so the damage would reach past the
    // name itself.
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    const std::string zhUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
    // Takes the text by value and returns a changed copy, so the caller's string stays as it was.
    // The marker must be in the text: find() would otherwise give npos, and replace() throws
    // std::out_of_range for that position.
    auto named = [](std::string text, const std::string& info) {
        return text.replace(text.find("Info=\"FIRST\""), std::strlen("Info=\"FIRST\""), "Info=\"" + info + "\"");
    };
    HandlerRun run;
    const std::string param = node("MotionDetectionParam", "CheckBlockNum=\"2\" Sensitivity=\"60\"",
                                   item("WidthCellNumber=\"22\" HighCellNumber=\"18\" Data=\"/w8=\" DataLength=\"4\""));
    // The GB2312 name is in the middle event, between two with valid UTF-8 names. This checks that
    // the event after it is not lost, and that names already in UTF-8 are not converted a second
    // time.
    run.write(programConfig("MotionDetectionEventV2.xml"),
              oldFile("MotionDetectionEventV2", motionEvent("1", param + schedule() + named(actions("3"), zhUtf8)) +
                                                    motionEvent("2", param + schedule() + named(actions("3"), doorGb)) +
                                                    motionEvent("3", param + schedule() + named(actions("3"), zhUtf8))));
    EXPECT_EQ(run.run({{"MotionDetectionEventV2.xml", "3"}}),
              handled(programConfig("MotionDetectionEventV2.xml"), "MotionDetectionEventV2.xml", 0) + kFinish);
    std::string expected = "<MotionDetectionEventV2List>\n";
    for (const char* id : {"1", "2", "3"}) {
        std::string actionText = actionsText("3");
        // The id is turned into a std::string before the comparison, since comparing two char
        // pointers would compare addresses. Only event 2 expects the converted name.
        actionText.replace(actionText.find("Info=\"FIRST\""), std::strlen("Info=\"FIRST\""),
                           "Info=\"" + (std::string(id) == "2" ? doorUtf8 : zhUtf8) + "\"");
        expected += std::string("\t<MotionDetectionEventV2 MotionDetectionEventV2LEN=\"3\" EventId=\"") + id +
                    "\" PolicyId=\"1\" DeviceId=\"dev\" CameraId=\"1\" MotionDetectionEnableFlag=\"true\">\n"
                    "\t\t<MotionDetectionParamV2 CheckBlockNum=\"2\" Sensitivity=\"60\">\n"
                    "\t\t\t<DetectionAreaV2 WidthCellNumber=\"22\" HighCellNumber=\"18\" Data=\"/w8=\""
                    " DataLength=\"4\" />\n\t\t</MotionDetectionParamV2>\n\t\t" +
                    kScheduleText + actionText + "\t</MotionDetectionEventV2>\n";
    }
    expected += "</MotionDetectionEventV2List>\n";
    EXPECT_EQ(run.node(kAlarmFile, "MotionDetectionEventV2List"), expected);
}

// Both handlers fail in one run, which also shows that the failure of the first item does not keep
// the second from being handled.
TEST(EventHandlerTest, MotionAndPIRFilesThatFail)
{
    HandlerRun run;
    // The alarm file exists beforehand with both lists empty. A failed handler must leave them in
    // place and unfilled, which the two node comparisons at the end check.
    run.write(kAlarmFile, "<RootNode>\n\t<MotionDetectionEventV2List />\n\t<PIRAlarmEventList />\n</RootNode>\n");
    // No event node; an event without its record action list.
    run.write(configFile("MotionDetectionEventV2.xml"), oldFile("MotionDetectionEventV2", node("Other")));
    run.write(configFile("PIRAlarmEvent.xml"),
              oldFile("PIRAlarmEvent", node("PIRAlarmEventConfig",
                                            "EventId=\"1\" PolicyId=\"2\" DeviceId=\"dev\" CameraId=\"1\""
                                            " AlarmInterval=\"20\" PIRAlarmEnableFlag=\"true\"",
                                            schedule() + actions("12", false))));
    // The output is searched for each report line instead of being compared as a whole, so this
    // test does not fix the order of the lines or what else is printed. The output is shown when a
    // line is not found.
    const std::string out = run.run({{"MotionDetectionEventV2.xml", "1"}, {"PIRAlarmEvent.xml", "1"}});
    EXPECT_NE(out.find(handled(configFile("MotionDetectionEventV2.xml"), "MotionDetectionEventV2.xml", -1)),
              std::string::npos)
        << out;
    EXPECT_NE(out.find(handled(configFile("PIRAlarmEvent.xml"), "PIRAlarmEvent.xml", -1)), std::string::npos)
        << out;
    EXPECT_EQ(run.node(kAlarmFile, "MotionDetectionEventV2List"), "<MotionDetectionEventV2List />\n");
    EXPECT_EQ(run.node(kAlarmFile, "PIRAlarmEventList"), "<PIRAlarmEventList />\n");
}

// Unlike the motion list, the PIR events carry no attribute with the number of events. The flag
// "True" is expected as "false", as only the exact lower-case spelling counts here.
TEST(EventHandlerTest, PIREventsWithoutCount)
{
    HandlerRun run;
    run.write(configFile("PIRAlarmEvent.xml"),
              oldFile("PIRAlarmEvent", node("PIRAlarmEventConfig",
                                            "EventId=\"1\" PolicyId=\"2\" DeviceId=\"dev\" CameraId=\"1\""
                                            " AlarmInterval=\"20\" PIRAlarmEnableFlag=\"True\"",
                                            schedule() + actions("12"))));
    const std::string out = run.run({{"PIRAlarmEvent.xml", "1"}});
    EXPECT_NE(out.find(handled(configFile("PIRAlarmEvent.xml"), "PIRAlarmEvent.xml", 0)), std::string::npos)
        << out;
    // The same schedule and action texts serve as for motion events, with event type 12 put in.
    // AlarmInterval comes after the enable flag although the input has it before.
    EXPECT_EQ(run.node(kAlarmFile, "PIRAlarmEventList"),
              std::string("<PIRAlarmEventList>\n"
                          "\t<PIRAlarmEvent EventId=\"1\" PolicyId=\"2\" DeviceId=\"dev\" CameraId=\"1\""
                          " PIRAlarmEnableFlag=\"false\" AlarmInterval=\"20\">\n\t\t") +
                  kScheduleText + actionsText("12") + "\t</PIRAlarmEvent>\n</PIRAlarmEventList>\n");
}

// This format differs from the other events: attributes start in lower case, entries have element
// names of their own instead of ConfigItem, and schedule and actions name no device. The expected
// DeviceId "cam-a" in them, and the schedule's CameraId 2, can come only from the event.
TEST(EventHandlerTest, OcclusionEventsTakeTheirIdsFromTheEvent)
{
    HandlerRun run;
    // The PTZ command is plain text here, not base64: "preset0123456" has 13 characters and is cut
    // to "preset0123". The flag "TRUE" is accepted as true, and height comes out under the name
    // High.
    const std::string full =
        node("OcclusionDetectionEvent", "deviceId=\"cam-a\" cameraId=\"2\" enableFlag=\"TRUE\"",
             node("OcclusionDetectionParam", "sensitivity=\"70\"",
                  node("DetectionArea", "topX=\"1\" topY=\"2\" width=\"3\" height=\"4\"")) +
                 node("ScheduleTimeParam", "",
                      node("ScheduleWeekList", "",
                           node("ScheduleWeek", "WeekDay=\"1\"", node("Time", "StartTime=\"0\" EndTime=\"60\""))) +
                          node("ScheduleTimeSegmentList", "",
                               node("ScheduleTimeSegment", "BeginTime=\"5\" EndTime=\"6\""))) +
                 node("AlarmOutActionList", "",
                      node("AlarmOutAction", "alarmOutId=\"1\" alarmOutFlag=\"1\" eventTypeId=\"3\"")) +
                 node("AlarmPTZActionList", "",
                      node("AlarmPTZAction", "cameraId=\"2\" comId=\"1\" ptzId=\"4\" ptzCommand=\"preset0123456\""
                                             " reserve=\"0\" eventTypeId=\"3\"")));
    // Without parameter node; a segment list without weeks is dropped.
    const std::string sparse =
        node("OcclusionDetectionEvent", "deviceId=\"cam-b\" cameraId=\"3\" enableFlag=\"false\"",
             node("ScheduleTimeParam", "",
                  node("ScheduleTimeSegmentList", "", node("ScheduleTimeSegment", "BeginTime=\"5\" EndTime=\"6\""))));
    run.write(configFile("OcclusionDetectionConfig.xml"), oldFile("OcclusionDetectionConfig", full + sparse));
    EXPECT_EQ(run.run({{"OcclusionDetectionConfig.xml", "1"}}),
              handled(configFile("OcclusionDetectionConfig.xml"), "OcclusionDetectionConfig.xml", 0) + kFinish);
    // The second event shows the defaults: sensitivity 80 and an empty area list without a
    // parameter node. As its schedule has no weeks, the segment 5 to 6 is gone and the schedule
    // keeps CameraId 0 and an empty DeviceId instead of the event's ids.
    EXPECT_EQ(run.node(kAlarmFile, "OcclusionDetectionEventList"),
              "<OcclusionDetectionEventList>\n"
              "\t<OcclusionDetectionEvent DeviceId=\"cam-a\" CameraId=\"2\" OcclusionDetectionEnableFlag=\"true\">\n"
              "\t\t<OcclusionDetectionParam Sensitivity=\"70\">\n\t\t\t<DetectionAreaList>\n"
              "\t\t\t\t<DetectionArea TopX=\"1\" TopY=\"2\" Width=\"3\" High=\"4\" />\n"
              "\t\t\t</DetectionAreaList>\n\t\t</OcclusionDetectionParam>\n"
              "\t\t<ScheduleTimeParam CameraId=\"2\" DeviceId=\"cam-a\">\n"
              "\t\t\t<ScheduleTimeSegmentList>\n\t\t\t\t<ScheduleTimeSegment BeginTime=\"5\" EndTime=\"6\" />\n"
              "\t\t\t</ScheduleTimeSegmentList>\n\t\t\t<ScheduleWeekList>\n\t\t\t\t<ScheduleWeek WeekDay=\"1\">\n"
              "\t\t\t\t\t<ScheduleTimeList>\n\t\t\t\t\t\t<ScheduleTime StartTime=\"0\" EndTime=\"60\" />\n"
              "\t\t\t\t\t</ScheduleTimeList>\n\t\t\t\t</ScheduleWeek>\n\t\t\t</ScheduleWeekList>\n"
              "\t\t</ScheduleTimeParam>\n"
              "\t\t<AlarmOutActionList>\n"
              "\t\t\t<AlarmOutAction DeviceId=\"cam-a\" AlarmOutId=\"1\" AlarmOutFlag=\"1\" EventTypeId=\"3\" />\n"
              "\t\t</AlarmOutActionList>\n\t\t<AlarmPTZActionList>\n"
              "\t\t\t<AlarmPTZAction CameraId=\"2\" ComId=\"1\" DeviceId=\"cam-a\" EventTypeId=\"3\" PtzId=\"4\""
              " PtzOperationCmd=\"preset0123\" PtzOperationCmdLen=\"10\" Reserve=\"0\" />\n"
              "\t\t</AlarmPTZActionList>\n\t</OcclusionDetectionEvent>\n"
              "\t<OcclusionDetectionEvent DeviceId=\"cam-b\" CameraId=\"3\" OcclusionDetectionEnableFlag=\"false\">\n"
              "\t\t<OcclusionDetectionParam Sensitivity=\"80\">\n\t\t\t<DetectionAreaList />\n"
              "\t\t</OcclusionDetectionParam>\n"
              "\t\t<ScheduleTimeParam CameraId=\"0\" DeviceId=\"\">\n\t\t\t<ScheduleTimeSegmentList />\n"
              "\t\t\t<ScheduleWeekList />\n\t\t</ScheduleTimeParam>\n"
              "\t\t<AlarmOutActionList />\n\t\t<AlarmPTZActionList />\n\t</OcclusionDetectionEvent>\n"
              "</OcclusionDetectionEventList>\n");
}

// A readable file with no event in it counts as a failure (-1), not as an empty list, and so no
// list node is written.
TEST(EventHandlerTest, OcclusionFileWithoutEvents)
{
    HandlerRun run;
    run.write(configFile("OcclusionDetectionConfig.xml"), oldFile("OcclusionDetectionConfig", ""));
    EXPECT_EQ(run.run({{"OcclusionDetectionConfig.xml", "1"}}),
              handled(configFile("OcclusionDetectionConfig.xml"), "OcclusionDetectionConfig.xml", -1) + kFinish);
    EXPECT_EQ(run.node(kAlarmFile, "OcclusionDetectionEventList"), "");
}

}  // namespace
