/*
 * Compares the elements written for alarm, disk, network, motion, occlusion and recording settings
 * with exact expected text. Small factories supply action records, the writers run through the
 * shared test helpers, and the result is checked as a whole, by its start tag or by the names of
 * its children. The order of attributes and sections is part of what is checked, and it differs
 * between writers even for the same action record. Unset fields are expected with their default
 * values, and empty lists inside a record still get a container.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domainxml/AlarmIOEventXml.h"
#include "domainxml/DiskAlarmParamV2Xml.h"
#include "domainxml/MotionDetectionEventXmlV2.h"
#include "domainxml/MotionDetectionParamXmlV2.h"
#include "domainxml/NetworkAlarmParamXml.h"
#include "domainxml/OcclusionDetectionEventXml.h"
#include "domainxml/OcclusionDetectionParamXml.h"
#include "domainxml/PIRAlarmEventXml.h"
#include "domainxml/RecordPolicyXml.h"
#include "tests/domainxml/ElementText.h"

using namespace elementtext;

namespace {

// Shared by the alarm input, PIR and motion tests. Names are parted by one blank, as childNames
// joins them, so a further section can be put in front or behind. Being a plain pointer, it has to
// be wrapped in std::string before + can join it to a literal.
const char* const kFourActionLists =
    "AlarmOutActionList AlarmRecordActionList AlarmPTZActionList AlarmOverlayActionList";

// The flag and the event type stay unset, which is why the expected entries show 0 for both.
AlarmOutAction outAction(int id)
{
    AlarmOutAction a;
    a.setDeviceId("dev");
    a.setAlarmOutId(id);
    return a;
}

AlarmPTZAction ptzAction()
{
    AlarmPTZAction a;
    a.setEventTypeId(1);
    a.setDeviceId("dev");
    a.setCameraId(2);
    a.setComId(3);
    a.setPtzId(4);
    // Five bytes with a zero in the middle. The command is written up to that zero, as "xy", while
    // the length attribute keeps the 5 passed to the setter.
    const char cmd[] = {'x', 'y', '\0', 'z', 'w'};
    a.setPtzOperationCmd(cmd, 5);
    // Appears in the disk alarm entry but not in the network alarm entry, so one record serves to
    // tell the two forms apart.
    a.setReserve(6);
    return a;
}

TEST(EventElements, AlarmInputEventWritesActionsThenSchedule)
{
    // All 32 characters must reach the DeviceId attribute; a shortened id would change the start
    // tag.
    std::string id32(32, 'd');
    AlarmIOEvent event;
    event.setAlarmInId(3);
    event.setAlarmIOEnableFlag(true);
    event.setDeviceId(id32.c_str());
    event.setEventId(7);
    event.setPolicyId(-1);
    NodePtr top = writtenNode<AlarmIOEventXml>(std::vector<AlarmIOEvent>{event, AlarmIOEvent()}, "AlarmIOEvent");
    EXPECT_EQ("AlarmIOEvent AlarmIOEvent", childNames(top));
    // child returns the first match, so this is the filled event and not the default one after it.
    NodePtr first = child(top, "AlarmIOEvent");
    EXPECT_EQ("<AlarmIOEvent AlarmInId=\"3\" AlarmIOEnableFlag=\"true\" DeviceId=\"" + id32 +
                  "\" EventId=\"7\" PolicyId=\"-1\">",
              startTag(first));
    EXPECT_EQ(std::string(kFourActionLists) + " ScheduleTimeParam", childNames(first));
    // No actions were set, yet the container must exist: child fails the test if it is absent, and
    // the empty name list shows it has no entries.
    EXPECT_EQ("", childNames(child(first, "AlarmOutActionList")));

    EXPECT_EQ("<Top />\n", written<AlarmIOEventXml>(std::vector<AlarmIOEvent>()));
}

TEST(EventElements, DiskAlarmNamesItsOutputContainerInCapitals)
{
    DiskAlarmParamV2 disk;
    disk.setInterval(30);
    disk.setAlarmThreshold(90);
    disk.setAlarmEnableFlag(true);
    disk.setAlarmOutActionList({outAction(1), outAction(2)});
    // XML names are case-sensitive, so AlarmOutActionLIST and AlarmOutActionList are different
    // elements to a reader. The PTZ container of the same record keeps the mixed-case ending.
    NodePtr node = writtenNode<DiskAlarmParamV2Xml>(disk, "DiskAlarmParamV2");
    EXPECT_EQ(
        "<DiskAlarmParamV2 Interval=\"30\" AlarmThreshold=\"90\" AlarmEnableFlag=\"true\">\n"
        "\t<AlarmOutActionLIST>\n"
        "\t\t<AlarmOutAction DeviceId=\"dev\" AlarmOutId=\"1\" AlarmOutFlag=\"0\" EventTypeId=\"0\" />\n"
        "\t\t<AlarmOutAction DeviceId=\"dev\" AlarmOutId=\"2\" AlarmOutFlag=\"0\" EventTypeId=\"0\" />\n"
        "\t</AlarmOutActionLIST>\n"
        "\t<AlarmPTZActionList />\n"
        "</DiskAlarmParamV2>\n",
        print(node));

    disk.setAlarmOutActionList({});
    disk.setAlarmPTZActionList({ptzAction()});
    // The inner call finds the container and the outer one the entry in it. A missing level fails
    // the test but yields a placeholder element, so the lookup can go on.
    NodePtr ptz = child(child(writtenNode<DiskAlarmParamV2Xml>(disk), "AlarmPTZActionList"), "AlarmPTZAction");
    // In this writer the action's attributes run alphabetically from CameraId to Reserve.
    EXPECT_EQ(
        "<AlarmPTZAction CameraId=\"2\" ComId=\"3\" DeviceId=\"dev\" EventTypeId=\"1\" PtzId=\"4\" "
        "PtzOperationCmd=\"xy\" PtzOperationCmdLen=\"5\" Reserve=\"6\" />",
        startTag(ptz));
}

TEST(EventElements, NetworkAlarmWritesItsOwnActionEntries)
{
    // A default record still has its interval, as 0, and an empty event container.
    EXPECT_EQ("<NetworkAlarmParam Interval=\"0\">\n\t<NetworkAlarmEventList />\n</NetworkAlarmParam>\n",
              written<NetworkAlarmParamXml>(NetworkAlarmParam(), "NetworkAlarmParam"));

    NetworkAlarmEvent event;
    event.setNetworkCardId(1);
    event.setAlarmEnableFlag(true);
    event.setAlarmOutActionList({outAction(5)});
    event.setAlarmPTZActionList({ptzAction()});
    NetworkAlarmParam param;
    param.setInterval(15);
    // The second event is left at its defaults to show that both action containers are written
    // without entries and that nothing leaks over from the first.
    param.setNetworkAlarmEventList({event, NetworkAlarmEvent()});
    // The action record is the same as in the disk alarm test, but here EventTypeId and DeviceId
    // come first and Reserve is left out although it was set to 6. Sharing one entry writer
    // between the two would change one of the formats.
    EXPECT_EQ(
        "<N Interval=\"15\">\n"
        "\t<NetworkAlarmEventList>\n"
        "\t\t<NetworkAlarmEvent NetworkCardId=\"1\" AlarmEnableFlag=\"true\">\n"
        "\t\t\t<AlarmOutActionList>\n"
        "\t\t\t\t<AlarmOutAction DeviceId=\"dev\" AlarmOutId=\"5\" AlarmOutFlag=\"0\" EventTypeId=\"0\" />\n"
        "\t\t\t</AlarmOutActionList>\n"
        "\t\t\t<AlarmPTZActionList>\n"
        "\t\t\t\t<AlarmPTZAction EventTypeId=\"1\" DeviceId=\"dev\" CameraId=\"2\" ComId=\"3\" PtzId=\"4\" "
        "PtzOperationCmd=\"xy\" PtzOperationCmdLen=\"5\" />\n"
        "\t\t\t</AlarmPTZActionList>\n"
        "\t\t</NetworkAlarmEvent>\n"
        "\t\t<NetworkAlarmEvent NetworkCardId=\"0\" AlarmEnableFlag=\"false\">\n"
        "\t\t\t<AlarmOutActionList />\n"
        "\t\t\t<AlarmPTZActionList />\n"
        "\t\t</NetworkAlarmEvent>\n"
        "\t</NetworkAlarmEventList>\n"
        "</N>\n",
        written<NetworkAlarmParamXml>(param, "N"));
}

TEST(EventElements, PirEventWritesScheduleFirst)
{
    PIRAlarmEvent event;
    event.setEventId(1);
    event.setPolicyId(2);
    event.setCameraId(3);
    event.setPIRAlarmEnableFlag(true);
    NodePtr top = writtenNode<PIRAlarmEventXml>(std::vector<PIRAlarmEvent>{event, PIRAlarmEvent()}, "PIRAlarmEvent");
    EXPECT_EQ("PIRAlarmEvent PIRAlarmEvent", childNames(top));
    NodePtr first = child(top, "PIRAlarmEvent");
    // The device id was never set and appears as an empty attribute rather than being dropped. The
    // interval of 10 is likewise the record's default.
    EXPECT_EQ(
        "<PIRAlarmEvent EventId=\"1\" PolicyId=\"2\" DeviceId=\"\" CameraId=\"3\" PIRAlarmEnableFlag=\"true\" "
        "AlarmInterval=\"10\">",
        startTag(first));
    // The schedule leads the four action lists here, while the alarm input event puts it after
    // them.
    EXPECT_EQ(std::string("ScheduleTimeParam ") + kFourActionLists, childNames(first));
    EXPECT_EQ("<Top />\n", written<PIRAlarmEventXml>(std::vector<PIRAlarmEvent>()));
}

TEST(EventElements, RecordPolicyWritesAudioFlagFourthAndNoManualPart)
{
    // Both records are untouched, so SaveDays 15, DiskGroupId 1 and StreamId 1 below are defaults
    // of the record.
    NodePtr top = writtenNode<RecordPolicyXml>(std::vector<RecordPolicy>(2), "RecordPolicy");
    EXPECT_EQ("RecordPolicy RecordPolicy", childNames(top));
    NodePtr policy = child(top, "RecordPolicy");
    EXPECT_EQ(
        "<RecordPolicy DeviceId=\"\" CameraId=\"0\" SaveDays=\"15\" AudioOpenFlag=\"false\" CycleWriteFlag=\"false\" "
        "IsRedundancy=\"false\" DiskGroupId=\"1\" StreamId=\"1\">",
        startTag(policy));
    // The names are compared as a whole, so an additional section or a changed order fails the
    // test.
    EXPECT_EQ("AlarmRecordPolicy ScheduleRecordPolicy", childNames(policy));
    // The event list is wrapped in the alarm section, and it is written even when there are no
    // events.
    EXPECT_EQ("AlarmEventList", childNames(child(policy, "AlarmRecordPolicy")));
    EXPECT_EQ("<Top />\n", written<RecordPolicyXml>(std::vector<RecordPolicy>()));
}

TEST(EventElements, MotionEventsCarryTheListLength)
{
    MotionDetectionEventV2 event;
    event.setEventId(4);
    event.setMotionDetectionEnableFlag(true);
    // Three entries, of which the first alone has values; the expected length of 3 matches none of
    // the ids used.
    std::vector<MotionDetectionEventV2> events = {event, MotionDetectionEventV2(), MotionDetectionEventV2()};
    NodePtr top = writtenNode<MotionDetectionEventXmlV2>(events, "MotionDetectionEventV2");
    std::vector<NodePtr> entries;
    top->getChildNodeList(entries);
    ASSERT_EQ(3u, entries.size());
    // The length belongs to the whole list but is repeated on its entries, so the value is 3 on
    // the first, second and third alike.
    for (const NodePtr& entry : entries) {
        std::string length;
        entry->getProperty("MotionDetectionEventV2LEN", length);
        EXPECT_EQ("3", length);
    }
    // The length comes ahead of EventId, before the event's own fields.
    EXPECT_EQ(
        "<MotionDetectionEventV2 MotionDetectionEventV2LEN=\"3\" EventId=\"4\" PolicyId=\"0\" DeviceId=\"\" "
        "CameraId=\"0\" MotionDetectionEnableFlag=\"true\">",
        startTag(entries[0]));
    EXPECT_EQ(std::string("MotionDetectionParamV2 ScheduleTimeParam ") + kFourActionLists, childNames(entries[0]));
    NodePtr params = child(entries[0], "MotionDetectionParamV2");
    // The event's detection settings were not touched, so both values of 1 are defaults.
    EXPECT_EQ("<MotionDetectionParamV2 CheckBlockNum=\"1\" Sensitivity=\"1\">", startTag(params));
    EXPECT_EQ("DetectionAreaV2", childNames(params));

    std::string length;
    // With a list of one the attribute reads 1, which shows that the number follows the list
    // passed in.
    child(writtenNode<MotionDetectionEventXmlV2>(std::vector<MotionDetectionEventV2>(1)), "MotionDetectionEventV2")
        ->getProperty("MotionDetectionEventV2LEN", length);
    EXPECT_EQ("1", length);
    EXPECT_EQ("<Top />\n", written<MotionDetectionEventXmlV2>(std::vector<MotionDetectionEventV2>()));
}

TEST(EventElements, OcclusionEventsWithTheirAreas)
{
    // Sensitivity starts at 80 without being set, and the area container is there even with no
    // areas.
    EXPECT_EQ("<P Sensitivity=\"80\">\n\t<DetectionAreaList />\n</P>\n",
              written<OcclusionDetectionParamXml>(OcclusionDetectionParam(), "P"));

    std::vector<DetectionArea> areas(2);
    // The two areas differ in one field apiece, TopX in the first and High in the second, so
    // swapped entries or swapped fields would show in the text.
    areas[0].setTopX(1);
    areas[1].setHigh(9);
    OcclusionDetectionParam param;
    param.setDetectionAreaList(areas);
    OcclusionDetectionEvent event;
    event.setDeviceId("dev");
    event.setCameraId(2);
    event.setOcclusionDetectionEnableFlag(true);
    event.setOcclusionDetectionParam(param);
    // The same event goes in twice and must give two separate elements.
    NodePtr top = writtenNode<OcclusionDetectionEventXml>(std::vector<OcclusionDetectionEvent>{event, event});
    EXPECT_EQ("OcclusionDetectionEvent OcclusionDetectionEvent", childNames(top));
    NodePtr first = child(top, "OcclusionDetectionEvent");
    EXPECT_EQ("<OcclusionDetectionEvent DeviceId=\"dev\" CameraId=\"2\" OcclusionDetectionEnableFlag=\"true\">",
              startTag(first));
    // Occlusion events carry two action lists, for outputs and PTZ, instead of the four used by
    // the motion events.
    EXPECT_EQ("OcclusionDetectionParam ScheduleTimeParam AlarmOutActionList AlarmPTZActionList", childNames(first));
    EXPECT_EQ(
        "<DetectionAreaList>\n"
        "\t<DetectionArea TopX=\"1\" TopY=\"0\" Width=\"0\" High=\"0\" />\n"
        "\t<DetectionArea TopX=\"0\" TopY=\"0\" Width=\"0\" High=\"9\" />\n"
        "</DetectionAreaList>\n",
        print(child(child(first, "OcclusionDetectionParam"), "DetectionAreaList")));
}

TEST(EventElements, EveryWriterRefusesAnEmptyNode)
{
    // refusesEmptyNode wants a failed call and a pointer that is still empty, so a writer may not
    // create the node itself. Writers with a list form and a single form are tried through both
    // where the two are used here, as with AlarmIOEventXml. The refusal must hold for empty lists
    // and for lists with an entry.
    EXPECT_TRUE(refusesEmptyNode<AlarmIOEventXml>(std::vector<AlarmIOEvent>()));
    EXPECT_TRUE(refusesEmptyNode<AlarmIOEventXml>(AlarmIOEvent()));
    EXPECT_TRUE(refusesEmptyNode<DiskAlarmParamV2Xml>(DiskAlarmParamV2()));
    EXPECT_TRUE(refusesEmptyNode<NetworkAlarmParamXml>(NetworkAlarmParam()));
    EXPECT_TRUE(refusesEmptyNode<PIRAlarmEventXml>(std::vector<PIRAlarmEvent>(1)));
    EXPECT_TRUE(refusesEmptyNode<PIRAlarmEventXml>(PIRAlarmEvent()));
    EXPECT_TRUE(refusesEmptyNode<RecordPolicyXml>(std::vector<RecordPolicy>()));
    EXPECT_TRUE(refusesEmptyNode<MotionDetectionEventXmlV2>(std::vector<MotionDetectionEventV2>(1)));
    EXPECT_TRUE(refusesEmptyNode<MotionDetectionParamXmlV2>(MotionDetectionParamV2()));
    EXPECT_TRUE(refusesEmptyNode<OcclusionDetectionEventXml>(std::vector<OcclusionDetectionEvent>()));
    EXPECT_TRUE(refusesEmptyNode<OcclusionDetectionParamXml>(OcclusionDetectionParam()));
}

}  // namespace
