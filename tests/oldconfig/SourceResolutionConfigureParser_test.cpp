#include "oldconfig/SourceResolutionConfigureParser.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kHead[] = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n";

// An ability file whose "normal" node holds p_strItems.
std::string abilityFile(const std::string& p_strItems)
{
    return std::string(kHead) + "<Configure name=\"AVAbility\">\n <Configure name=\"Camera\" cameraId=\"1\" />\n"
        + " <Configure name=\"SourceResolutionAbility\">\n  <Configure name=\"normal\">\n" + p_strItems
        + "  </Configure>\n </Configure>\n</Configure>\n";
}

std::string entry(int p_nId, int p_nSource, int p_nMode)
{
    return "   <ConfigItem resolutionId=\"" + std::to_string(p_nId) + "\" sourceResolutionId=\""
        + std::to_string(p_nSource) + "\" mode=\"" + std::to_string(p_nMode) + "\" />\n";
}

class SourceResolutionConfigureParserTest : public ::testing::Test {
protected:
    // Paths given to the parser are device paths below this root.
    SourceResolutionConfigureParserTest() { m_dir.setAsFirmwareRoot(); }

    bool readIds(const std::string& p_strText, std::vector<int>& p_vecIds)
    {
        SourceResolutionConfigureParser parser;
        if (!open(parser, p_strText)) {
            return false;
        }
        const bool result = parser.getResolutionIdList(p_vecIds);
        parser.close();
        return result;
    }

    bool readMap(const std::string& p_strText, SourceResolutionMap& p_mapSource)
    {
        SourceResolutionConfigureParser parser;
        if (!open(parser, p_strText)) {
            return false;
        }
        const bool result = parser.getSourceResolutionMap(p_mapSource);
        parser.close();
        return result;
    }

    bool open(SourceResolutionConfigureParser& p_oParser, const std::string& p_strText)
    {
        m_dir.writeFile("/AVAbility.xml", p_strText);
        const bool opened = p_oParser.open("/AVAbility.xml");
        EXPECT_TRUE(opened) << "the ability file does not open";
        return opened;
    }

    TempDir m_dir;
};

TEST_F(SourceResolutionConfigureParserTest, IdListHoldsEveryIdOnceInFirstSeenOrder)
{
    std::vector<int> ids;
    ASSERT_TRUE(readIds(abilityFile(entry(3, 1, 0) + entry(4, 1, 0) + entry(1, 1, 0)), ids));
    EXPECT_EQ((std::vector<int>{3, 1, 4}), ids);

    // A resolution that is its own source adds one id; ids held before the
    // call are not appended again.
    ids = {7};
    ASSERT_TRUE(readIds(abilityFile(entry(2, 2, 0) + entry(7, 2, 1)), ids));
    EXPECT_EQ((std::vector<int>{7, 2}), ids);
}

TEST_F(SourceResolutionConfigureParserTest, FirstEntryOfAnIdDecidesItsMapValue)
{
    const std::string text = abilityFile(entry(5, 2, 0) + entry(5, 6, 1) + entry(-1, 3, 4));
    SourceResolutionMap map;
    ASSERT_TRUE(readMap(text, map));
    EXPECT_EQ((SourceResolutionMap{{-1, {3, 4}}, {5, {2, 0}}}), map);

    std::vector<int> ids;
    ASSERT_TRUE(readIds(text, ids));
    EXPECT_EQ((std::vector<int>{5, 2, 6, -1, 3}), ids);

    // An id the map held before keeps its value.
    SourceResolutionMap held{{5, {9, 9}}};
    ASSERT_TRUE(readMap(text, held));
    EXPECT_EQ((std::pair<int, int>(9, 9)), held[5]);
}

TEST_F(SourceResolutionConfigureParserTest, EntryWithoutModeFailsOnlyTheMapReader)
{
    const std::string text = abilityFile(entry(1, 1, 0) + entry(2, 1, 1)
                                         + "   <ConfigItem resolutionId=\"3\" sourceResolutionId=\"1\" />\n"
                                         + entry(4, 1, 0) + entry(5, 4, 0));
    std::vector<int> ids;
    EXPECT_TRUE(readIds(text, ids));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), ids);

    SourceResolutionMap map;
    EXPECT_FALSE(readMap(text, map));
    EXPECT_EQ((SourceResolutionMap{{1, {1, 0}}, {2, {1, 1}}}), map);
}

TEST_F(SourceResolutionConfigureParserTest, EntryWithoutSourceIdFailsBothReaders)
{
    const std::string text = abilityFile("   <ConfigItem resolutionId=\"8\" mode=\"0\" />\n" + entry(9, 9, 0));
    std::vector<int> ids;
    EXPECT_FALSE(readIds(text, ids));
    EXPECT_EQ((std::vector<int>{8}), ids);

    SourceResolutionMap map;
    EXPECT_FALSE(readMap(text, map));
    EXPECT_TRUE(map.empty());

    // Without a resolutionId nothing at all is added.
    ids.clear();
    EXPECT_FALSE(readIds(abilityFile("   <ConfigItem sourceResolutionId=\"1\" mode=\"0\" />\n"), ids));
    EXPECT_TRUE(ids.empty());
}

TEST_F(SourceResolutionConfigureParserTest, MissingSectionsFailAndAnEmptyNormalNodeSucceeds)
{
    struct Case {
        const char* what;
        std::string text;
        bool result;
    };
    const Case cases[] = {
        {"normal without entries", abilityFile(""), true},
        {"no section", std::string(kHead) + "<Configure name=\"AVAbility\"><Configure name=\"Camera\" /></Configure>",
         false},
        {"no normal node",
         std::string(kHead) + "<Configure name=\"AVAbility\"><Configure name=\"SourceResolutionAbility\">"
             + "<Configure name=\"special\"><ConfigItem resolutionId=\"1\" sourceResolutionId=\"1\" mode=\"0\" />"
             + "</Configure></Configure></Configure>",
         false},
    };
    for (const Case& c : cases) {
        std::vector<int> ids;
        EXPECT_EQ(c.result, readIds(c.text, ids)) << c.what;
        EXPECT_TRUE(ids.empty()) << c.what;
        SourceResolutionMap map;
        EXPECT_EQ(c.result, readMap(c.text, map)) << c.what;
        EXPECT_TRUE(map.empty()) << c.what;
    }
}

TEST_F(SourceResolutionConfigureParserTest, FilesNotInTheOldFormDoNotOpen)
{
    SourceResolutionConfigureParser parser;
    EXPECT_FALSE(parser.open("/missing.xml"));
    std::vector<int> ids;
    EXPECT_FALSE(parser.getResolutionIdList(ids));

    m_dir.writeFile("/other.xml", std::string(kHead) + "<SourceResolutionAbility name=\"x\" />");
    EXPECT_FALSE(parser.open("/other.xml"));
    SourceResolutionMap map;
    EXPECT_FALSE(parser.getSourceResolutionMap(map));
}

} // namespace
