#include "oldconfig/BlindAreaParamConfig.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/BlindAreaParamConfig.xml";

const std::string kFile = oldXml(
    "BlindAreaParamConfig",
    "<Configure name=\"BlindAreaParam\" DeviceID=\"A\" CameraID=\"0\"/>"
    "<Configure name=\"BlindAreaParam\" DeviceID=\"B\" CameraID=\"2\" EnableFlag=\"True\" Type=\"3\">"
    "<Configure name=\"ColorParam\" Red=\"10\" Green=\"20\" Blue=\"40\" Alpha=\"50\"/>"
    "<Configure name=\"ColorParam\" Red=\"30\"/>"
    "<Configure name=\"MosaicParam\" Width=\"8\" Height=\"16\"/>"
    "<Configure name=\"AreaParamList\">"
    "<Configure name=\"AreaParam\" TopX=\"1\" TopY=\"2\" Width=\"3\" Height=\"4\"/>"
    "<Configure name=\"AreaParam\" TopX=\"5\"/>"
    "<Configure name=\"AreaParam\"/>"
    "</Configure>"
    "<Configure name=\"AreaParamList\"><Configure name=\"AreaParam\"/></Configure>"
    "<Configure name=\"AreaParam\" TopX=\"99\"/>"
    "</Configure>"
    "<Configure name=\"BlindAreaParam\" DeviceID=\"B \"/>"
    "<Configure name=\"BlindAreaParam\" DeviceID=\"b\"/>"
    "<Configure name=\"BlindAreaParam\" EnableFlag=\"1\"/>");

TEST(BlindAreaParamConfig, ReadsTheEntriesOfTheWantedDevice)
{
    OldXmlDir dir;
    dir.write(kPath, kFile);
    BlindAreaParamConfig reader;
    ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
    std::vector<BlindAreaParam> list;
    ASSERT_TRUE(reader.getBlindAreaParamList("B", list));
    ASSERT_EQ(list.size(), 1u);
    const BlindAreaParam& param = list[0];
    EXPECT_EQ(param.getCameraId(), 2);
    EXPECT_TRUE(param.getEnableFlag());
    EXPECT_EQ(param.getType(), 3);
    EXPECT_EQ(param.getColorParam().getRed(), 30);
    EXPECT_EQ(param.getColorParam().getGreen(), 20);
    EXPECT_EQ(param.getColorParam().getBlue(), 40);
    EXPECT_EQ(param.getColorParam().getAlpha(), 50);
    EXPECT_EQ(param.getMosaicParam().getWidth(), 8);
    EXPECT_EQ(param.getMosaicParam().getHeight(), 16);
    ASSERT_EQ(param.getAreaParamList().size(), 3u);
    EXPECT_EQ(param.getAreaParamList()[0].getTopX(), 1);
    EXPECT_EQ(param.getAreaParamList()[0].getTopY(), 2);
    EXPECT_EQ(param.getAreaParamList()[0].getWidth(), 3);
    EXPECT_EQ(param.getAreaParamList()[0].getHeight(), 4);
    EXPECT_EQ(param.getAreaParamList()[1].getTopX(), 5);
    EXPECT_EQ(param.getAreaParamList()[1].getHeight(), 0);

    // No "DeviceID" matches only the empty id; such a bare node has defaults.
    std::vector<BlindAreaParam> unnamed;
    ASSERT_TRUE(reader.getBlindAreaParamList("", unnamed));
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(unnamed[0].getCameraId(), -1);
    EXPECT_FALSE(unnamed[0].getEnableFlag());
    EXPECT_EQ(unnamed[0].getType(), 1);
    EXPECT_EQ(unnamed[0].getColorParam().getAlpha(), 100);
    EXPECT_TRUE(unnamed[0].getAreaParamList().empty());

    std::vector<BlindAreaParam> none;
    EXPECT_FALSE(reader.getBlindAreaParamList("C", none));
    EXPECT_TRUE(none.empty());
    // Entries already in the list count.
    EXPECT_TRUE(reader.getBlindAreaParamList("C", list));
    EXPECT_EQ(list.size(), 1u);
}

TEST(BlindAreaParamConfig, ReadOnlyOpenOfAGoodFileWritesNothing)
{
    OldXmlDir dir;
    dir.write(kPath, kFile);
    {
        BlindAreaParamConfig reader;
        ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
    }
    EXPECT_EQ(dir.read(kPath), kFile);
}

TEST(BlindAreaParamConfig, MissingFileIsCreatedButAnUnreadableOneIsLeftAlone)
{
    OldXmlDir dir;
    {
        BlindAreaParamConfig reader;
        ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY));
        std::vector<BlindAreaParam> list;
        EXPECT_FALSE(reader.getBlindAreaParamList("", list));
    }
    const std::string created = dir.read(kPath);
    EXPECT_EQ(created.rfind("<?xml", 0), 0u) << created;
    EXPECT_NE(created.find("<Configure name=\"BlindAreaParamConfig\" />"), std::string::npos) << created;

    const char* const unreadable[] = {"", "<Config name=\"BlindAreaParamConfig\"/>", "<Configure>"};
    for (const char* text : unreadable) {
        dir.write(kPath, text);
        {
            BlindAreaParamConfig reader;
            ASSERT_TRUE(reader.open(1, kPath, XmlConfigureTool::MODE_READ_ONLY)) << text;
            std::vector<BlindAreaParam> list;
            EXPECT_FALSE(reader.getBlindAreaParamList("", list)) << text;
            reader.close();
        }
        EXPECT_EQ(dir.read(kPath), text);
    }
}

}  // namespace
