#include "technic/DomainXmlNode.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlElementProperty.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>

#include <string>
#include <tinyxml.h>
#include <vector>

namespace {

typedef SafePointer<DomainXmlNode> NodePtr;

std::string print(NodePtr node)
{
    std::string text;
    EXPECT_TRUE(DomainXmlNode::toXmlString(node, text));
    return text;
}

NodePtr parse(const std::string& text)
{
    NodePtr root;
    EXPECT_TRUE(DomainXmlNode::parseXmlString(text, root)) << text;
    return root;
}

TEST(DomainXmlNode, PropertiesRoundTripInTheirFixedTextForms)
{
    DomainXmlNode node("Dev");
    node.setProperty("s", std::string("ab\0cd", 5));
    node.setProperty("c", "text");
    node.setProperty("n", -5);
    node.setProperty("big", 18446744073709551615ULL);
    node.setProperty("t", true);
    node.setProperty("f", false);
    node.setProperty("empty", "");

    struct Text {
        const char* name;
        const char* expected;
    } texts[] = {{"s", "ab"},    {"c", "text"}, {"n", "-5"},  {"big", "18446744073709551615"},
                 {"t", "true"},  {"f", "false"}, {"empty", ""}};
    for (const Text& t : texts) {
        std::string value = "unset";
        EXPECT_TRUE(node.getProperty(t.name, value)) << t.name;
        EXPECT_EQ(t.expected, value) << t.name;
    }
    std::string missingText = "kept";
    EXPECT_FALSE(node.getProperty("none", missingText));
    EXPECT_EQ("kept", missingText);

    unsigned long long big = 0;
    EXPECT_TRUE(node.getProperty("big", big));
    EXPECT_EQ(18446744073709551615ULL, big);
    node.setProperty("past32", 4294967296ULL * 3 + 7);
    EXPECT_TRUE(node.getProperty("past32", big));
    EXPECT_EQ(4294967296ULL * 3 + 7, big);
}

TEST(DomainXmlNode, ReadingAttributesAsNumbersAndBooleans)
{
    NodePtr node = parse("<a i1=\"12abc\" i2=\"abc\" i3=\" -3\" e=\"\" b1=\"TRUE\" b2=\"False\" b3=\"yes\" "
                         "u1=\"42x\" u2=\"none\"/>");

    struct IntCase {
        const char* name;
        bool found;
        int expected;
    } ints[] = {{"i1", true, 12}, {"i2", true, 0}, {"i3", true, -3}, {"e", true, 0}, {"missing", false, 0}};
    for (const IntCase& c : ints) {
        int value = 99;  // a default put in beforehand is overwritten in every case
        EXPECT_EQ(c.found, node->getProperty(c.name, value)) << c.name;
        EXPECT_EQ(c.expected, value) << c.name;
    }

    struct BoolCase {
        const char* name;
        bool found;
        bool before;
        bool expected;
    } bools[] = {{"b1", true, false, true},     {"b2", true, true, false}, {"b3", true, true, true},
                 {"b3", true, false, false},    {"e", true, true, true},   {"missing", false, true, true}};
    for (const BoolCase& c : bools) {
        bool value = c.before;
        EXPECT_EQ(c.found, node->getProperty(c.name, value)) << c.name;
        EXPECT_EQ(c.expected, value) << c.name;
    }

    struct U64Case {
        const char* name;
        bool found;
        unsigned long long expected;
    } u64s[] = {{"u1", true, 42}, {"u2", true, 7}, {"e", true, 7}, {"missing", false, 7}};
    for (const U64Case& c : u64s) {
        unsigned long long value = 7;
        EXPECT_EQ(c.found, node->getProperty(c.name, value)) << c.name;
        EXPECT_EQ(c.expected, value) << c.name;
    }
}

TEST(DomainXmlNode, AttributesKeepTheOrderOfFirstSetting)
{
    NodePtr node(new DomainXmlNode("a"));
    node->setProperty("z", 1);
    node->setProperty("b", 2);
    node->setProperty("m", 3);
    node->setProperty("z", "again");
    EXPECT_EQ("<a z=\"again\" b=\"2\" m=\"3\" />\n", print(node));

    NodePtr parsed = parse("<a q=\"1\" c=\"2\"/>");
    parsed->setProperty("q", 9);
    parsed->setProperty("new", true);
    EXPECT_EQ("<a q=\"9\" c=\"2\" new=\"true\" />\n", print(parsed));
}

TEST(DomainXmlNode, NodesNeverShareElements)
{
    NodePtr parent = parse("<p><c v=\"1\"><g/></c><!--keep-->text<c v=\"2\"/></p>");

    // A child handed out is a copy.
    NodePtr child;
    ASSERT_TRUE(parent->getChildNode("c", child));
    child->setProperty("v", 100);
    child->clear();

    // A child added is a copy.
    NodePtr added(new DomainXmlNode("n"));
    ASSERT_TRUE(parent->addChildNode(added));
    added->setProperty("late", 1);

    // A copy-constructed node is a copy.
    DomainXmlNode copy(*parent);
    copy.removeChildNode("c");

    const std::string expected = "<p>\n"
                                 "\t<c v=\"1\">\n"
                                 "\t\t<g />\n"
                                 "\t</c>\n"
                                 "\t<!--keep-->\n"
                                 "\ttext\n"
                                 "\t<c v=\"2\" />\n"
                                 "\t<n />\n"
                                 "</p>\n";
    EXPECT_EQ(expected, print(parent));
    EXPECT_EQ("<c v=\"100\" />\n", print(child));
    EXPECT_EQ("<n late=\"1\" />\n", print(added));

    // The element constructor copies too; the element stays with its owner.
    TiXmlElement owned("own");
    owned.SetAttribute("k", "v");
    {
        DomainXmlNode fromElement(&owned);
        fromElement.setProperty("k", "changed");
    }
    EXPECT_STREQ("v", owned.Attribute("k"));
}

TEST(DomainXmlNode, ChildListsAndRemoval)
{
    NodePtr parent = parse("<p><a i=\"1\"/>t<b/><a i=\"2\"/><!--c--></p>");

    std::vector<NodePtr> list;
    EXPECT_TRUE(parent->getChildNodeList(list));
    EXPECT_TRUE(parent->getChildNodeList(list));  // appends again
    ASSERT_EQ(6u, list.size());
    std::string name;
    list[4]->getNodeName(name);
    EXPECT_EQ("b", name);

    std::vector<NodePtr> named;
    EXPECT_TRUE(parent->getChildNodeList("a", named));
    ASSERT_EQ(2u, named.size());
    int i = 0;
    named[1]->getProperty("i", i);
    EXPECT_EQ(2, i);
    EXPECT_FALSE(parent->getChildNodeList("zz", named));
    EXPECT_EQ(2u, named.size());

    NodePtr none;
    EXPECT_FALSE(parent->getChildNode("zz", none));
    EXPECT_TRUE(none.isNull());

    EXPECT_TRUE(parent->removeChildNode("zz"));  // child elements exist, none matches
    EXPECT_TRUE(parent->removeChildNode("a"));
    EXPECT_EQ("<p>\n\tt\n\t<b />\n\t<!--c-->\n</p>\n", print(parent));

    NodePtr textOnly = parse("<p a=\"1\">only text</p>");
    EXPECT_FALSE(textOnly->removeChildNode("p"));
    std::vector<NodePtr> empty;
    EXPECT_FALSE(textOnly->getChildNodeList(empty));
    EXPECT_TRUE(empty.empty());

    parent->clear();
    EXPECT_EQ("<p />\n", print(parent));
    textOnly->clear();
    EXPECT_EQ("<p a=\"1\" />\n", print(textOnly));
}

TEST(DomainXmlNode, ParseXmlStringTakesTheFirstTopLevelElement)
{
    struct Good {
        const char* name;
        const char* text;
        const char* printed;
    } good[] = {
        {"declaration and comment first", "<?xml version=\"1.0\"?>\n<!-- c -->\n<root k=\"v\"><x/></root>",
         "<root k=\"v\">\n\t<x />\n</root>\n"},
        {"two top-level elements", "<first/><second/>", "<first />\n"},
        {"text child on one line", "<a>hello</a>", "<a>hello</a>\n"},
        {"nested levels", "<a><b><c d=\"1\"/></b></a>", "<a>\n\t<b>\n\t\t<c d=\"1\" />\n\t</b>\n</a>\n"},
    };
    for (const Good& g : good) {
        NodePtr root;
        ASSERT_TRUE(DomainXmlNode::parseXmlString(g.text, root)) << g.name;
        EXPECT_EQ(g.printed, print(root)) << g.name;
    }

    const char* bad[] = {"", "<a><b></a>", "<!-- only a comment -->", "   ", "<a d=\"1\" d=\"2\"/>", "<a"};
    NodePtr kept(new DomainXmlNode("kept"));
    for (const char* text : bad) {
        EXPECT_FALSE(DomainXmlNode::parseXmlString(text, kept)) << text;
        std::string name;
        kept->getNodeName(name);
        EXPECT_EQ("kept", name) << text;
    }
}

TEST(DomainXmlNode, NullArgumentsAreRefusedInsteadOfCrashing)
{
    DomainXmlNode named("n");
    EXPECT_FALSE(named.setProperty("p", static_cast<const char*>(nullptr)));
    std::string value = "kept";
    EXPECT_FALSE(named.getProperty("p", value));

    DomainXmlNode fromNull(static_cast<TiXmlElement*>(nullptr));
    std::string name = "old";
    EXPECT_TRUE(fromNull.getNodeName(name));
    EXPECT_EQ("", name);

    NodePtr empty;
    std::string text = "old";
    EXPECT_FALSE(DomainXmlNode::toXmlString(empty, text));
    EXPECT_EQ("old", text);

    EXPECT_FALSE(named.addChildNode(empty));
    std::vector<NodePtr> list;
    EXPECT_FALSE(named.getChildNodeList(list));
}

// A declaration inside an element prints unescaped: one read from a damaged
// file, with a quote and "?>" in its values, would end early, and the file
// written from the node would not parse again (its data lost at the next
// load). It prints from valid values; the node keeps what it read.
TEST(DomainXmlNode, PrintedNodesAlwaysParseAgain)
{
    const std::string text = "<Root a=\"1\"><?xml version=\"&quot;?&gt;\" encoding=\"x&quot;?&gt;<b>\" "
                             "standalone=\"&apos;\"?><Child v=\"2\"/></Root>";
    NodePtr root;
    ASSERT_TRUE(DomainXmlNode::parseXmlString(text, root));
    std::string printed;
    ASSERT_TRUE(DomainXmlNode::toXmlString(root, printed));
    EXPECT_EQ("<Root a=\"1\">\n\t<?xml version=\"1.0\" ?>\n\t<Child v=\"2\" />\n</Root>\n", printed);
    NodePtr again;
    ASSERT_TRUE(DomainXmlNode::parseXmlString(printed, again));
    NodePtr child;
    EXPECT_TRUE(again->getChildNode("Child", child));
    EXPECT_STREQ("\"?>", root->getElement()->FirstChild()->ToDeclaration()->Version());

    // Valid declarations print as they are.
    ASSERT_TRUE(DomainXmlNode::parseXmlString("<R><?xml version=\"1.1\" encoding=\"gb2312\"?></R>", root));
    ASSERT_TRUE(DomainXmlNode::toXmlString(root, printed));
    EXPECT_EQ("<R>\n\t<?xml version=\"1.1\" encoding=\"gb2312\" ?>\n</R>\n", printed);
}

// A setter call that overload resolution can take (a deleted one makes the
// call ill-formed, and this false).
template <class Node, class Value, class = void>
struct Settable : std::false_type {};
template <class Node, class Value>
struct Settable<Node, Value,
                decltype(void(std::declval<Node&>().setProperty(std::declval<const std::string&>(),
                                                                std::declval<Value>())))> : std::true_type {};

// A pointer that is not a text would become the bool "true" by a silent
// conversion; such calls do not compile.
TEST(DomainXmlNode, SettersTakeNoPointerButText)
{
    static_assert(Settable<DomainXmlNode, const char*>::value, "text");
    static_assert(Settable<DomainXmlNode, char*>::value, "text");
    static_assert(Settable<DomainXmlNode, const char (&)[4]>::value, "literal");
    static_assert(Settable<DomainXmlNode, char (&)[16]>::value, "buffer");
    static_assert(Settable<DomainXmlNode, std::string>::value, "string");
    static_assert(Settable<DomainXmlNode, int>::value && Settable<DomainXmlNode, bool>::value &&
                      Settable<DomainXmlNode, unsigned long long>::value,
                  "numbers");
    static_assert(!Settable<DomainXmlNode, const unsigned char*>::value, "bytes");
    static_assert(!Settable<DomainXmlNode, unsigned char*>::value, "bytes");
    static_assert(!Settable<DomainXmlNode, const int*>::value, "address");
    static_assert(!Settable<DomainXmlNode, DomainXmlNode*>::value, "address");

    static_assert(Settable<XmlElementProperty, const char*>::value, "text");
    static_assert(!Settable<XmlElementProperty, const unsigned char*>::value, "bytes");
    static_assert(Settable<XmlConfigureNode, bool>::value, "bool");
    static_assert(!Settable<XmlConfigureNode, const char*>::value, "no text setter: a text would become true");
    static_assert(!Settable<XmlConfigureNode, const unsigned char*>::value, "bytes");

    DomainXmlNode node("n");
    char buffer[16] = "buffer";
    EXPECT_TRUE(node.setProperty("a", buffer));
    std::string value;
    EXPECT_TRUE(node.getProperty("a", value));
    EXPECT_EQ("buffer", value);
}

}  // namespace
