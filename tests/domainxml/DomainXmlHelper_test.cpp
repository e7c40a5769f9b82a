/*
 * Pins down the helpers that element writers and readers are built from: text forms of single
 * values, attribute tables, child elements, containers and list parsing. Small local records and
 * writers exercise them in layers, with a pair writer that also handles lists and a holder writer
 * that nests it. The rule running through the writer tests is that a node is either filled
 * completely or left as it was. List parsing differs: entries read before a refused child stay in
 * the output.
 */
#include "domainxml/DomainXmlHelper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "domainxml/AlarmInDeviceXml.h"
#include "records/AlarmInDevice.h"
#include "records/DeviceType.h"
#include "tests/domainxml/ElementText.h"

using namespace domainxml;
using elementtext::newNode;
using elementtext::print;

namespace {

// Settable<V>::value tells whether setValue accepts a V. If the call in the specialization below
// does not compile, substitution drops it and this false default remains; no call is ever made.
template <class V, class = void>
struct Settable : std::false_type {};
template <class V>
struct Settable<V, decltype(void(setValue(std::declval<DomainXmlNode&>(), std::string(), std::declval<V>())))>
    : std::true_type {};

// A pointer other than a text never turns into "true".
static_assert(Settable<const char*>::value, "texts are written");
static_assert(Settable<char*>::value, "texts are written");
// Pointers convert implicitly to bool in C++, so a plain bool overload on its own would accept
// this one.
static_assert(!Settable<int*>::value, "a pointer is not a value");
static_assert(!Settable<const unsigned char*>::value, "bytes are not a text");
static_assert(!Settable<const AlarmInDevice*>::value, "a record pointer is not a value");
// The width of long differs between platforms, 32 bits on Windows and 64 on 64-bit Linux, so a
// caller has to choose the type with a cast.
static_assert(!Settable<long>::value, "a long needs an explicit form");

std::string attributeText(DomainXmlNode& node, const char* name)
{
    // An absent attribute leaves this marker in place, which tells it apart from an attribute that
    // is present but empty.
    std::string text = "<missing>";
    node.getProperty(name, text);
    return text;
}

// The value is not 0, so the expected text "3" cannot come from a default.
enum class Mode { First = 3 };

TEST(DomainXmlHelper, EachValueKindHasItsTextForm)
{
    DomainXmlNode node("N");
    // The setValue calls run while the array is initialised, so the node carries the whole set
    // before the loop reads it back. Floating values have six fixed decimals and no exponent:
    // 1e20, which a double holds exactly, gives 21 digits and then ".000000". The three-character
    // string x, zero, y comes back as "x", because the text ends at its first zero.
    struct Case {
        const char* name;
        bool set;
        const char* text;
    } cases[] = {
        {"int", setValue(node, "int", -1), "-1"},
        {"intMin", setValue(node, "intMin", INT_MIN), "-2147483648"},
        {"u16", setValue(node, "u16", static_cast<std::uint16_t>(65535)), "65535"},
        {"u32", setValue(node, "u32", 4294967295u), "4294967295"},
        {"u64", setValue(node, "u64", 18446744073709551615ULL), "18446744073709551615"},
        {"true", setValue(node, "true", true), "true"},
        {"false", setValue(node, "false", false), "false"},
        {"float", setValue(node, "float", 0.5f), "0.500000"},
        {"double", setValue(node, "double", 25.0), "25.000000"},
        {"negDouble", setValue(node, "negDouble", -1.25), "-1.250000"},
        {"bigDouble", setValue(node, "bigDouble", 1e20), "100000000000000000000.000000"},
        {"text", setValue(node, "text", "a \"b\" <c>"), "a \"b\" <c>"},
        {"empty", setValue(node, "empty", ""), ""},
        {"string", setValue(node, "string", std::string("x\0y", 3)), "x"},
        {"enum", setValue(node, "enum", Mode::First), "3"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.set) << c.name;
        EXPECT_EQ(c.text, attributeText(node, c.name)) << c.name;
    }
    // A null text is refused and creates no attribute, whereas the empty text above is stored as
    // an empty one.
    EXPECT_FALSE(setValue(node, "null", static_cast<const char*>(nullptr)));
    EXPECT_EQ("<missing>", attributeText(node, "null"));
}

TEST(DomainXmlHelper, BoundedTextStopsAtTheBoundOrTheFirstZero)
{
    // There is no terminator in this array, so the bound is what ends the read: 4 gives "abcd" and
    // 2 gives "ab".
    const char full[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ("abcd", boundedText(full, sizeof full));
    EXPECT_EQ("ab", boundedText(full, 2));
    EXPECT_EQ("a", boundedText("a\0b", 3));
    // A null pointer yields an empty text whatever the bound says.
    EXPECT_EQ("", boundedText(nullptr, 5));
}

TEST(DomainXmlHelper, AttributesKeepTheirFirstPlaceWhenSetAgain)
{
    NodePtr node = newNode("N");
    setValue(*node, "a", 1);
    setValue(*node, "b", 2);
    // Changes the value from 1 to 3 without moving a behind b. Tests that compare whole printed
    // elements rely on this stable order.
    setValue(*node, "a", 3);
    EXPECT_EQ("<N a=\"3\" b=\"2\" />\n", print(node));
}

// A null text is what makes writing this record fail. The pointer is borrowed, so the text must
// outlive the record; the tests pass literals.
struct Pair {
    int number;
    const char* text;
    int getNumber() const { return number; }
    const char* getText() const { return text; }
};

// Writes a Pair in place; fails for a null text (as a set of a null text does).
struct PairXml {
    bool createDomainXmlNode(const Pair& p, NodePtr& node)
    {
        // Rows are written in argument order. A row takes a member getter or a callable on the
        // record, so Twice is computed on the spot: number -4 gives "-8".
        return writeAttributes(node, p, attribute("Number", &Pair::getNumber),
                               attribute("Twice", [](const Pair& q) { return q.number * 2; }),
                               attribute("Text", &Pair::getText));
    }
    // Passing *this lets writeList come back to the single-record overload above for the entries,
    // which become children named Pair.
    bool createDomainXmlNode(const std::vector<Pair>& l, NodePtr& out) { return writeList(*this, l, "Pair", out); }
};

TEST(DomainXmlHelper, TableRowsAreWrittenInOrderFromGettersAndCallables)
{
    EXPECT_EQ("<Top Number=\"-4\" Twice=\"-8\" Text=\"t\" />\n", elementtext::written<PairXml>(Pair{-4, "t"}));
    EXPECT_TRUE(elementtext::refusesEmptyNode<PairXml>(Pair{1, "t"}));
}

TEST(DomainXmlHelper, AFailingWriterLeavesItsNodeAsItWas)
{
    NodePtr node = newNode("Top");
    setValue(*node, "Kept", 1);
    PairXml writer;
    // Number and Twice come before the failing Text row, so the values 7 and 14 must be discarded
    // too.
    EXPECT_FALSE(writer.createDomainXmlNode(Pair{7, nullptr}, node));
    EXPECT_EQ("<Top Kept=\"1\" />\n", print(node));

    // The third entry fails: the list writer fails and appends nothing.
    std::vector<Pair> list = {{1, "a"}, {2, "b"}, {3, nullptr}, {4, "d"}};
    // Entries 1 and 2 can be written without trouble before 3 fails, yet neither may appear in the
    // output.
    EXPECT_FALSE(writer.createDomainXmlNode(list, node));
    EXPECT_EQ("<Top Kept=\"1\" />\n", print(node));

    // With the text filled in, the same writer and node succeed, so the failed attempts left
    // nothing behind. The attribute Kept survives, and the entries are added below it.
    list[2].text = "c";
    EXPECT_TRUE(writer.createDomainXmlNode(list, node));
    EXPECT_EQ(
        "<Top Kept=\"1\">\n"
        "\t<Pair Number=\"1\" Twice=\"2\" Text=\"a\" />\n"
        "\t<Pair Number=\"2\" Twice=\"4\" Text=\"b\" />\n"
        "\t<Pair Number=\"3\" Twice=\"6\" Text=\"c\" />\n"
        "\t<Pair Number=\"4\" Twice=\"8\" Text=\"d\" />\n"
        "</Top>\n",
        print(node));
}

struct Holder {
    std::vector<Pair> pairs;
    Pair single;
};

struct HolderXml {
    bool createDomainXmlNode(const Holder& h, NodePtr& node)
    {
        PairXml pair;
        // The && chain stops at the first step that fails, and that result decides whether
        // buildNode changes the node. Without a fifth argument appendList names the container
        // after the entry, so Pair gives PairList; the fifth argument replaces that name, here
        // with PairLIST.
        return buildNode(node, [&](DomainXmlNode& n) {
            return setValue(n, "Count", static_cast<int>(h.pairs.size())) && appendChild(n, "Single", pair, h.single) &&
                   appendList(n, h.pairs, "Pair", pair) && appendList(n, h.pairs, "Pair", pair, "PairLIST");
        });
    }
};

TEST(DomainXmlHelper, ChildRecordsAndContainersAreAppendedInOrderEvenWhenEmpty)
{
    EXPECT_EQ(
        "<Top Count=\"0\">\n"
        "\t<Single Number=\"5\" Twice=\"10\" Text=\"s\" />\n"
        "\t<PairList />\n"
        "\t<PairLIST />\n"
        "</Top>\n",
        elementtext::written<HolderXml>(Holder{{}, {5, "s"}}));
    EXPECT_EQ(
        "<Top Count=\"1\">\n"
        "\t<Single Number=\"5\" Twice=\"10\" Text=\"s\" />\n"
        "\t<PairList>\n"
        "\t\t<Pair Number=\"1\" Twice=\"2\" Text=\"a\" />\n"
        "\t</PairList>\n"
        "\t<PairLIST>\n"
        "\t\t<Pair Number=\"1\" Twice=\"2\" Text=\"a\" />\n"
        "\t</PairLIST>\n"
        "</Top>\n",
        elementtext::written<HolderXml>(Holder{{{1, "a"}}, {5, "s"}}));

    // A failing entry deep down: nothing of the holder is written.
    NodePtr node = newNode("Top");
    HolderXml writer;
    // Count and Single succeed first, then the second entry of PairList fails two levels below
    // Top.
    EXPECT_FALSE(writer.createDomainXmlNode(Holder{{{1, "a"}, {2, nullptr}}, {5, "s"}}, node));
    EXPECT_EQ("<Top />\n", print(node));
}

TEST(DomainXmlHelper, AnEmptyListLeavesTheTopLevelElementWithoutChildren)
{
    // At the top level the entries go straight into the given element, so an empty list leaves no
    // container, unlike the nested PairList above.
    EXPECT_EQ("<Top />\n", elementtext::written<AlarmInDeviceXml>(std::vector<AlarmInDevice>()));
    NodePtr empty;
    AlarmInDeviceXml writer;
    // Having nothing to write does not excuse a missing node: the call still fails.
    EXPECT_FALSE(writer.createDomainXmlNode(std::vector<AlarmInDevice>(), empty));
}

// A reader of the old files in this format, on a real record.
struct DeviceTypeReader {
    bool parseDomainXmlNode(const NodePtr& node, DeviceType& type)
    {
        if (node.isNull()) {
            return false;
        }
        // The outcome is not checked here: a missing attribute prints a line starting with the
        // given class name, the field keeps its default, and the record is still accepted.
        parseAttributes(*node, "DeviceTypeXml", type, field("DeviceTypeId", &DeviceType::setDeviceTypeId),
                        field("DeviceTypeName", &DeviceType::setDeviceTypeName));
        // Id 99 is the one value refused, which gives parseList a failing child on demand.
        return type.getDeviceTypeId() != 99;
    }
};

NodePtr parsed(const std::string& text)
{
    NodePtr root;
    // The ASSERT macros need a function returning void, so a text that does not parse is recorded
    // as a failure and execution goes on.
    EXPECT_TRUE(DomainXmlNode::parseXmlString(text, root)) << text;
    return root;
}

TEST(DomainXmlHelper, ParseRowsReadEveryAttributeAndReportTheMissingOnes)
{
    NodePtr list = parsed(
        "<L><DeviceType DeviceTypeId=\"3\" DeviceTypeName=\"ipc\" />"
        "<Other DeviceTypeName=\"nvr\" /><DeviceType DeviceTypeId=\"12ab\" /></L>");
    // One record is there beforehand. Parsing appends, so the three children land at indexes 1 to
    // 3 and the size becomes 4.
    std::vector<DeviceType> out(1);
    DeviceTypeReader reader;
    // The messages go to standard output, so capturing has to start before the parse call.
    testing::internal::CaptureStdout();
    EXPECT_TRUE(parseList(reader, list, out));
    EXPECT_EQ(
        "DeviceTypeXml::parseDomainXmlNode get DeviceTypeId failed \n"
        "DeviceTypeXml::parseDomainXmlNode get DeviceTypeName failed \n",
        testing::internal::GetCapturedStdout());
    ASSERT_EQ(4u, out.size());
    EXPECT_EQ(3, out[1].getDeviceTypeId());
    EXPECT_STREQ("ipc", out[1].getDeviceTypeName());
    // This child is named Other and is read all the same: parseList goes by position, not by
    // element name.
    EXPECT_EQ(0, out[2].getDeviceTypeId());
    EXPECT_STREQ("nvr", out[2].getDeviceTypeName());
    // "12ab" is read as 12: the leading digits count and the rest is dropped. The attribute
    // exists, so no message is expected for it.
    EXPECT_EQ(12, out[3].getDeviceTypeId());
    EXPECT_STREQ("", out[3].getDeviceTypeName());
}

TEST(DomainXmlHelper, ParseListStopsAtTheFirstRefusedChildAndNeedsChildren)
{
    DeviceTypeReader reader;
    std::vector<DeviceType> out;
    // An element without children is a failure when parsing, although writing an empty list
    // succeeds.
    EXPECT_FALSE(parseList(reader, parsed("<L />"), out));
    EXPECT_FALSE(parseList(reader, NodePtr(), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(parseList(reader,
                           parsed("<L><D DeviceTypeId=\"1\" DeviceTypeName=\"a\" />"
                                  "<D DeviceTypeId=\"99\" DeviceTypeName=\"b\" />"
                                  "<D DeviceTypeId=\"2\" DeviceTypeName=\"c\" /></L>"),
                           out));
    // Record 1 stays, the refused 99 is not appended, and the child with id 2 is not reached.
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(1, out[0].getDeviceTypeId());
}

}  // namespace
