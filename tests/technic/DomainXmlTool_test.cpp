#include "technic/DomainXmlTool.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/TempDir.h"

namespace {

typedef SafePointer<DomainXmlNode> NodePtr;

TEST(DomainXmlTool, ReadOnlyOpenGivesTheRootAndWritesNothing)
{
    TempDir dir;
    const std::string original = "<?xml version=\"1.0\"?>\r\n<Root a=\"1\"><Child/></Root>\r\n";
    dir.writeFile("/d.xml", original);

    DomainXmlTool tool;
    NodePtr root;
    EXPECT_FALSE(tool.getRootNode(root));
    ASSERT_TRUE(tool.open(dir.under("/d.xml"), 1, 1));
    ASSERT_TRUE(tool.getRootNode(root));
    root->setProperty("a", 2);
    ASSERT_TRUE(tool.close());
    EXPECT_EQ(original, dir.readFile("/d.xml"));

    // Closed: the root is still held but no longer handed out; close again fails.
    NodePtr after;
    EXPECT_FALSE(tool.getRootNode(after));
    EXPECT_TRUE(after.isNull());
    EXPECT_FALSE(tool.close());
}

TEST(DomainXmlTool, ReadWriteCloseWritesThePrintedTree)
{
    TempDir dir;
    dir.writeFile("/d.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root a=\"1\"><Child/></Root>\n");

    DomainXmlTool tool;
    ASSERT_TRUE(tool.open(dir.under("/d.xml"), 0, 2));
    NodePtr root;
    ASSERT_TRUE(tool.getRootNode(root));
    NodePtr added(new DomainXmlNode("Added"));
    added->setProperty("x", "y");
    root->addChildNode(added);  // changes made through the handle are what close writes
    ASSERT_TRUE(tool.close());
    EXPECT_EQ("<Root a=\"1\">\n\t<Child />\n\t<Added x=\"y\" />\n</Root>\n", dir.readFile("/d.xml"));

    // A write that fails keeps the tool open, so close can be tried again.
    const std::string path = dir.under("/d.xml");
    ASSERT_TRUE(tool.open(path, 0, 2));
    ASSERT_EQ(0, ::unlink(path.c_str()));
    ASSERT_EQ(0, ::mkdir(path.c_str(), 0755));  // nothing can be renamed over a directory
    EXPECT_FALSE(tool.close());
    NodePtr stillOpen;
    EXPECT_TRUE(tool.getRootNode(stillOpen));
    ASSERT_EQ(0, ::rmdir(path.c_str()));
    EXPECT_TRUE(tool.close());
    EXPECT_EQ("<Root a=\"1\">\n\t<Child />\n\t<Added x=\"y\" />\n</Root>\n", dir.readFile("/d.xml"));
}

TEST(DomainXmlTool, OpenFailuresAndModesThatReadNothing)
{
    TempDir dir;
    dir.writeFile("/empty.xml", "");
    dir.writeFile("/bad.xml", "<a><b></a>");
    dir.writeFile("/good.xml", "<Good/>");

    struct Case {
        const char* name;
        std::string path;
        const char* message;
    } failing[] = {
        {"missing", dir.under("/missing.xml"), "DomainXmlTool::open failed "},
        {"empty", dir.under("/empty.xml"), "DomainXmlTool::open failed "},
        {"unparsable", dir.under("/bad.xml"), "DomainXmlTool::open failed 2\n"},
    };
    for (const Case& c : failing) {
        DomainXmlTool tool;
        ASSERT_TRUE(tool.open(dir.under("/good.xml"), 0, 1));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(tool.open(c.path, 0, 2)) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        if (std::string(c.message) == "DomainXmlTool::open failed ") {
            EXPECT_EQ(c.message + c.path + "\n", out) << c.name;
        } else {
            EXPECT_EQ(c.message, out) << c.name;
        }
        // The earlier open stays as it was: mode 1 on good.xml, root held.
        NodePtr root;
        ASSERT_TRUE(tool.getRootNode(root)) << c.name;
        std::string name;
        root->getNodeName(name);
        EXPECT_EQ("Good", name) << c.name;
        EXPECT_TRUE(tool.close()) << c.name;
        EXPECT_EQ("<Good/>", dir.readFile("/good.xml")) << c.name;
    }

    // Mode 3 needs a root name, which nothing sets: it fails quietly.
    DomainXmlTool create;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(create.open(dir.under("/new.xml"), 0, 3));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());

    // Any other mode opens without reading and closes without writing.
    DomainXmlTool other;
    ASSERT_TRUE(other.open(dir.under("/never.xml"), 0, 5));
    NodePtr root;
    EXPECT_FALSE(other.getRootNode(root));  // no root was ever loaded
    EXPECT_TRUE(other.close());
    EXPECT_FALSE(dir.exists("/never.xml"));
}

// A text that is GB2312 as a whole is read as GB2312 throughout: "1楼" in
// GB2312 (31 C2 A5) would pass as the UTF-8 of "1¥" on its own. A text that
// is UTF-8 as a whole, or neither, keeps its UTF-8 values.
TEST(DomainXmlTool, ATextThatIsGB2312AsAWholeIsReadAsGB2312Throughout)
{
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    const std::string floorGb = "1\xC2\xA5";
    const std::string floorUtf8 = "1\xE6\xA5\xBC";
    struct Case {
        const char* name;
        std::string a;
        std::string b;
        std::string expectedA;
        std::string expectedB;
    } cases[] = {
        {"gb2312 as a whole", floorGb, doorGb, floorUtf8, doorUtf8},
        {"utf-8 as a whole", floorGb, doorUtf8, floorGb, doorUtf8},
        {"neither: value by value", floorGb + doorUtf8, doorGb, floorGb + doorUtf8, doorUtf8},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.writeFile("/d.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root a=\"" + c.a + "\" b=\"" + c.b +
                                    "\"/>\n");
        DomainXmlTool tool;
        ASSERT_TRUE(tool.open(dir.under("/d.xml"), 1, 1)) << c.name;
        NodePtr root;
        ASSERT_TRUE(tool.getRootNode(root)) << c.name;
        std::string a;
        std::string b;
        EXPECT_TRUE(root->getProperty("a", a)) << c.name;
        EXPECT_TRUE(root->getProperty("b", b)) << c.name;
        EXPECT_EQ(c.expectedA, a) << c.name;
        EXPECT_EQ(c.expectedB, b) << c.name;
    }
}

}  // namespace
