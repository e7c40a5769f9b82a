#include "oldconfig/OSDFontConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kPath[] = "/mnt/mtd/code/config_file/OSDFontConfigure.xml";

std::string entry(const std::string& tag, int camera, const std::string& skip = "", const char* inverse = "false",
                  const char* red = "1")
{
    const std::string attributes[] = {
        "CameraId=\"" + std::to_string(camera) + "\"", "fontId=\"2\"", std::string("InverseFlag=\"") + inverse + "\"",
        std::string("Red=\"") + red + "\"", "Green=\"3\"", "Blue=\"4\"", "Alpha=\"5\"", "Red1=\"6\"",
        "Green1=\"7\"", "Blue1=\"8\"", "Alpha1=\"9\""};
    std::string text = "<" + tag;
    for (const std::string& a : attributes) {
        if (skip.empty() || a.compare(0, skip.size() + 1, skip + "=") != 0) {
            text += " " + a;
        }
    }
    return text + "/>";
}

std::string fontList(const std::string& entries)
{
    return oldXml("OSDFontConfigure", "<Configure name=\"OSDFontTypeList\">" + entries + "</Configure>\n");
}

TEST(OSDFontConfig, EntriesOfTheFontList)
{
    struct Case {
        const char* name;
        std::string file;
        bool result;
        std::vector<int> cameras;
        std::string message;
    } cases[] = {
        {"two entries", fontList(entry("ConfigItem", 1) + entry("ConfigItem", 2)), true, {1, 2}, ""},
        {"other tag after the first item", fontList(entry("ConfigItem", 1) + entry("Other", 3)), true, {1, 3}, ""},
        {"second of three lacks Alpha1",
         fontList(entry("ConfigItem", 1) + entry("ConfigItem", 2, "Alpha1") + entry("ConfigItem", 3)), false, {1}, ""},
        {"InverseFlag missing", fontList(entry("ConfigItem", 1, "InverseFlag")), false, {}, ""},
        {"record field names do not count", fontList(entry("ConfigItem", 1, "CameraId")), false, {}, ""},
        {"no list node", oldXml("OSDFontConfigure", entry("ConfigItem", 1) + "\n"), false, {},
         "!!!!objXmlConfigureTool.getConfigNode() failure!!!\n "},
        {"no items", fontList("<Other/>"), false, {}, "!!!!pobjOSDFontTypeListNode->getItemList() failure!!!\n "},
        {"not loadable", "", false, {}, std::string("!!!! open  ") + kPath + " failure!!! \n"},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kPath, c.file);
        OSDFontConfig reader(1);
        std::vector<VideoOSDFont> list;
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.result, reader.getVideoOSDFontList(kPath, list)) << c.name;
        EXPECT_EQ(c.message, testing::internal::GetCapturedStdout()) << c.name;
        ASSERT_EQ(c.cameras.size(), list.size()) << c.name;
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(c.cameras[i], list[i].getCameraID()) << c.name;
            EXPECT_EQ(0, list[i].getStreamID()) << c.name;
            EXPECT_EQ(2, list[i].getFontID()) << c.name;
            EXPECT_FALSE(list[i].getInverseFlag()) << c.name;
            int r, g, b, a, r1, g1, b1, a1;
            list[i].getColor(r, g, b, a, r1, g1, b1, a1);
            EXPECT_EQ((std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}), (std::vector<int>{r, g, b, a, r1, g1, b1, a1}))
                << c.name;
        }
    }
}

TEST(OSDFontConfig, ValuesAreStoredAsRead)
{
    OldXmlDir dir;
    dir.write(kPath, fontList(entry("ConfigItem", 1, "", "TRUE", "300") + entry("ConfigItem", 2, "", "0", "-5")));
    OSDFontConfig reader(1);
    std::vector<VideoOSDFont> list;
    ASSERT_TRUE(reader.getVideoOSDFontList(kPath, list));
    ASSERT_EQ(2u, list.size());
    int r, g, b, a, r1, g1, b1, a1;
    list[0].getColor(r, g, b, a, r1, g1, b1, a1);
    EXPECT_EQ(300, r);
    EXPECT_TRUE(list[0].getInverseFlag());
    list[1].getColor(r, g, b, a, r1, g1, b1, a1);
    EXPECT_EQ(-5, r);
    EXPECT_FALSE(list[1].getInverseFlag());
}

}  // namespace
