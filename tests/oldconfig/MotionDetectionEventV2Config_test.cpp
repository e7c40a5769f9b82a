#include "oldconfig/MotionDetectionEventV2Config.h"
#include "tests/oldconfig/EventFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/MotionDetectionEventV2.xml";

std::string eventNode(const std::string& p_strAttributes, const std::string& p_strParamItems,
                      const std::string& p_strOther = scheduleNode() + actionNodes())
{
    return node("MotionDetectionEvent", p_strAttributes,
                node("MotionDetectionParam", "CheckBlockNum=\"3\" Sensitivity=\"4\"", p_strParamItems) + p_strOther);
}

const char kAttributes[] =
    "EventId=\"1\" PolicyId=\"2\" DeviceId=\"dev\" CameraId=\"5\" MotionDetectionEnableFlag=\"true\"";

std::string gridItem(const std::string& p_strData, const std::string& p_strLength)
{
    return item("WidthCellNumber=\"22\" HighCellNumber=\"18\" Data=\"" + p_strData + "\" DataLength=\"" +
                p_strLength + "\"");
}

class MotionDetectionEventV2ConfigTest : public testing::Test {
protected:
    void SetUp() override { m_oDir.setAsFirmwareRoot(); }

    // Writes the file at its device path and reads it with a fresh reader.
    int read(const std::string& p_strEvents, std::vector<MotionDetectionEventV2>& p_vecEvents)
    {
        m_oDir.writeFile(kPath, oldFormatFile("MotionDetectionEventV2", p_strEvents));
        MotionDetectionEventV2Config oReader;
        oReader.setPath(kPath);
        return oReader.readMotionDetectionEvent(p_vecEvents);
    }

    TempDir m_oDir;
};

TEST_F(MotionDetectionEventV2ConfigTest, CompleteEventRead)
{
    std::vector<MotionDetectionEventV2> vecEvents(1);
    ASSERT_EQ(read(eventNode(kAttributes, gridItem("AAAA", "4")), vecEvents), 0);
    ASSERT_EQ(vecEvents.size(), 2u);  // appended to what the list held
    const MotionDetectionEventV2& oEvent = vecEvents[1];
    EXPECT_EQ(oEvent.getEventId(), 1);
    EXPECT_EQ(oEvent.getPolicyId(), 2);
    EXPECT_EQ(oEvent.getCameraId(), 5);
    EXPECT_STREQ(oEvent.getDeviceId(), "dev");
    EXPECT_TRUE(oEvent.getMotionDetectionEnableFlag());
    const MotionDetectionParamV2& oParam = oEvent.getMotionDetectionParamV2();
    EXPECT_EQ(oParam.getCheckBlockNum(), 3);
    EXPECT_EQ(oParam.getSensitivity(), 4);
    EXPECT_EQ(oParam.getDetectionAreaV2().getWidthCellNumber(), 22);
    EXPECT_EQ(oParam.getDetectionAreaV2().getHighCellNumber(), 18);
    ASSERT_EQ(oParam.getDetectionAreaV2().getDataLength(), 3);
    EXPECT_EQ(oParam.getDetectionAreaV2().getData()[2], 0);
    EXPECT_EQ(oEvent.getScheduleTimeParam().getScheduleWeekList().size(), 1u);
    EXPECT_EQ(oEvent.getAlarmOutActionList().size(), 1u);
    EXPECT_EQ(oEvent.getAlarmRecordActionList().size(), 1u);
    ASSERT_EQ(oEvent.getAlarmPTZActionList().size(), 1u);
    EXPECT_EQ(oEvent.getAlarmPTZActionList()[0].getPtzOperationCmdLen(), 3);
    EXPECT_EQ(oEvent.getAlarmOverlayActionList().size(), 1u);
}

TEST_F(MotionDetectionEventV2ConfigTest, GridData)
{
    const struct {
        std::string items;
        int result;
        int dataLength;
        int width;
    } aCases[] = {
        {gridItem("AAAA", "0"), 0, 0, 22},
        {gridItem("", "5"), 0, 0, 22},
        {gridItem("AAAA", "5"), -513, 0, 0},
        {gridItem("AAAA", "-4"), 0, 0, 22},
        {"", 0, 0, 0},
        {gridItem("AA!A", "4") + gridItem("AAAAAAAA", "8"), -513, 0, 0},
        {gridItem("AAAA", "4") + item("WidthCellNumber=\"5\" HighCellNumber=\"5\" Data=\"AAAAAAAA\" DataLength=\"8\""),
         0, 6, 5},
        {item("WidthCellNumber=\"5\" HighCellNumber=\"5\" Data=\"AAAA\""), -513, 0, 0},
    };
    for (const auto& oCase : aCases) {
        std::vector<MotionDetectionEventV2> vecEvents;
        EXPECT_EQ(read(eventNode(kAttributes, oCase.items), vecEvents), oCase.result) << oCase.items;
        if (oCase.result == 0) {
            ASSERT_EQ(vecEvents.size(), 1u);
            const DetectionAreaV2& oArea = vecEvents[0].getMotionDetectionParamV2().getDetectionAreaV2();
            EXPECT_EQ(oArea.getDataLength(), oCase.dataLength) << oCase.items;
            EXPECT_EQ(oArea.getData() != nullptr, oCase.dataLength > 0) << oCase.items;
            EXPECT_EQ(oArea.getWidthCellNumber(), oCase.width) << oCase.items;
        } else {
            EXPECT_TRUE(vecEvents.empty());
        }
    }
}

TEST_F(MotionDetectionEventV2ConfigTest, FailedEventEndsTheRead)
{
    const std::string strGrid = gridItem("AAAA", "4");
    const struct {
        const char* name;
        std::string events;
        int result;
        std::size_t count;
    } aCases[] = {
        {"no events", "", 0, 0},
        {"second lacks PolicyId",
         eventNode(kAttributes, strGrid) +
             eventNode("EventId=\"2\" DeviceId=\"dev\" CameraId=\"1\" MotionDetectionEnableFlag=\"true\"", strGrid),
         -513, 1},
        {"no overlay list",
         eventNode(kAttributes, strGrid,
                   scheduleNode() + node("AlarmOutActionList") + node("AlarmRecordActionList") +
                       node("AlarmPTZActionList")),
         -513, 0},
        {"no detection parameters", node("MotionDetectionEvent", kAttributes, scheduleNode() + actionNodes()), -513,
         0},
    };
    for (const auto& oCase : aCases) {
        std::vector<MotionDetectionEventV2> vecEvents;
        EXPECT_EQ(read(oCase.events, vecEvents), oCase.result) << oCase.name;
        EXPECT_EQ(vecEvents.size(), oCase.count) << oCase.name;
    }
}

TEST_F(MotionDetectionEventV2ConfigTest, FlagAndDeviceIdRules)
{
    const struct {
        std::string flag;
        bool value;
    } aFlags[] = {{"true", true}, {"false", false}, {"1", false}, {"True", false}};
    for (const auto& oCase : aFlags) {
        std::vector<MotionDetectionEventV2> vecEvents;
        ASSERT_EQ(read(eventNode("EventId=\"x\" PolicyId=\"2\" DeviceId=\"" + std::string(33, 'd') +
                                     "\" CameraId=\"1\" MotionDetectionEnableFlag=\"" + oCase.flag + "\"",
                                 ""),
                       vecEvents),
                  0);
        ASSERT_EQ(vecEvents.size(), 1u);
        EXPECT_EQ(vecEvents[0].getMotionDetectionEnableFlag(), oCase.value) << oCase.flag;
        EXPECT_STREQ(vecEvents[0].getDeviceId(), "");
        EXPECT_EQ(vecEvents[0].getEventId(), 0);
    }
}

TEST_F(MotionDetectionEventV2ConfigTest, UnreadableFiles)
{
    std::vector<MotionDetectionEventV2> vecEvents;
    MotionDetectionEventV2Config oReader;
    oReader.setPath("/mnt/mtd/code/config_file/none.xml");
    EXPECT_EQ(oReader.readMotionDetectionEvent(vecEvents), -513);
    m_oDir.writeFile(kPath, "<Configure name=\"x\"><broken");
    MotionDetectionEventV2Config oBroken;
    oBroken.setPath(kPath);
    EXPECT_EQ(oBroken.readMotionDetectionEvent(vecEvents), -513);
    m_oDir.writeFile(kPath, "<Other name=\"x\"/>");
    EXPECT_EQ(oBroken.readMotionDetectionEvent(vecEvents), -513);
    EXPECT_TRUE(vecEvents.empty());
    EXPECT_FALSE(m_oDir.exists("/mnt/mtd/code/config_file/none.xml"));
}

}  // namespace
