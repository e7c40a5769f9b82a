/*
 * Merges a small tab style with a diversity text and a detail string, and compares the tab ids
 * that come out with the ones expected. The tests call the fixture's merge helper, which writes
 * both input files, runs a new MergedXml on them and reduces the resulting XML to a string such as
 * 1,2,3,3,4. The helper also leaves the printed output and the raw merged text in the fixture,
 * where they describe the latest merge only, so a test must check them before it merges again.
 */
#include <gtest/gtest.h>

#include "sensor/core/MergedXml.h"
#include "tests/support/TempDir.h"

namespace {

// Id 3 stands twice on purpose: it shows whether an operation takes every matching tab or just the
// first.
const char* const kStyle = "<Style>\n<Tab id=\"1\"/>\n<Tab id=\"2\"/>\n<Tab id=\"3\"/>\n<Tab id=\"3\"/>\n<Tab id=\"4\"/>\n</Style>\n";

class MergedXmlTest : public ::testing::Test {
protected:
    // The paths given to MergedXml start at /ui, as do those written through m_dir, so the
    // directory has to be the firmware root before the first merge.
    MergedXmlTest() { m_dir.setAsFirmwareRoot(); }

    // The tab keys of the merged style, in order; "fail" when the merge failed.
    std::string merge(const std::string& p_strDiversity, const std::string& p_strDetail,
                      const std::string& p_strStyle = kStyle)
    {
        // Both files are written anew on each call, so no case sees the result of an earlier one.
        // An empty p_strStyle still gives a file that exists, unlike a missing path.
        m_dir.writeFile("/ui/style/AStyle.xml", p_strStyle);
        m_dir.writeFile("/ui/styleDiversity/AStyleDiversity.xml", p_strDiversity);
        MergedXml merged;
        merged.setStyleOriginalPath("/ui/style/AStyle.xml");
        merged.setStyleModifyPath("/ui/styleDiversity/AStyleDiversity.xml");
        std::string text;
        testing::internal::CaptureStdout();
        const int result = merged.getStyleMergedString(p_strDetail, text);
        // The capture ends and both members are filled before the first return, so a failed merge
        // can still be checked by its messages and no capture stays open for the next call.
        m_output = testing::internal::GetCapturedStdout();
        m_text = text;
        if (result == 0) {
            return "fail";
        }
        TiXmlDocument document;
        document.Parse(text.c_str());
        std::string keys;
        if (document.RootElement() == nullptr) {
            return "no root";
        }
        for (const TiXmlElement* tab = document.RootElement()->FirstChildElement(); tab != nullptr;
             tab = tab->NextSiblingElement()) {
            // The key is the first attribute whatever its name; an element without attributes
            // shows as "-".
            const TiXmlAttribute* first = tab->FirstAttribute();
            keys += (keys.empty() ? "" : ",") + std::string(first != nullptr ? first->Value() : "-");
        }
        return keys;
    }

    TempDir m_dir;
    std::string m_output;
    std::string m_text;
};

TEST_F(MergedXmlTest, ConditionsDecideByTheDetailValues)
{
    // All attributes of a condition must match, each by one item of its comma list: a=1;b=3 meets
    // b="2,3" and b=4 does not. A name absent from the detail matches nothing. An empty value is
    // matched by the leading empty item of ",1", but not by "1," or by an empty list. A condition
    // without attributes never applies.
    const struct {
        const char* condition;
        const char* detail;
        const char* keys;
    } cases[] = {
        {"<C isInfrared=\"1\"><Delete><E k=\"2\"/></Delete></C>", "isInfrared=1", "1,3,3,4"},
        {"<C isInfrared=\"1\"><Delete><E k=\"2\"/></Delete></C>", "isInfrared=0", "1,2,3,3,4"},
        {"<C isInfrared=\"1\"><Delete><E k=\"2\"/></Delete></C>", "TNF=1", "1,2,3,3,4"},
        {"<C isInfrared=\"1,\"><Delete><E k=\"2\"/></Delete></C>", "isInfrared=", "1,2,3,3,4"},
        {"<C isInfrared=\",1\"><Delete><E k=\"2\"/></Delete></C>", "isInfrared=", "1,3,3,4"},
        {"<C isInfrared=\"\"><Delete><E k=\"2\"/></Delete></C>", "isInfrared=", "1,2,3,3,4"},
        {"<C a=\"1\" b=\"2,3\"><Delete><E k=\"2\"/></Delete></C>", "a=1;b=3", "1,3,3,4"},
        {"<C a=\"1\" b=\"2,3\"><Delete><E k=\"2\"/></Delete></C>", "a=1;b=4", "1,2,3,3,4"},
        {"<C><Delete><E k=\"2\"/></Delete></C>", "unparsable", "1,2,3,3,4"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(merge(entry.condition, entry.detail), entry.keys) << entry.condition << " / " << entry.detail;
    }
    // The same detail did no harm in the last case above, where the condition had no attribute to
    // compare; here a="1" needs the value, and the merge fails.
    EXPECT_EQ(merge("<C a=\"1\"/>", "unparsable"), "fail");
    EXPECT_NE(m_output.find("parse detail failed"), std::string::npos);
    EXPECT_NE(m_output.find("mergeStyleXml failed"), std::string::npos);
}

TEST_F(MergedXmlTest, DeleteAndInsertOperations)
{
    // Delete removes both tabs 3, while the two inserts act at the first 3 only and keep the order
    // of the new tabs. In the chained case 07 finds no tab, 7 goes after 4, 6 goes before that new
    // 7, and then 1 is deleted. Unknown keys, an unknown operation and an entry without a key
    // change nothing.
    const struct {
        const char* operations;
        const char* keys;
    } cases[] = {
        {"<Delete><E k=\"3\"/></Delete>", "1,2,4"},
        {"<Delete><E k=\"9\"/></Delete>", "1,2,3,3,4"},
        {"<AddAfter><E k=\"3\"><Tab id=\"10\"/><Tab id=\"11\"/></E></AddAfter>", "1,2,3,10,11,3,4"},
        {"<AddBefore><E k=\"3\"><Tab id=\"10\"/><Tab id=\"11\"/></E></AddBefore>", "1,2,10,11,3,3,4"},
        {"<AddAfter><E k=\"07\"><Tab id=\"8\"/></E></AddAfter><AddAfter><E k=\"4\"><Tab id=\"7\"/></E></AddAfter>"
         "<AddBefore><E k=\"7\"><Tab id=\"6\"/></E></AddBefore><Delete><E k=\"1\"/></Delete>",
         "2,3,3,4,6,7"},
        {"<AddAfter><E k=\"9\"><Tab id=\"10\"/></E></AddAfter><Rename><E k=\"1\"/></Rename>", "1,2,3,3,4"},
        {"<Delete><E/></Delete>", "1,2,3,3,4"},
    };
    for (const auto& entry : cases) {
        // The condition always holds for m=1, so the operations alone decide the result.
        EXPECT_EQ(merge(std::string("<C m=\"1\">") + entry.operations + "</C>", "m=1"), entry.keys)
            << entry.operations;
    }
    // Conditions work on the result of the ones before them.
    EXPECT_EQ(merge("<C m=\"1\"><AddAfter><E k=\"4\"><Tab id=\"5\"/></E></AddAfter></C>"
                    "<C m=\"1\"><AddBefore><E k=\"5\"><Tab id=\"9\"/></E></AddBefore>"
                    "<Delete><E k=\"4\"/><E k=\"x\"/></Delete></C>",
                    "m=1"),
              "1,2,3,3,9,5");
}

TEST_F(MergedXmlTest, PrinterLayoutAndFailures)
{
    // An empty diversity file is no failure: the style comes back with its content unchanged, but
    // laid out again with four-space indents.
    EXPECT_EQ(merge("", "x=1", "<Style><Tab id=\"1\"><Inner a=\"2\"/></Tab></Style>"), "1");
    EXPECT_EQ(m_text, "<Style>\n    <Tab id=\"1\">\n        <Inner a=\"2\" />\n    </Tab>\n</Style>\n");
    // A style file without a root element has no tabs to change: the merge
    // goes on and hands back the empty document; the detail is still read.
    EXPECT_EQ(merge("<C m=\"1\"><Delete><E k=\"1\"/></Delete></C>", "m=1", ""), "no root");
    EXPECT_EQ(m_text, "");
    EXPECT_EQ(merge("<C m=\"1\"/>", "unparsable", ""), "fail");

    MergedXml unset;
    std::string text = "keep";
    testing::internal::CaptureStdout();
    EXPECT_EQ(unset.getStyleMergedString("", text), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "m_strStyleModifyPath or m_strStyleOriginalPath is NULL,Please set path first\nmergeStyleXml failed\n");
    // A failed style merge leaves the caller's string untouched.
    EXPECT_EQ(text, "keep");
    MergedXml missing;
    missing.setStyleOriginalPath("/ui/none.xml");
    missing.setStyleModifyPath("/ui/none2.xml");
    testing::internal::CaptureStdout();
    // Called directly, mergeStyleXml prints its own message only; the line "mergeStyleXml failed"
    // seen above comes with getStyleMergedString.
    EXPECT_EQ(missing.mergeStyleXml(""), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "mergeStyleXml file open failed \n");
    // No language path was set, yet this succeeds, and it empties the string that still held
    // "keep".
    EXPECT_EQ(missing.getLangMergedString("", text), 1);
    EXPECT_EQ(text, "");
}

}  // namespace
