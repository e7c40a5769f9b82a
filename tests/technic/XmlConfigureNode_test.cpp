/*
 * Pins down how nodes and items act as views on TinyXML elements: where child scans start and what
 * they collect, how attribute text turns into int, bool, double or string, and how elements built
 * on their own join a parent. The reading tests go through a helper that wraps XML content in a
 * named root and opens it read-only, so their changes stay in memory. The last test needs no file:
 * it builds nodes and items directly, prints the tree and lets some go without a parent.
 */
#include "technic/DVNew.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureItem.h"
#include "technic/XmlConfigureTool.h"

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

typedef SafePointer<XmlConfigureNode> NodePtr;
typedef SafePointer<XmlConfigureItem> ItemPtr;

// A tool opened on a file made of the given root content.
class Opened {
public:
    // The declaration says utf-8 and the default charset is 1, which stands for a UTF-8 caller, so
    // content reaches the tests unconverted. A failed open only shows in isOpen(), which the tests
    // assert before they touch the tool.
    explicit Opened(const std::string& content, int charset = 1)
    {
        m_dir.writeFile("/f.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><Configure name=\"Root\">" + content +
                                      "</Configure>");
        m_bOpen = m_tool.open(m_dir.under("/f.xml"), charset, XmlConfigureTool::MODE_READ_ONLY);
    }
    bool isOpen() const { return m_bOpen; }
    XmlConfigureTool& tool() { return m_tool; }

private:
    // Declared before the tool because the constructor body writes the file and then opens it, and
    // because members are destroyed in reverse order: the tool goes first, while its directory
    // still exists.
    TempDir m_dir;
    XmlConfigureTool m_tool;
    bool m_bOpen;
};

std::string nameOf(NodePtr node)
{
    std::string name = "<none>";
    node->getNodeName(name);
    return name;
}

std::string tagOf(const TiXmlElement* element)
{
    // For a TinyXML element Value() is the tag name, not the text inside it.
    return element->Value();
}

TEST(XmlConfigureNode, NodeScanStartsAtTheFirstConfigureChild)
{
    Opened file("<ConfigItem name=\"before\"/>"
                "<Configure name=\"A\"/>"
                "<Configure/>"
                "<ConfigItem name=\"B\"/>"
                "<Other name=\"A\"/>"
                "<Configure name=\"C\"/>");
    ASSERT_TRUE(file.isOpen());
    XmlConfigureTool& tool = file.tool();

    // "before" sits ahead of the first Configure child, where the scan starts. "B" and "C" come
    // after the nameless Configure, and the single lookup finds neither, although the lists below
    // reach both.
    struct Lookup {
        const char* name;
        bool found;
    } lookups[] = {{"A", true}, {"before", false}, {"B", false}, {"C", false}};
    for (const Lookup& l : lookups) {
        NodePtr node;
        EXPECT_EQ(l.found, tool.getConfigNode(l.name, node)) << l.name;
    }

    // The lists skip the nameless element and take whatever follows.
    std::vector<NodePtr> named;
    ASSERT_TRUE(tool.getConfigNodeList("A", named));
    ASSERT_EQ(2u, named.size());
    EXPECT_EQ("Configure", tagOf(named[0]->getElement()));
    EXPECT_EQ("Other", tagOf(named[1]->getElement()));
    // A list call appends to the vector it is given: two entries for "A" plus one for "C" make
    // three. A call that finds nothing returns false and leaves the earlier entries alone.
    ASSERT_TRUE(tool.getConfigNodeList("C", named));
    EXPECT_EQ(3u, named.size());
    EXPECT_FALSE(tool.getConfigNodeList("before", named));
    EXPECT_EQ(3u, named.size());

    std::vector<NodePtr> all;
    ASSERT_TRUE(tool.getAllConfigNodeList(all));
    std::vector<std::string> names;
    for (NodePtr& node : all) {
        names.push_back(nameOf(node));
    }
    EXPECT_EQ((std::vector<std::string>{"A", "B", "A", "C"}), names);
}

TEST(XmlConfigureNode, ItemScanStartsAtTheFirstConfigItemChild)
{
    // Three of the four children of N count as items: the scan skips "sub", starts at k="1" and
    // from there takes each sibling whatever its tag, so the Configure named "after" is included.
    // A caller that needs real ConfigItem elements has to look at the tag itself.
    Opened file("<Configure name=\"N\"><Configure name=\"sub\"/><ConfigItem k=\"1\"/><ConfigItem k=\"2\"/>"
                "<Configure name=\"after\"/></Configure>"
                "<Configure name=\"NoItems\"><Configure name=\"sub\"/></Configure>");
    ASSERT_TRUE(file.isOpen());
    NodePtr node;
    ASSERT_TRUE(file.tool().getConfigNode("N", node));

    std::vector<ItemPtr> items;
    ASSERT_TRUE(node->getItemList(items));
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("ConfigItem", tagOf(items[0]->getElement()));
    EXPECT_EQ("Configure", tagOf(items[2]->getElement()));
    std::string name;
    EXPECT_TRUE(items[2]->getProperty("name", name));
    EXPECT_EQ("after", name);

    NodePtr noItems;
    ASSERT_TRUE(file.tool().getConfigNode("NoItems", noItems));
    EXPECT_FALSE(noItems->getItemList(items));
    EXPECT_EQ(3u, items.size());

    // Views carry the charset of the tool down to nodes and items.
    NodePtr sub;
    ASSERT_TRUE(node->getConfigNode("sub", sub));
    EXPECT_EQ(1, sub->getCharset());
    EXPECT_EQ(1, items[0]->getCharset());
}

TEST(XmlConfigureNode, PropertyRules)
{
    Opened file("<Configure name=\"N\" i=\"12abc\" e=\"\" b=\"TRUE\" y=\"yes\">"
                "<ConfigItem d=\"2.5e1x\" e=\"\" t=\"abc\" i=\" -7\" b=\"false\"/></Configure>");
    ASSERT_TRUE(file.isOpen());
    NodePtr node;
    ASSERT_TRUE(file.tool().getConfigNode("N", node));
    std::vector<ItemPtr> items;
    ASSERT_TRUE(node->getItemList(items));
    ItemPtr item = items[0];

    // Numbers are read from the front of the text: "12abc" gives 12 and " -7" gives -7. Text with
    // no leading number still counts as found and gives 0. A missing attribute returns false but
    // also sets the output to 0, so a default stored there beforehand is lost.
    struct IntCase {
        const char* key;
        bool found;
        int expected;
    } nodeInts[] = {{"i", true, 12}, {"e", true, 0}, {"missing", false, 0}},
      itemInts[] = {{"i", true, -7}, {"t", true, 0}, {"missing", false, 0}};
    for (const IntCase& c : nodeInts) {
        int value = 55;
        EXPECT_EQ(c.found, node->getProperty(c.key, value)) << c.key;
        EXPECT_EQ(c.expected, value) << c.key;
    }
    for (const IntCase& c : itemInts) {
        int value = 55;
        EXPECT_EQ(c.found, item->getProperty(c.key, value)) << c.key;
        EXPECT_EQ(c.expected, value) << c.key;
    }

    // Case does not matter for "TRUE", while "yes" and the empty string read as false but still
    // count as found.
    struct BoolCase {
        const char* key;
        bool found;
        bool expected;
    } nodeBools[] = {{"b", true, true}, {"y", true, false}, {"e", true, false}, {"missing", false, false}};
    for (const BoolCase& c : nodeBools) {
        bool value = false;
        EXPECT_EQ(c.found, node->getProperty(c.key, value)) << c.key;
        EXPECT_EQ(c.expected, value) << c.key;
    }
    // Starts as true so that the false read from the attribute is seen to be written.
    bool itemBool = true;
    EXPECT_TRUE(item->getProperty("b", itemBool));
    EXPECT_FALSE(itemBool);

    // "2.5e1x" gives 25.0, since the exponent is read and the trailing letter ignored. Unlike the
    // int version, a missing attribute leaves the caller's -1.0 in place.
    struct DoubleCase {
        const char* key;
        bool found;
        double expected;
    } doubles[] = {{"d", true, 25.0}, {"e", true, 0.0}, {"t", true, 0.0}, {"missing", false, -1.0}};
    for (const DoubleCase& c : doubles) {
        double value = -1.0;
        EXPECT_EQ(c.found, item->getProperty(c.key, value)) << c.key;
        EXPECT_DOUBLE_EQ(c.expected, value) << c.key;
    }

    std::string text = "kept";
    EXPECT_FALSE(node->getProperty("missing", text));
    EXPECT_EQ("kept", text);
    EXPECT_TRUE(node->getProperty("e", text));
    EXPECT_EQ("", text);

    // A bool set again stays in its place; a new one goes last.
    ASSERT_TRUE(node->setProperty("b", false));
    ASSERT_TRUE(node->setProperty("z", true));
    std::vector<std::string> order;
    for (const TiXmlAttribute* a = node->getElement()->FirstAttribute(); a != nullptr; a = a->Next()) {
        order.push_back(std::string(a->Name()) + "=" + a->Value());
    }
    EXPECT_EQ((std::vector<std::string>{"name=N", "i=12abc", "e=", "b=false", "y=yes", "z=true"}), order);

    // A view without an element answers false to everything.
    XmlConfigureItem noElement(static_cast<TiXmlElement*>(nullptr), 1);
    // Here the int output keeps its 3, whereas a missing attribute on a real element sets it to 0.
    int i = 3;
    EXPECT_FALSE(noElement.getProperty("i", i));
    EXPECT_EQ(3, i);
    EXPECT_EQ(0, noElement.setProperty("i", 1));
}

TEST(XmlConfigureNode, DetachedNodesAndItemsJoinTheirParentOnce)
{
    NodePtr parent(new XmlConfigureNode("P", 0));
    NodePtr child(new XmlConfigureNode("C", 0));
    ItemPtr first(new XmlConfigureItem(0));
    ItemPtr second(new XmlConfigureItem(0));
    EXPECT_EQ(1, first->setProperty("name", std::string("one")));
    EXPECT_EQ(1, second->setProperty("name", "two"));
    EXPECT_EQ(1, second->setProperty("name", 2));  // replaces in place
    // The cast picks the const char* overload. A null value is refused with 0 and adds no
    // attribute, which the printed tree below confirms.
    EXPECT_EQ(0, second->setProperty("other", static_cast<const char*>(nullptr)));

    parent->addConfigItem(first);
    parent->addConfigItem(second);
    parent->addConfigItem(second);  // already has a parent: refused
    parent->addConfigNode(child);
    child->addConfigNode(parent);   // would make a cycle: refused
    parent->addConfigNode(parent);  // itself: refused

    TiXmlPrinter printer;
    printer.SetIndent("\t");
    printer.SetLineBreak("\n");
    parent->getElement()->Accept(&printer);
    EXPECT_STREQ("<Configure name=\"P\">\n"
                 "\t<ConfigItem name=\"one\" />\n"
                 "\t<ConfigItem name=\"2\" />\n"
                 "\t<Configure name=\"C\" />\n"
                 "</Configure>\n",
                 printer.CStr());

    std::vector<ItemPtr> items;
    // Two ConfigItem elements plus the Configure "C" that follows them give three.
    ASSERT_TRUE(parent->getItemList(items));
    EXPECT_EQ(3u, items.size());

    // Nodes and items that are never added are released with their views.
    // The sanitizer build reports a leak otherwise, once the allocation ring
    // (which keeps the addresses of the last 100 tracked blocks) has moved on.
    {
        NodePtr lonely(new XmlConfigureNode("L", 1));
        // The temporary item view ends with this statement, so from here on the element belongs to
        // the tree under "L" and is released with it.
        lonely->addConfigItem(ItemPtr(new XmlConfigureItem(1)));
        ItemPtr alone(new XmlConfigureItem(1));
        alone->setProperty("k", 1);
    }
    for (int i = 0; i < 200; ++i) {
        delete[] DVNEW char[1];
    }
}

}  // namespace
