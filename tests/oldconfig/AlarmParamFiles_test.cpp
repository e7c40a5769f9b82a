#include "oldconfig/DiskAlarmParamV2Config.h"
#include "oldconfig/NetworkAlarmParamConfig.h"
#include "tests/oldconfig/EventFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kDiskPath[] = "/mnt/mtd/code/config_file/DiskAlarmParamV2.xml";
const char kNetworkPath[] = "/mnt/mtd/code/config_file/NetworkAlarmParam.xml";

const std::string kPTZList = node("AlarmPTZActionList", "", item("PtzId=\"5\" PtzOperationCmd=\"AQID\" "
                                                                 "PtzOperationCmdLen=\"9\""));
const std::string kOutList = node("AlarmOutActionList", "", item("AlarmOutId=\"2\"") + item("AlarmOutFlag=\"1\""));

class AlarmParamFilesTest : public testing::Test {
protected:
    void SetUp() override { m_oDir.setAsFirmwareRoot(); }

    TempDir m_oDir;
};

TEST_F(AlarmParamFilesTest, DiskAlarmReadLeniently)
{
    m_oDir.writeFile(kDiskPath, oldFormatFile("DiskAlarmParamV2",
                                              node("DiskAlarmParamV2",
                                                   "AlarmEnableFlag=\"true\" Interval=\"30s\" AlarmThreshold=\"abc\"",
                                                   kPTZList) +
                                                  node("DiskAlarmParamV2", "Interval=\"99\"")));
    DiskAlarmParamV2 oParam;
    oParam.setAlarmThreshold(7);
    oParam.getAlarmOutActionList().resize(2);
    DiskAlarmParamV2Config oReader;
    ASSERT_EQ(oReader.readDiskAlarmParam(oParam), 0);
    EXPECT_TRUE(oParam.getAlarmEnableFlag());
    EXPECT_EQ(oParam.getInterval(), 30);
    EXPECT_EQ(oParam.getAlarmThreshold(), 0);
    EXPECT_TRUE(oParam.getAlarmOutActionList().empty());  // no list node: empty
    ASSERT_EQ(oParam.getAlarmPTZActionList().size(), 1u);
    EXPECT_EQ(oParam.getAlarmPTZActionList()[0].getPtzId(), 5);
    EXPECT_EQ(oParam.getAlarmPTZActionList()[0].getPtzOperationCmdLen(), 0);  // length past the text
}

TEST_F(AlarmParamFilesTest, DiskAlarmFlagsAndMissingNodes)
{
    for (const char* szFlag : {"TRUE", "1"}) {
        m_oDir.writeFile(kDiskPath, oldFormatFile("x", node("DiskAlarmParamV2", std::string("AlarmEnableFlag=\"") +
                                                                                    szFlag + "\"")));
        DiskAlarmParamV2 oParam;
        DiskAlarmParamV2Config oReader;
        ASSERT_EQ(oReader.readDiskAlarmParam(oParam), 0);
        EXPECT_FALSE(oParam.getAlarmEnableFlag()) << szFlag;
    }
    m_oDir.writeFile(kDiskPath, oldFormatFile("x", node("Other", "Interval=\"5\"")));
    DiskAlarmParamV2 oParam;
    oParam.setInterval(5);
    DiskAlarmParamV2Config oReader;
    ASSERT_EQ(oReader.readDiskAlarmParam(oParam), 0);
    EXPECT_EQ(oParam.getInterval(), 0);

    std::remove(m_oDir.under(kDiskPath).c_str());
    oParam.setInterval(5);
    EXPECT_EQ(oReader.readDiskAlarmParam(oParam), -513);
    EXPECT_EQ(oParam.getInterval(), 5);
}

TEST_F(AlarmParamFilesTest, NetworkAlarmEventsInFileOrder)
{
    m_oDir.writeFile(
        kNetworkPath,
        oldFormatFile("NetworkAlarmParam",
                      node("NetworkAlarmParam", "Interval=\"15\"",
                           node("NetworkAlarmEventList", "",
                                node("NetworkAlarmEvent", "NetworkCardId=\"0\" AlarmEnableFlag=\"true\"",
                                     kOutList + kPTZList) +
                                    node("NetworkAlarmEvent", "NetworkCardId=\"1\" AlarmEnableFlag=\"True\"") +
                                    node("NetworkAlarmEvent")) +
                               node("NetworkAlarmEvent", "NetworkCardId=\"9\""))));
    NetworkAlarmParam oParam;
    NetworkAlarmParamConfig oReader;
    ASSERT_EQ(oReader.readNetworkAlarmParam(oParam), 0);
    EXPECT_EQ(oParam.getInterval(), 15);
    const std::vector<NetworkAlarmEvent>& vecEvents = oParam.getNetworkAlarmEventList();
    ASSERT_EQ(vecEvents.size(), 3u);
    EXPECT_EQ(vecEvents[0].getNetworkCardId(), 0);
    EXPECT_TRUE(vecEvents[0].getAlarmEnableFlag());
    ASSERT_EQ(vecEvents[0].getAlarmOutActionList().size(), 2u);
    EXPECT_EQ(vecEvents[0].getAlarmOutActionList()[0].getAlarmOutId(), 2);
    EXPECT_EQ(vecEvents[0].getAlarmOutActionList()[1].getAlarmOutFlag(), 1);
    EXPECT_EQ(vecEvents[0].getAlarmPTZActionList().size(), 1u);
    EXPECT_EQ(vecEvents[1].getNetworkCardId(), 1);
    EXPECT_FALSE(vecEvents[1].getAlarmEnableFlag());
    EXPECT_TRUE(vecEvents[1].getAlarmOutActionList().empty());
    EXPECT_EQ(vecEvents[2].getNetworkCardId(), 0);
    EXPECT_TRUE(vecEvents[2].getAlarmPTZActionList().empty());
}

TEST_F(AlarmParamFilesTest, NetworkAlarmWithoutNodesOrFile)
{
    NetworkAlarmParamConfig oReader;
    NetworkAlarmParam oParam;
    oParam.setInterval(3);
    EXPECT_EQ(oReader.readNetworkAlarmParam(oParam), -513);
    EXPECT_EQ(oParam.getInterval(), 3);

    m_oDir.writeFile(kNetworkPath, oldFormatFile("x", node("NetworkAlarmParam", "Interval=\"8\"")));
    ASSERT_EQ(oReader.readNetworkAlarmParam(oParam), 0);
    EXPECT_EQ(oParam.getInterval(), 8);
    EXPECT_TRUE(oParam.getNetworkAlarmEventList().empty());

    m_oDir.writeFile(kNetworkPath, oldFormatFile("x", ""));
    ASSERT_EQ(oReader.readNetworkAlarmParam(oParam), 0);
    EXPECT_EQ(oParam.getInterval(), 0);
}

}  // namespace
