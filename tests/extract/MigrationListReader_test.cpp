/*
 * Checks how the two list readers turn an XML file into records and when they report failure. Each
 * test writes XML text into a temporary folder, and the fixture's helpers pass the path to a
 * reader and copy the records' getters into plain structs that are compared field by field. The
 * two helpers differ in their start: one hands its reader a vector that already holds a record,
 * the other an empty one. The reader's return value comes back through the ok reference, so a test
 * can check the result and the records separately.
 */
#include "extract/MigrationListReader.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Item {
    std::string name;
    int mode;
    bool isUpdata;
};

struct Entry {
    int mode;
    std::string modeName;
    std::string dir;
    bool isDelete;
};

class MigrationListReaderTest : public ::testing::Test {
protected:
    // Every call uses the same path, so a test that needs two lists at once can't get them from
    // here.
    std::string write(const std::string& text)
    {
        m_dir.writeFile("/list.xml", text);
        return m_dir.under("/list.xml");
    }

    // The result starts with the "kept" record, so its size is one more than the number of entries
    // read.
    std::vector<Item> items(const std::string& path, bool& ok)
    {
        std::vector<ConfigFileInfoEx> records(1);  // what was there stays
        records[0].setName("kept");
        ok = getConfigFileInfoExList(path, records);
        std::vector<Item> out;
        for (const ConfigFileInfoEx& r : records) {
            out.push_back(Item{r.getName(), r.getMode(), r.getIsUpdata()});
        }
        return out;
    }

    std::vector<Entry> entries(const std::string& path, bool& ok)
    {
        std::vector<ConfigFilePathInfo> records;
        ok = getConfigFilePathInfoList(path, records);
        std::vector<Entry> out;
        for (const ConfigFilePathInfo& r : records) {
            out.push_back(Entry{r.getMode(), r.getModeName(), r.getDir(), r.getIsDelete()});
        }
        return out;
    }

    TempDir m_dir;
};

// ASSERT_EQ leaves only this function, not the calling test; it is there so that the loop doesn't
// index past the end of a shorter result.
void expectItems(const std::vector<Item>& actual, const std::vector<Item>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].mode, expected[i].mode);
        EXPECT_EQ(actual[i].isUpdata, expected[i].isUpdata);
    }
}

TEST_F(MigrationListReaderTest, ItemFieldsAndForms)
{
    bool ok = false;
    const std::vector<Item> read = items(
        write("<?xml version=\"1.0\"?>\n<Migration>\n"
              "<ConfigFile name=\"outside.xml\" mode=\"1\" isUpdata=\"true\"/>\n"
              "<ConfigFileXmlList>\n"
              "  <ConfigFile name=\"a.xml\" mode=\"1\" isUpdata=\"true\"/>\n"
              "  <ConfigFile name=\"b.xml\" mode=\"2abc\" isUpdata=\"TRUE\"/>\n"
              "  <ConfigFile name=\" c &amp; d \" mode=\" 7\" isUpdata=\"True\"><Nested name=\"x\"/></ConfigFile>\n"
              "  <ConfigFile name=\"e\" mode=\"abc\" isUpdata=\"1\"/>\n"
              "  <ConfigFile mode=\"\" isUpdata=\" true\"/>\n"
              "  <Other name=\"o\"/>\n"
              "  <ConfigFile name=\"a.xml\" mode=\"1\" isUpdata=\"true\"/>\n"
              "  <ConfigFile name=\"f\" isUpdata=\"false\"/>\n"
              "  <configfile name=\"lower\"/>\n"
              "</ConfigFileXmlList>\n"
              "<ConfigFileXmlList><ConfigFile name=\"second list\"/></ConfigFileXmlList>\n"
              "</Migration>\n"),
        ok);
    EXPECT_TRUE(ok);
    // The entry outside the list, the nested element, the lower-case element and the second list
    // add nothing, while the repeated a.xml stays twice. Modes are read from their leading digits:
    // "2abc" gives 2, " 7" gives 7, "abc" and "" give 0. The flag ignores case but not blanks:
    // "TRUE" is true, " true" and "1" are false.
    expectItems(read, {{"kept", 0, false},
                       {"a.xml", 1, true},
                       {"b.xml", 2, true},
                       {" c & d ", 7, true},
                       {"e", 0, false},
                       {"", 0, false},
                       {"a.xml", 1, true},
                       {"f", 0, false}});
}

TEST_F(MigrationListReaderTest, ModeTableFieldsAndForms)
{
    bool ok = false;
    const std::vector<Entry> read = entries(
        write("<Root>\n<PathList>\n"
              "  <Path mode=\"1\" modeName=\"xml\" Dir=\"/mnt/mtd/code/config_file\" isDelete=\"true\"/>\n"
              "  <Path modeName=\"no mode\" Dir=\"/hd1/program/config/\"/>\n"
              "  <Path mode=\"x\" Dir=\"\" isDelete=\"yes\"/>\n"
              "  <Path mode=\"2\" Dir=\"/mnt/mtd/code/data/old.db\" isDelete=\"FALSE\"/>\n"
              "</PathList>\n<PathList><Path mode=\"3\"/></PathList>\n</Root>\n"),
        ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(read.size(), 4u);
    // A missing mode gives 1 here, but an unreadable one ("x") gives 0; a ConfigFile without a
    // mode gives 0. Only the first PathList is read, so mode 3 doesn't appear.
    const Entry expected[] = {
        {1, "xml", "/mnt/mtd/code/config_file", true},
        {1, "no mode", "/hd1/program/config/", false},
        {0, "", "", false},
        {2, "", "/mnt/mtd/code/data/old.db", false},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].mode, expected[i].mode);
        EXPECT_EQ(read[i].modeName, expected[i].modeName);
        EXPECT_EQ(read[i].dir, expected[i].dir);
        EXPECT_EQ(read[i].isDelete, expected[i].isDelete);
    }
}

TEST_F(MigrationListReaderTest, Failures)
{
    struct Case {
        const char* label;
        const char* text;  // null: no file
        bool items;
        bool paths;
    };
    // A list counts only below the root element, and a list without a matching entry fails like a
    // missing one: the lower-case path element is no match. One entry is enough even without
    // attributes, and each reader succeeds or fails independently of the other's list.
    const Case cases[] = {
        {"missing file", nullptr, false, false},
        {"empty file", "", false, false},
        {"not well-formed", "<Root><ConfigFileXmlList>", false, false},
        {"list as the root element",
         "<ConfigFileXmlList><ConfigFile name=\"a\" mode=\"1\" isUpdata=\"true\"/></ConfigFileXmlList>", false, false},
        {"lists without entries", "<Root><ConfigFileXmlList/><PathList><path mode=\"1\"/></PathList></Root>", false,
         false},
        {"items only", "<Root><ConfigFileXmlList><ConfigFile name=\"a\"/></ConfigFileXmlList></Root>", true, false},
        {"both lists", "<Root><PathList><Path/></PathList><ConfigFileXmlList><ConfigFile/></ConfigFileXmlList></Root>",
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = c.text != nullptr ? write(c.text) : m_dir.under("/absent.xml");
        bool ok = false;
        const std::vector<Item> readItems = items(path, ok);
        EXPECT_EQ(ok, c.items);
        EXPECT_EQ(readItems.size(), c.items ? 2u : 1u);  // nothing appended on failure
        // ok still holds the first reader's result here; the helper overwrites it.
        const std::vector<Entry> readEntries = entries(path, ok);
        EXPECT_EQ(ok, c.paths);
        EXPECT_EQ(readEntries.size(), c.paths ? 1u : 0u);
    }
}

}  // namespace
