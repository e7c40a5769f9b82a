#include "oldconfig/VideoResolutionConfigure.h"
#include "oldconfig/VideoResolutionConfigureList.h"
#include "oldconfig/VideoResolutionConfigureParser.h"
#include "records/VideoResolution.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n";

std::string resolutionFile(const std::string& p_strBody)
{
    return std::string(kHead) + "<Configure name=\"VideoResolutionConfig\">\n" + p_strBody + "</Configure>\n";
}

std::string item(int p_nVideoSystem, const std::string& p_strRate, int p_nWidth, int p_nHeight,
                 const std::string& p_strName)
{
    return "  <ConfigItem videoSystem=\"" + std::to_string(p_nVideoSystem) + "\" sourceFrameRate=\"" + p_strRate
        + "\" width=\"" + std::to_string(p_nWidth) + "\" height=\"" + std::to_string(p_nHeight) + "\" name=\""
        + p_strName + "\" />\n";
}

std::string resolution(int p_nId, const std::string& p_strItems)
{
    return " <Configure name=\"VideoResolution\" resolutionId=\"" + std::to_string(p_nId) + "\">\n" + p_strItems
        + " </Configure>\n";
}

struct Found {
    bool found;
    int width;
    int height;
    std::string name;
};

Found lookUp(const SafePointer<VideoResolutionConfigureList>& p_spList, int p_nId, int p_nVideoSystem)
{
    VideoResolution resolution;
    resolution.setVideoWidth(-7);
    resolution.setVideoHeight(-7);
    resolution.setResolutionName("untouched");
    const bool found = p_spList->getVideoResolution(p_nId, p_nVideoSystem, resolution);
    return {found, resolution.getVideoWidth(), resolution.getVideoHeight(), resolution.getResolutionName()};
}

double frameRateOf(const SafePointer<VideoResolutionConfigureList>& p_spList, int p_nId, int p_nVideoSystem)
{
    SafePointer<VideoResolutionConfigure> group;
    if (!p_spList->getVideoResolutionConfigure(p_nId, p_nVideoSystem, group)) {
        return -100.0;
    }
    double rate = -50.0;
    return group->getSourceFrameRate(p_nVideoSystem, rate) ? rate : -75.0;
}

class VideoResolutionConfigureParserTest : public ::testing::Test {
protected:
    // Paths given to the parser are device paths below this root.
    VideoResolutionConfigureParserTest() { m_dir.setAsFirmwareRoot(); }

    // Reads the file into list; the result of the read.
    bool read(const std::string& p_strText, const std::vector<int>& p_vecIds,
              SafePointer<VideoResolutionConfigureList>& p_spList)
    {
        m_dir.writeFile("/resolution.xml", p_strText);
        VideoResolutionConfigureParser parser;
        if (!parser.open("/resolution.xml")) {
            ADD_FAILURE() << "the resolution file does not open";
            return false;
        }
        const bool result = parser.getVideoResolutionConfigureList(p_vecIds, p_spList);
        parser.close();
        return result;
    }

    TempDir m_dir;
};

TEST_F(VideoResolutionConfigureParserTest, KeepsOnlyTheWantedIdsAndFindsThemByIdAndVideoSystem)
{
    const std::string text = resolutionFile(
        resolution(3, item(1, "25", 1920, 1080, "1080P") + item(2, "30", 1920, 1080, "1080P"))
        + resolution(5, item(1, "25", 1280, 720, "720P")) + resolution(9, item(1, "25", 352, 288, "CIF"))
        + " <Configure name=\"Other\" resolutionId=\"5\"><ConfigItem videoSystem=\"2\" width=\"1\" /></Configure>\n");
    SafePointer<VideoResolutionConfigureList> list;
    ASSERT_TRUE(read(text, {5, 3}, list));
    ASSERT_FALSE(list.isNull());

    const Found hd = lookUp(list, 3, 2);
    EXPECT_TRUE(hd.found);
    EXPECT_EQ(1920, hd.width);
    EXPECT_EQ(1080, hd.height);
    EXPECT_EQ("1080P", hd.name);
    EXPECT_DOUBLE_EQ(30.0, frameRateOf(list, 3, 2));
    EXPECT_DOUBLE_EQ(25.0, frameRateOf(list, 3, 1));
    EXPECT_EQ(720, lookUp(list, 5, 1).height);

    // Not wanted, or a video system the resolution does not have, or a node
    // of another name: nothing found and the output untouched.
    for (const auto& idAndSystem : std::vector<std::pair<int, int> >{{9, 1}, {5, 2}, {4, 1}}) {
        const Found none = lookUp(list, idAndSystem.first, idAndSystem.second);
        EXPECT_FALSE(none.found) << idAndSystem.first << "/" << idAndSystem.second;
        EXPECT_EQ(-7, none.width);
        EXPECT_EQ("untouched", none.name);
        EXPECT_DOUBLE_EQ(-100.0, frameRateOf(list, idAndSystem.first, idAndSystem.second));
    }
}

TEST_F(VideoResolutionConfigureParserTest, RepeatedIdsAndVideoSystemsResolveInFileOrder)
{
    // Resolution 4: a group without items, a group without video system 2,
    // then one with it; two items of video system 1 in the second group.
    const std::string text = resolutionFile(resolution(4, "") + resolution(4, item(1, "25", 704, 576, "D1")
                                                                               + item(1, "12", 1, 1, "second"))
                                            + resolution(4, item(2, "30", 704, 480, "D1N")));
    SafePointer<VideoResolutionConfigureList> list;
    ASSERT_TRUE(read(text, {4}, list));

    EXPECT_EQ(576, lookUp(list, 4, 1).height);
    EXPECT_EQ("D1", lookUp(list, 4, 1).name);
    EXPECT_DOUBLE_EQ(25.0, frameRateOf(list, 4, 1));
    EXPECT_EQ(480, lookUp(list, 4, 2).height);
    EXPECT_DOUBLE_EQ(30.0, frameRateOf(list, 4, 2));

    // The group handed out is the list's own, shared.
    SafePointer<VideoResolutionConfigure> group;
    ASSERT_TRUE(list->getVideoResolutionConfigure(4, 2, group));
    EXPECT_TRUE(group->isResolutionExist(4, 2));
    EXPECT_FALSE(group->isResolutionExist(4, 1));
    EXPECT_FALSE(group->isResolutionExist(5, 2));
}

TEST_F(VideoResolutionConfigureParserTest, AttributeTextsGiveTheirDefaultsOrLeadingNumbers)
{
    const std::string name32(32, 'n');
    const std::string name33(33, 'n');
    const std::string text = resolutionFile(
        resolution(1, "  <ConfigItem videoSystem=\"1\" />\n")
        + resolution(2, "  <ConfigItem videoSystem=\"1\" width=\"720px\" height=\"x576\" sourceFrameRate=\"29.97fps\""
                        " name=\"" + name32 + "\" />\n")
        + resolution(3, "  <ConfigItem videoSystem=\"1\" width=\"-16\" height=\"99999999999\" name=\"" + name33
                            + "\" />\n")
        + " <Configure name=\"VideoResolution\"><ConfigItem width=\"8\" /></Configure>\n");
    SafePointer<VideoResolutionConfigureList> list;
    ASSERT_TRUE(read(text, {0, 1, 2, 3}, list));

    struct Case {
        int id;
        int system;
        int width;
        int height;
        std::string name;
        double rate;
    };
    const Case cases[] = {
        {1, 1, 0, 0, "", 0.0},        // only videoSystem
        {2, 1, 720, 0, name32, 29.97}, // leading digits; 32 characters kept
        {3, 1, -16, 2147483647, "", 0.0}, // 33 characters refused; saturated
        {0, 0, 8, 0, "", 0.0},         // no resolutionId, no videoSystem
    };
    for (const Case& c : cases) {
        const Found got = lookUp(list, c.id, c.system);
        EXPECT_TRUE(got.found) << c.id;
        EXPECT_EQ(c.width, got.width) << c.id;
        EXPECT_EQ(c.height, got.height) << c.id;
        EXPECT_EQ(c.name, got.name) << c.id;
        EXPECT_DOUBLE_EQ(c.rate, frameRateOf(list, c.id, c.system)) << c.id;
    }
}

TEST_F(VideoResolutionConfigureParserTest, EmptyWantedListGivesAnEmptyTable)
{
    SafePointer<VideoResolutionConfigureList> list;
    ASSERT_TRUE(read(resolutionFile(resolution(1, item(1, "25", 1, 1, "a"))), {}, list));
    ASSERT_FALSE(list.isNull());
    EXPECT_FALSE(lookUp(list, 1, 1).found);
}

TEST_F(VideoResolutionConfigureParserTest, FileWithoutResolutionsKeepsTheEarlierTable)
{
    SafePointer<VideoResolutionConfigureList> list;
    ASSERT_TRUE(read(resolutionFile(resolution(1, item(1, "25", 640, 480, "VGA"))), {1}, list));
    SafePointer<VideoResolutionConfigureList> earlier = list;

    EXPECT_FALSE(read(resolutionFile(" <Configure name=\"Other\" />\n"), {1}, list));
    EXPECT_EQ(&*earlier, &*list);
    EXPECT_EQ(640, lookUp(list, 1, 1).width);

    // An empty handle stays empty.
    SafePointer<VideoResolutionConfigureList> empty;
    EXPECT_FALSE(read(resolutionFile(""), {1}, empty));
    EXPECT_TRUE(empty.isNull());

    // A new read replaces the table by a new one.
    ASSERT_TRUE(read(resolutionFile(resolution(1, item(1, "25", 320, 240, "QVGA"))), {1}, list));
    EXPECT_NE(&*earlier, &*list);
    EXPECT_EQ(320, lookUp(list, 1, 1).width);
    EXPECT_EQ(640, lookUp(earlier, 1, 1).width);
}

TEST_F(VideoResolutionConfigureParserTest, FilesThatAreNotInTheOldFormDoNotOpen)
{
    const std::pair<const char*, std::string> cases[] = {
        {"malformed", std::string(kHead) + "<Configure name=\"x\"><Configure name=\"VideoResolution\">"},
        {"other root", std::string(kHead) + "<Config name=\"x\"></Config>"},
        {"root without name", std::string(kHead) + "<Configure></Configure>"},
    };
    for (const auto& c : cases) {
        m_dir.writeFile("/bad.xml", c.second);
        VideoResolutionConfigureParser parser;
        EXPECT_FALSE(parser.open("/bad.xml")) << c.first;
        SafePointer<VideoResolutionConfigureList> list;
        EXPECT_FALSE(parser.getVideoResolutionConfigureList({1}, list)) << c.first;
        EXPECT_TRUE(list.isNull());
    }
    VideoResolutionConfigureParser parser;
    EXPECT_FALSE(parser.open("/missing.xml"));
}

TEST(VideoResolutionConfigureListTest, IgnoresAnEmptyHandle)
{
    VideoResolutionConfigureList list;
    list.addVideoResolutionConfigure(SafePointer<VideoResolutionConfigure>());
    VideoResolution out;
    EXPECT_FALSE(list.getVideoResolution(0, 0, out));
}

} // namespace
