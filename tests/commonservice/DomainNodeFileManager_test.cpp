/*
 * Checks how DomainNodeFileManager fills its table from an XML file and answers lookups from it.
 * The tests write small files into a temporary directory, load them and compare return codes,
 * entry counts, printed messages and looked-up values. A table must be loaded before lookups can
 * succeed, and entries keep document order, which decides between duplicates.
 */
#include "commonservice/DomainNodeFileManager.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LoadCase {
    const char* label;
    bool writeFile;
    const char* text;
    int result;
    std::size_t entries;
    const char* output;
};

const char* const kMissingName =
    "DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty strDomainName failed \n\n";
const char* const kMissingNode =
    "DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty strDomainNode failed \n\n";
const char* const kMissingPath =
    "DomainNodeFileManagerXml::initDomainNodeFileManager  getProperty strDomainNodeXMLFilePath failed \n\n";

class DomainNodeFileManagerTest : public ::testing::Test {
protected:
    std::string write(const std::string& text)
    {
        m_dir.writeFile("/nodes.xml", text);
        return m_dir.under("/nodes.xml");
    }

    TempDir m_dir;
};

TEST_F(DomainNodeFileManagerTest, LoadResultsAndEntries)
{
    // An entry without attributes reports name, node and path in this order. The string must
    // outlive cases, because the last case keeps only its c_str pointer.
    const std::string missingAttributes = std::string(kMissingName) + kMissingNode + kMissingPath;
    // An absent or empty file gives -101; text that does not parse, or has no entry in a list
    // below the root, gives -6. Missing attributes are only reported: the last case still returns
    // 0 with one entry. In the two-entry case a count of 2 with no output shows that the second
    // list is not read.
    const LoadCase cases[] = {
        {"missing file", false, "", -101, 0, ""},
        {"empty file", true, "", -101, 0, ""},
        {"not xml", true, "DomainName=Alarm", -6, 0, ""},
        {"unclosed element", true, "<Root><DeviceNodeInfoList>", -6, 0, ""},
        {"list is the root", true,
         "<DeviceNodeInfoList><DeviceNodeInfo DomainName=\"a\" DomainNode=\"b\" DeviceNodeFilePath=\"/c\"/>"
         "</DeviceNodeInfoList>",
         -6, 0, ""},
        {"list without entries", true, "<Root><DeviceNodeInfoList><Other/></DeviceNodeInfoList></Root>", -6, 0, ""},
        {"entries outside the list", true,
         "<Root><DeviceNodeInfo DomainName=\"a\" DomainNode=\"b\" DeviceNodeFilePath=\"/c\"/></Root>", -6, 0, ""},
        {"two entries, other children ignored", true,
         "<?xml version=\"1.0\"?>\n<Root><Comment/><DeviceNodeInfoList>\n"
         "\t<DeviceNodeInfo DeviceNodeFilePath=\"/c\" DomainNode=\"b\" DomainName=\"a\" Extra=\"x\"/>\n"
         "\t<Other DomainName=\"z\"/>\n"
         "\t<DeviceNodeInfo DomainName=\"d\" DomainNode=\"e\" DeviceNodeFilePath=\"\"/>\n"
         "</DeviceNodeInfoList><DeviceNodeInfoList><DeviceNodeInfo DomainName=\"q\"/></DeviceNodeInfoList></Root>",
         0, 2, ""},
        {"entry without attributes", true, "<Root><DeviceNodeInfoList><DeviceNodeInfo/></DeviceNodeInfoList></Root>", 0,
         1, missingAttributes.c_str()},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = c.writeFile ? write(c.text) : m_dir.under("/absent.xml");
        // Load appends, so sharing one table would add earlier entries to later counts.
        DomainNodeFileManager table;
        testing::internal::CaptureStdout();
        const int result = table.load(path);
        // Moves text still in the stdio buffer into the captured stream before it is read.
        fflush(stdout);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(table.getCount(), c.entries);
    }
}

TEST_F(DomainNodeFileManagerTest, LookupsTakeTheFirstExactMatch)
{
    const std::string path = write(
        "<Root><DeviceNodeInfoList>"
        "<DeviceNodeInfo DomainName=\"Alarm\" DomainNode=\"AlarmNode\" DeviceNodeFilePath=\"/cfg/a.xml\"/>"
        "<DeviceNodeInfo DomainName=\"Alarm\" DomainNode=\"SecondNode\" DeviceNodeFilePath=\"/cfg/b.xml\"/>"
        "<DeviceNodeInfo DomainName=\"Net\" DomainNode=\"AlarmNode\" DeviceNodeFilePath=\"/cfg//a.xml\"/>"
        "<DeviceNodeInfo DomainName=\"Port\" DomainNode=\"PortNode\" DeviceNodeFilePath=\"/cfg/a.xml\"/>"
        "<DeviceNodeInfo DomainName=\"Empty\" DomainNode=\"EmptyNode\"/>"
        "</DeviceNodeInfoList></Root>");
    DomainNodeFileManager table;
    testing::internal::CaptureStdout();
    ASSERT_EQ(table.load(path), 0);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kMissingPath);

    struct Lookup {
        const char* key;
        bool found;
        const char* value;
    };
    const Lookup nodes[] = {
        {"Alarm", true, "AlarmNode"}, {"Net", true, "AlarmNode"}, {"alarm", false, "untouched"},
        {"Alarm ", false, "untouched"}, {"", false, "untouched"},
    };
    for (const Lookup& l : nodes) {
        SCOPED_TRACE(l.key);
        // A miss must leave the output argument alone; the preset text makes any write visible.
        std::string value = "untouched";
        EXPECT_EQ(table.getDomainNode(l.key, value), l.found);
        EXPECT_EQ(value, l.value);
    }
    const Lookup files[] = {
        {"AlarmNode", true, "/cfg/a.xml"}, {"SecondNode", true, "/cfg/b.xml"}, {"EmptyNode", true, ""},
        {"Alarm", false, "untouched"}, {"alarmnode", false, "untouched"},
    };
    for (const Lookup& l : files) {
        SCOPED_TRACE(l.key);
        std::string value = "untouched";
        EXPECT_EQ(table.getDeviceNodeFilePath(l.key, value), l.found);
        EXPECT_EQ(value, l.value);
    }

    // Paths are appended unless the same text is already present. Starting with /cfg/b.xml, the
    // table adds /cfg/a.xml, skips b.xml, adds /cfg//a.xml as a different string, skips the
    // repeated a.xml and adds the empty path.
    std::vector<std::string> paths(1, "/cfg/b.xml");
    EXPECT_TRUE(table.getAllFilePaths(paths));
    EXPECT_EQ(paths, (std::vector<std::string>{"/cfg/b.xml", "/cfg/a.xml", "/cfg//a.xml", ""}));
}

TEST_F(DomainNodeFileManagerTest, SecondLoadAppendsAndCopiesAreIndependent)
{
    const std::string path = write(
        "<Root><DeviceNodeInfoList>"
        "<DeviceNodeInfo DomainName=\"A\" DomainNode=\"NodeA\" DeviceNodeFilePath=\"/one.xml\"/>"
        "</DeviceNodeInfoList></Root>");
    DomainNodeFileManager table;
    ASSERT_EQ(table.load(path), 0);
    // Copied between the two loads, so it must stay at one entry while the original grows to two.
    DomainNodeFileManager copy(table);
    ASSERT_EQ(table.load(path), 0);
    EXPECT_EQ(table.getCount(), 2u);
    EXPECT_EQ(copy.getCount(), 1u);
    std::string node;
    EXPECT_TRUE(table.getDomainNode("A", node));
    EXPECT_EQ(node, "NodeA");
    // A failed load keeps the entries that earlier loads collected.
    EXPECT_EQ(table.load(m_dir.under("/absent.xml")), -101);
    EXPECT_EQ(table.getCount(), 2u);
    copy = table;
    EXPECT_EQ(copy.getCount(), 2u);
}

}  // namespace
