#include "oldconfig/AlarmEventFileElements.h"
#include "technic/XmlConfigureTool.h"
#include "tests/oldconfig/EventFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

const AlarmEventFileElements kStrict(AlarmEventFileElements::kStrict);
const AlarmEventFileElements kLenient(AlarmEventFileElements::kLenient);

// One "Event" node under the root, whose children the elements are read from.
class AlarmEventFileElementsTest : public testing::Test {
protected:
    SafePointer<XmlConfigureNode> load(const std::string& p_strChildren)
    {
        m_oDir.writeFile("/event.xml", oldFormatFile("Test", node("Event", "", p_strChildren)));
        EXPECT_TRUE(m_oTool.open(m_oDir.under("/event.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
        SafePointer<XmlConfigureNode> pEvent;
        EXPECT_TRUE(m_oTool.getConfigNode("Event", pEvent));
        return pEvent;
    }

    static std::string ptzList(const std::string& p_strItems) { return node("AlarmPTZActionList", "", p_strItems); }

    TempDir m_oDir;
    XmlConfigureTool m_oTool;
};

TEST(AlarmEventFileValueTest, FlagsNumbersAndTimes)
{
    for (const char* szText : {"True", "TRUE", "1", "", " true", "yes"}) {
        EXPECT_FALSE(AlarmEventFileElements::isTrue(szText)) << szText;
    }
    EXPECT_TRUE(AlarmEventFileElements::isTrue("true"));

    const struct {
        const char* text;
        int number;
        unsigned int time;
    } aCases[] = {
        {"12abc", 12, 12u},          {"abc", 0, 0u},
        {" -7", -7, 0u},             {"3600.9", 3600, 3600u},
        {"99999999999", INT_MAX, 4294967295u}, {"-99999999999", INT_MIN, 0u},
        {"", 0, 0u},                 {"4294967295", INT_MAX, 4294967295u},
    };
    for (const auto& oCase : aCases) {
        EXPECT_EQ(AlarmEventFileElements::number(oCase.text), oCase.number) << oCase.text;
        EXPECT_EQ(AlarmEventFileElements::time(oCase.text), oCase.time) << oCase.text;
    }
}

TEST(AlarmEventFileValueTest, Base64SpansAndTheirLengths)
{
    const struct {
        const char* text;
        int length;
        bool ok;
        std::vector<unsigned char> bytes;
    } aCases[] = {
        {"AAAA", 4, true, {0, 0, 0}},
        {"AQIDBAUGBwgJCgsM", 8, true, {1, 2, 3, 4, 5, 6}},
        {"AQID\nBAUG", 9, true, {1, 2, 3, 4, 5, 6}},
        {"AQID\r\nBAUG", 10, true, {1, 2, 3, 4, 5, 6}},
        {"AQIDBA", 6, true, {1, 2, 3}},  // a trailing short group adds nothing
        {"AQI=", 4, true, {1, 2}},
        {"AAAA", 5, false, {}},  // longer than the text
        {"", 5, false, {}},
        {"AAAA", 0, true, {}},
        {"AAAA", -3, true, {}},
        {"\n\n", 2, true, {}},
        {"AQ\rD", 4, false, {}},
        {"AQ==A", 5, false, {}},
        {"A===", 4, false, {}},
        {"AQ!D", 4, false, {}},
    };
    for (const auto& oCase : aCases) {
        std::vector<unsigned char> vecBytes{9};
        EXPECT_EQ(AlarmEventFileElements::decodeBytes(oCase.text, oCase.length, vecBytes), oCase.ok)
            << oCase.text << " " << oCase.length;
        if (oCase.ok) {
            EXPECT_EQ(vecBytes, oCase.bytes) << oCase.text << " " << oCase.length;
        } else {
            EXPECT_EQ(vecBytes, std::vector<unsigned char>{9}) << oCase.text;
        }
    }
}

TEST_F(AlarmEventFileElementsTest, ScheduleReadWhole)
{
    const SafePointer<XmlConfigureNode> pEvent = load(node(
        "ScheduleTimeParam", "DeviceId=\"" + std::string(40, 'd') + "\" CameraId=\"2\"",
        node("ScheduleWeekList", "",
             node("ScheduleWeek", "WeekDay=\"1\"",
                  item("StartTime=\"3600.9\" EndTime=\"-5\"") + item("StartTime=\"abc\" EndTime=\"4294967295\"")) +
                 node("ScheduleWeek", "WeekDay=\"2\"")) +
            node("ScheduleTimeSegmentList", "", item("BeginTime=\"10\" EndTime=\"20\""))));
    ScheduleTimeParam oSchedule;
    ASSERT_TRUE(kStrict.readScheduleTimeParam(pEvent, oSchedule));
    EXPECT_STREQ(oSchedule.getDeviceId(), "");  // 40 characters: refused
    EXPECT_EQ(oSchedule.getCameraId(), 2);
    ASSERT_EQ(oSchedule.getScheduleWeekList().size(), 2u);
    const std::vector<ScheduleTime>& vecTimes = oSchedule.getScheduleWeekList()[0].getScheduleTimeList();
    ASSERT_EQ(vecTimes.size(), 2u);
    EXPECT_EQ(vecTimes[0].getStartTime(), 3600);
    EXPECT_EQ(vecTimes[0].getEndTime(), 0);
    EXPECT_EQ(vecTimes[1].getStartTime(), 0);
    EXPECT_EQ(static_cast<unsigned int>(vecTimes[1].getEndTime()), 4294967295u);
    EXPECT_TRUE(oSchedule.getScheduleWeekList()[1].getScheduleTimeList().empty());
    ASSERT_EQ(oSchedule.getScheduleTimeSegmentList().size(), 1u);
    EXPECT_EQ(oSchedule.getScheduleTimeSegmentList()[0].getEndTime(), 20u);
}

TEST_F(AlarmEventFileElementsTest, EveryValueReachesItsOwnField)
{
    // Distinct values, so that an attribute read into a look-alike field shows.
    const SafePointer<XmlConfigureNode> pEvent = load(
        node("ScheduleTimeParam", "DeviceId=\"sched\" CameraId=\"2\"",
             node("ScheduleWeekList", "", node("ScheduleWeek", "WeekDay=\"3\"", item("StartTime=\"4\" EndTime=\"5\""))) +
                 node("ScheduleTimeSegmentList", "", item("BeginTime=\"6\" EndTime=\"7\""))) +
        node("AlarmRecordActionList", "",
             item("DeviceId=\"rec\" CameraId=\"11\" PreRecordTime=\"12\" RecordTime=\"13\" EventTypeId=\"14\" "
                  "IsEnableRecordAudio=\"true\"")) +
        node("AlarmOutActionList", "", item("DeviceId=\"out\" AlarmOutId=\"21\" AlarmOutFlag=\"22\" EventTypeId=\"23\"")) +
        ptzList(item("EventTypeId=\"31\" DeviceId=\"ptz\" CameraId=\"32\" ComId=\"33\" PtzId=\"34\" "
                     "PtzOperationCmd=\"AQID\" PtzOperationCmdLen=\"4\"")) +
        node("AlarmOverlayActionList", "",
             node("AlarmOverlayAction", "EventTypeId=\"41\" DeviceId=\"osd\" CameraId=\"42\"",
                  item("OSDType=\"43\" OSDEnableFlag=\"true\" TopX=\"44\" TopY=\"45\" Info=\"text\""))));

    ScheduleTimeParam oSchedule;
    ASSERT_TRUE(kStrict.readScheduleTimeParam(pEvent, oSchedule));
    EXPECT_STREQ(oSchedule.getDeviceId(), "sched");
    EXPECT_EQ(oSchedule.getCameraId(), 2);
    ASSERT_EQ(oSchedule.getScheduleWeekList().size(), 1u);
    EXPECT_EQ(oSchedule.getScheduleWeekList()[0].getWeekDay(), 3);
    ASSERT_EQ(oSchedule.getScheduleWeekList()[0].getScheduleTimeList().size(), 1u);
    EXPECT_EQ(oSchedule.getScheduleWeekList()[0].getScheduleTimeList()[0].getStartTime(), 4);
    EXPECT_EQ(oSchedule.getScheduleWeekList()[0].getScheduleTimeList()[0].getEndTime(), 5);
    ASSERT_EQ(oSchedule.getScheduleTimeSegmentList().size(), 1u);
    EXPECT_EQ(oSchedule.getScheduleTimeSegmentList()[0].getBeginTime(), 6u);
    EXPECT_EQ(oSchedule.getScheduleTimeSegmentList()[0].getEndTime(), 7u);

    std::vector<AlarmRecordAction> vecRecord;
    ASSERT_TRUE(kStrict.readAlarmRecordActionList(pEvent, vecRecord));
    ASSERT_EQ(vecRecord.size(), 1u);
    EXPECT_STREQ(vecRecord[0].getDeviceId(), "rec");
    EXPECT_EQ(vecRecord[0].getCameraId(), 11);
    EXPECT_EQ(vecRecord[0].getPreRecordTime(), 12);
    EXPECT_EQ(vecRecord[0].getRecordTime(), 13);
    EXPECT_EQ(vecRecord[0].getEventTypeId(), 14);
    EXPECT_TRUE(vecRecord[0].getIsEnableRecordAudio());

    for (const AlarmEventFileElements* pElements : {&kStrict, &kLenient}) {
        std::vector<AlarmOutAction> vecOut;
        ASSERT_TRUE(pElements->readAlarmOutActionList(pEvent, vecOut));
        ASSERT_EQ(vecOut.size(), 1u);
        EXPECT_STREQ(vecOut[0].getDeviceId(), "out");
        EXPECT_EQ(vecOut[0].getAlarmOutId(), 21);
        EXPECT_EQ(vecOut[0].getAlarmOutFlag(), 22);
        EXPECT_EQ(vecOut[0].getEventTypeId(), 23);

        std::vector<AlarmPTZAction> vecPTZ;
        ASSERT_TRUE(pElements->readAlarmPTZActionList(pEvent, vecPTZ));
        ASSERT_EQ(vecPTZ.size(), 1u);
        EXPECT_EQ(vecPTZ[0].getEventTypeId(), 31);
        EXPECT_STREQ(vecPTZ[0].getDeviceId(), "ptz");
        EXPECT_EQ(vecPTZ[0].getCameraId(), 32);
        EXPECT_EQ(vecPTZ[0].getComId(), 33);
        EXPECT_EQ(vecPTZ[0].getPtzId(), 34);
        EXPECT_EQ(vecPTZ[0].getPtzOperationCmdLen(), 3);
        EXPECT_EQ(std::string(vecPTZ[0].getPtzOperationCmd(), 3), std::string("\1\2\3", 3));
    }

    std::vector<AlarmOverlayAction> vecOverlay;
    ASSERT_TRUE(kStrict.readAlarmOverlayActionList(pEvent, vecOverlay));
    ASSERT_EQ(vecOverlay.size(), 1u);
    EXPECT_EQ(vecOverlay[0].getEventTypeId(), 41);
    EXPECT_STREQ(vecOverlay[0].getDeviceId(), "osd");
    EXPECT_EQ(vecOverlay[0].getCameraId(), 42);
    EXPECT_EQ(vecOverlay[0].getOSDInfo().getOSDType(), 43);
    EXPECT_TRUE(vecOverlay[0].getOSDInfo().getOSDEnableFlag());
    EXPECT_EQ(vecOverlay[0].getOSDInfo().getTopX(), 44);
    EXPECT_EQ(vecOverlay[0].getOSDInfo().getTopY(), 45);
    EXPECT_STREQ(vecOverlay[0].getOSDInfo().getInfo(), "text");
}

TEST_F(AlarmEventFileElementsTest, ScheduleFailuresLeaveTheOutputAlone)
{
    const std::string strWeeks = node("ScheduleWeekList", "", node("ScheduleWeek", "WeekDay=\"1\""));
    const std::string strSegments = node("ScheduleTimeSegmentList");
    const struct {
        const char* name;
        std::string schedule;
        bool ok;
    } aCases[] = {
        {"empty lists", node("ScheduleTimeParam", "DeviceId=\"d\" CameraId=\"1\"",
                             node("ScheduleWeekList") + strSegments), true},
        {"no segment list", node("ScheduleTimeParam", "DeviceId=\"d\" CameraId=\"1\"", strWeeks), false},
        {"no week list", node("ScheduleTimeParam", "DeviceId=\"d\" CameraId=\"1\"", strSegments), false},
        {"no camera", node("ScheduleTimeParam", "DeviceId=\"d\"", strWeeks + strSegments), false},
        {"no weekday", node("ScheduleTimeParam", "DeviceId=\"d\" CameraId=\"1\"",
                            node("ScheduleWeekList", "", node("ScheduleWeek")) + strSegments), false},
        {"no start time", node("ScheduleTimeParam", "DeviceId=\"d\" CameraId=\"1\"",
                               node("ScheduleWeekList", "", node("ScheduleWeek", "WeekDay=\"1\"",
                                                                 item("EndTime=\"1\""))) + strSegments), false},
        {"no schedule", node("Other"), false},
    };
    for (const auto& oCase : aCases) {
        XmlConfigureTool oTool;
        m_oDir.writeFile("/case.xml", oldFormatFile("Test", node("Event", "", oCase.schedule)));
        ASSERT_TRUE(oTool.open(m_oDir.under("/case.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
        SafePointer<XmlConfigureNode> pEvent;
        ASSERT_TRUE(oTool.getConfigNode("Event", pEvent));
        ScheduleTimeParam oSchedule;
        oSchedule.setCameraId(77);
        EXPECT_EQ(kStrict.readScheduleTimeParam(pEvent, oSchedule), oCase.ok) << oCase.name;
        EXPECT_EQ(oSchedule.getCameraId(), oCase.ok ? 1 : 77) << oCase.name;
    }
}

TEST_F(AlarmEventFileElementsTest, OverlayTakesItsFirstItem)
{
    const SafePointer<XmlConfigureNode> pEvent = load(node(
        "AlarmOverlayActionList", "",
        node("AlarmOverlayAction", "EventTypeId=\"2\" DeviceId=\"dev\" CameraId=\"1\"",
             item("OSDType=\"3\" OSDEnableFlag=\"true\" TopX=\"16\" TopY=\"32\" Info=\"first\"") +
                 item("OSDType=\"4\" OSDEnableFlag=\"true\" TopX=\"1\" TopY=\"2\" Info=\"second\"")) +
            node("AlarmOverlayAction", "EventTypeId=\"2\" DeviceId=\"dev\" CameraId=\"2\"")));
    std::vector<AlarmOverlayAction> vecActions;
    ASSERT_TRUE(kStrict.readAlarmOverlayActionList(pEvent, vecActions));
    ASSERT_EQ(vecActions.size(), 2u);
    EXPECT_STREQ(vecActions[0].getOSDInfo().getInfo(), "first");
    EXPECT_EQ(vecActions[0].getOSDInfo().getTopY(), 32);
    EXPECT_TRUE(vecActions[0].getOSDInfo().getOSDEnableFlag());
    EXPECT_EQ(vecActions[1].getCameraId(), 2);
    EXPECT_STREQ(vecActions[1].getOSDInfo().getInfo(), "");
    EXPECT_EQ(vecActions[1].getOSDInfo().getOSDType(), 0);
}

TEST_F(AlarmEventFileElementsTest, StrictListStopsAtTheFirstIncompleteItem)
{
    const SafePointer<XmlConfigureNode> pEvent = load(node(
        "AlarmRecordActionList", "",
        item("DeviceId=\"a\" CameraId=\"1\" PreRecordTime=\"5\" RecordTime=\"30\" EventTypeId=\"2\" "
             "IsEnableRecordAudio=\"True\"") +
            item("DeviceId=\"b\" CameraId=\"1\" PreRecordTime=\"5\" EventTypeId=\"2\" IsEnableRecordAudio=\"true\"") +
            item("DeviceId=\"c\" CameraId=\"1\" PreRecordTime=\"5\" RecordTime=\"30\" EventTypeId=\"2\" "
                 "IsEnableRecordAudio=\"true\"")));
    std::vector<AlarmRecordAction> vecActions;
    EXPECT_FALSE(kStrict.readAlarmRecordActionList(pEvent, vecActions));
    ASSERT_EQ(vecActions.size(), 1u);
    EXPECT_STREQ(vecActions[0].getDeviceId(), "a");
    EXPECT_FALSE(vecActions[0].getIsEnableRecordAudio());
    // Lenient reading takes the item with its missing value as 0.
    vecActions.clear();
    EXPECT_TRUE(kLenient.readAlarmRecordActionList(pEvent, vecActions));
    ASSERT_EQ(vecActions.size(), 3u);
    EXPECT_EQ(vecActions[1].getRecordTime(), 0);
    EXPECT_TRUE(vecActions[1].getIsEnableRecordAudio());
}

TEST_F(AlarmEventFileElementsTest, PTZCommandsInBothPolicies)
{
    const std::string strBase = "EventTypeId=\"2\" DeviceId=\"dev\" CameraId=\"1\" ComId=\"4\" PtzId=\"3\" ";
    const std::string strCommand = "PtzOperationCmd=\"AQIDBAUGBwgJCgsM\" PtzOperationCmdLen=";
    const struct {
        std::string attributes;
        bool strictOk;
        int length;  // command bytes kept (both policies when strict succeeds)
    } aCases[] = {
        {strBase + strCommand + "\"16\"", true, 10},
        {strBase + strCommand + "\"8\"", true, 6},
        {strBase + strCommand + "\"20\"", false, 0},
        {strBase + strCommand + "\"0\"", true, 0},
        {strBase + strCommand + "\"-1\"", true, 0},
        {strBase + "PtzOperationCmd=\"\" PtzOperationCmdLen=\"0\"", true, 0},
        {strBase + "PtzOperationCmd=\"AQ#D\" PtzOperationCmdLen=\"4\"", false, 0},
        {strBase + "PtzOperationCmdLen=\"4\"", false, 0},
    };
    for (const auto& oCase : aCases) {
        XmlConfigureTool oTool;
        m_oDir.writeFile("/case.xml", oldFormatFile("Test", node("Event", "", ptzList(item(oCase.attributes)))));
        ASSERT_TRUE(oTool.open(m_oDir.under("/case.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
        SafePointer<XmlConfigureNode> pEvent;
        ASSERT_TRUE(oTool.getConfigNode("Event", pEvent));
        std::vector<AlarmPTZAction> vecStrict;
        EXPECT_EQ(kStrict.readAlarmPTZActionList(pEvent, vecStrict), oCase.strictOk) << oCase.attributes;
        std::vector<AlarmPTZAction> vecLenient;
        EXPECT_TRUE(kLenient.readAlarmPTZActionList(pEvent, vecLenient)) << oCase.attributes;
        ASSERT_EQ(vecLenient.size(), 1u);
        EXPECT_EQ(vecLenient[0].getPtzOperationCmdLen(), oCase.length) << oCase.attributes;
        EXPECT_EQ(vecLenient[0].getComId(), 4);
        EXPECT_EQ(vecLenient[0].getReserve(), 0);
        if (oCase.strictOk) {
            ASSERT_EQ(vecStrict.size(), 1u);
            EXPECT_EQ(vecStrict[0].getPtzOperationCmdLen(), oCase.length);
        }
    }
    const SafePointer<XmlConfigureNode> pEvent = load(ptzList(item(strBase + strCommand + "\"16\"")));
    std::vector<AlarmPTZAction> vecActions;
    ASSERT_TRUE(kStrict.readAlarmPTZActionList(pEvent, vecActions));
    EXPECT_EQ(std::string(vecActions.at(0).getPtzOperationCmd(), 10), std::string("\1\2\3\4\5\6\7\10\11\12", 10));
}

TEST_F(AlarmEventFileElementsTest, LenientItemWithoutValuesAndMissingListNodes)
{
    const SafePointer<XmlConfigureNode> pEvent = load(ptzList("<ConfigItem />") + node("AlarmOutActionList"));
    std::vector<AlarmPTZAction> vecPTZ;
    ASSERT_TRUE(kLenient.readAlarmPTZActionList(pEvent, vecPTZ));
    ASSERT_EQ(vecPTZ.size(), 1u);
    EXPECT_EQ(vecPTZ[0].getPtzId(), 0);
    EXPECT_STREQ(vecPTZ[0].getDeviceId(), "");
    EXPECT_EQ(vecPTZ[0].getPtzOperationCmdLen(), 0);
    std::vector<AlarmOutAction> vecOut;
    EXPECT_TRUE(kLenient.readAlarmOutActionList(pEvent, vecOut));
    EXPECT_TRUE(vecOut.empty());
    std::vector<AlarmRecordAction> vecRecord;
    EXPECT_FALSE(kLenient.readAlarmRecordActionList(pEvent, vecRecord));
    EXPECT_FALSE(kStrict.readAlarmRecordActionList(pEvent, vecRecord));
    std::vector<AlarmOverlayAction> vecOverlay;
    EXPECT_FALSE(kStrict.readAlarmOverlayActionList(pEvent, vecOverlay));
}

}  // namespace
