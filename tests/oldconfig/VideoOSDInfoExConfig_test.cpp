#include "oldconfig/VideoOSDInfoExConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/VideoOSDInfoExConfigure.xml";

TEST(VideoOSDInfoExConfig, ReadsOneRecordPerCameraNode)
{
    OldXmlDir dir;
    dir.write(kPath, oldXml("VideoOSDInfoExConfigure",
                            "<Configure name=\"VideoOSDInfoEx\" CameraId=\"2\">"
                            "<ConfigItem OSDType=\"1\" OSDEnableFlag=\"True\" X=\"12.5\" Y=\"abc\" Info=\"gate\"/>"
                            "<ConfigItem OSDEnableFlag=\"on\" Info=\"" + std::string(257, 'i') + "\"/>"
                            "</Configure>"
                            "<Configure name=\"VideoOSDInfoEx\"/>"));
    VideoOSDInfoExConfig reader(1, kPath);
    std::vector<VideoOSDInfoEx> list;
    ASSERT_TRUE(reader.getVideoOSDInfoExList(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].getCameraId(), 2);
    const std::vector<OSDInfoEx>& infos = list[0].getOSDInfoExList();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].getOSDType(), 1);
    EXPECT_TRUE(infos[0].getOSDEnableFlag());
    EXPECT_FLOAT_EQ(infos[0].getX(), 12.5f);
    EXPECT_FLOAT_EQ(infos[0].getY(), 0.0f);
    EXPECT_STREQ(infos[0].getInfo(), "gate");
    EXPECT_EQ(infos[1].getOSDType(), 0);
    EXPECT_FALSE(infos[1].getOSDEnableFlag());
    EXPECT_STREQ(infos[1].getInfo(), "");  // 257 characters are refused
    EXPECT_EQ(list[1].getCameraId(), 0);
    EXPECT_TRUE(list[1].getOSDInfoExList().empty());

    // Out-of-range positions saturate to infinity instead of overflowing.
    dir.write(kPath, oldXml("V", "<Configure name=\"VideoOSDInfoEx\"><ConfigItem X=\"1e300\" Y=\"-1e300\"/>"
                                 "</Configure>"));
    std::vector<VideoOSDInfoEx> huge;
    ASSERT_TRUE(reader.getVideoOSDInfoExList(huge));
    EXPECT_TRUE(std::isinf(huge[0].getOSDInfoExList()[0].getX()));
    EXPECT_LT(huge[0].getOSDInfoExList()[0].getY(), 0.0f);
}

TEST(VideoOSDInfoExConfig, MissingFileOrNodesGiveFalseAndLeaveOutValues)
{
    OldXmlDir dir;
    VideoOSDInfoExConfig missing(1, kPath);
    std::vector<VideoOSDInfoEx> list;
    int type = 7;
    int osdType = 7;
    int time = 7;
    EXPECT_FALSE(missing.getVideoOSDInfoExList(list));
    EXPECT_FALSE(missing.getPositionOSDType(type));
    EXPECT_FALSE(missing.getPrintOSDTime(osdType, time));
    EXPECT_FALSE(dir.exists(kPath));

    dir.write(kPath, oldXml("V", "<Configure name=\"PositionOSDType\"/>"));
    EXPECT_FALSE(missing.getVideoOSDInfoExList(list));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(missing.getPositionOSDType(type));
    EXPECT_EQ(type, 7);
    dir.write(kPath, oldXml("V", "<Configure name=\"PositionOSDType\" Type=\"4\"/>"));
    EXPECT_TRUE(missing.getPositionOSDType(type));
    EXPECT_EQ(type, 4);
    EXPECT_EQ(osdType, 7);
    EXPECT_EQ(time, 7);
}

TEST(VideoOSDInfoExConfig, PrintTimeTakesTheFirstItemWithBothValues)
{
    OldXmlDir dir;
    struct Case {
        const char* items;
        bool result;
        int osdType;
        int time;
    } cases[] = {
        {"<ConfigItem OSDType=\"3\"/><ConfigItem OSDType=\"5\" Time=\"60\"/>", true, 5, 60},
        {"<ConfigItem OSDType=\"3\"/>", false, 3, -1},
        {"<ConfigItem Time=\"9\"/>", false, -1, -1},
        {"", false, -1, -1},
    };
    for (const Case& c : cases) {
        dir.write(kPath, oldXml("V", std::string("<Configure name=\"PrintOSDTime\">") + c.items + "</Configure>"));
        VideoOSDInfoExConfig reader(1, kPath);
        int osdType = -1;
        int time = -1;
        EXPECT_EQ(reader.getPrintOSDTime(osdType, time), c.result) << c.items;
        EXPECT_EQ(osdType, c.osdType) << c.items;
        EXPECT_EQ(time, c.time) << c.items;
    }
}

}  // namespace
