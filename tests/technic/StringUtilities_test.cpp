#include "technic/StringParser.h"
#include "technic/TypeConverter.h"
#include "technic/string_util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> piecesOf(const StringParser& parser)
{
    std::vector<std::string> pieces;
    for (int i = 0; i < parser.getCount(); ++i) {
        pieces.push_back(parser.getItem(static_cast<unsigned int>(i)));
    }
    return pieces;
}

}  // namespace

TEST(TypeConverter, TextToIntFollowsStrtolAndSaturatesAt32Bits)
{
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12abc", 12},      {"abc", 0},          {" -3", -3},          {"+41", 41},
        {"", 0},            {"0x1F", 0},         {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"99999999999999", INT_MAX}, {"-2147483649", INT_MIN}, {"007", 7},
    };
    for (const auto& c : cases) {
        int value = -999;
        EXPECT_TRUE(TypeConverter::toInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(TypeConverter, TextToUIntTruncatesAndSaturates)
{
    const struct {
        const char* text;
        unsigned int expected;
    } cases[] = {
        {"12.9", 12u},         {"1e3", 1000u},         {"-5", 0u},           {"-0.5", 0u},
        {"nan", 0u},           {"4294967295", UINT_MAX}, {"4294967296", UINT_MAX}, {"inf", UINT_MAX},
        {"abc", 0u},           {" 42x", 42u},
    };
    for (const auto& c : cases) {
        unsigned int value = 12345u;
        EXPECT_TRUE(TypeConverter::toUInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(TypeConverter, TextToDoubleAndBool)
{
    const struct {
        const char* text;
        double expected;
    } doubles[] = {{"2.5", 2.5}, {"0x10", 16.0}, {"-1e-2", -0.01}, {"x", 0.0}, {"", 0.0}};
    for (const auto& c : doubles) {
        double value = 99.0;
        EXPECT_TRUE(TypeConverter::toDouble(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
    }
    double infinite = 0.0;
    TypeConverter::toDouble("-infinity", infinite);
    EXPECT_TRUE(std::isinf(infinite) && infinite < 0);

    const struct {
        const char* text;
        bool recognised;
        bool expected;  // value afterwards, starting from the opposite of a recognised value
    } bools[] = {
        {"true", true, true}, {"TRUE", true, true}, {"False", true, false}, {"fAlSe", true, false},
        {"1", false, false},  {"0", false, true},   {"yes", false, false},  {"", false, true},
        {"true ", false, false},
    };
    for (const auto& c : bools) {
        const bool start = !c.expected;
        bool value = start;
        EXPECT_EQ(TypeConverter::toBool(c.text, value), c.recognised) << c.text;
        EXPECT_EQ(value, c.recognised ? c.expected : start) << "output changed for " << c.text;
    }
}

TEST(TypeConverter, ValuesToText)
{
    std::string text = "previous content";
    TypeConverter::toString(-7, text);
    EXPECT_EQ(text, "-7");
    TypeConverter::toString(INT_MIN, text);
    EXPECT_EQ(text, "-2147483648");

    const struct {
        double value;
        const char* expected;
    } doubles[] = {{0.1, "0.100000"}, {2.5, "2.500000"}, {25.0, "25.000000"}, {-0.0000004, "-0.000000"}};
    for (const auto& c : doubles) {
        EXPECT_TRUE(TypeConverter::toString(c.value, text));
        EXPECT_EQ(text, c.expected);
    }

    // Far beyond any configuration value: the whole "%f" text, nothing cut or overrun.
    TypeConverter::toString(1e300, text);
    EXPECT_EQ(text.size(), 301u + 7u);
    EXPECT_EQ(text.substr(0, 2), "10");
    EXPECT_EQ(text.substr(text.size() - 7), ".000000");
    TypeConverter::toString(-1.7976931348623157e308, text);
    EXPECT_EQ(text.size(), 1u + 309u + 7u);

    const bool no = false;
    TypeConverter::toString(no, text);
    EXPECT_EQ(text, "false");
    const bool yes = true;
    TypeConverter::toString(yes, text);
    EXPECT_EQ(text, "true");
}

TEST(StringParser, SplitsAtWholeDelimiterAndDropsEmptyPieces)
{
    const struct {
        const char* text;
        const char* delimiter;
        std::vector<std::string> expected;
    } cases[] = {
        {"/mnt/mtd/log", "/", {"mnt", "mtd", "log"}},
        {"a;;b;", ";", {"a", "b"}},
        {";", ";", {}},
        {"", ";", {}},
        {"abc", ";", {"abc"}},
        {"a--b", "--", {"a", "b"}},
        {"a-b--c", "--", {"a-b", "c"}},
        {"x@@@y", "@@", {"x", "@y"}},
        {"mail1@x.com;mail2@y.com", ";", {"mail1@x.com", "mail2@y.com"}},
    };
    for (const auto& c : cases) {
        StringParser parser;
        EXPECT_TRUE(parser.parse(c.text, c.delimiter)) << c.text;
        EXPECT_EQ(piecesOf(parser), c.expected) << c.text << " at " << c.delimiter;
    }
}

TEST(StringParser, FailedParseLeavesNoPiecesAndItemsOutOfRangeAreEmpty)
{
    StringParser parser;
    ASSERT_TRUE(parser.parse("a;b", ";"));
    EXPECT_EQ(parser.getItem(2), "");
    EXPECT_EQ(parser.getItem(100), "");

    const struct {
        const char* text;
        const char* delimiter;
    } refused[] = {{nullptr, ";"}, {"a;b", nullptr}, {"a;b", ""}};
    for (const auto& c : refused) {
        ASSERT_TRUE(parser.parse("a;b", ";"));
        ASSERT_EQ(parser.getCount(), 2);
        EXPECT_FALSE(parser.parse(c.text, c.delimiter));
        EXPECT_EQ(parser.getCount(), 0);
        EXPECT_EQ(parser.getItem(0), "");
    }
}

TEST(StringUtil, Utf8ToWide)
{
    const struct {
        std::string input;
        bool ok;
        std::wstring expected;
    } cases[] = {
        {"", true, L""},
        {"abc", true, L"abc"},
        {"\xC3\xA9", true, std::wstring(1, wchar_t(0xE9))},
        {"/hd1/\xE4\xB8\xAD.xml", true, L"/hd1/" + std::wstring(1, wchar_t(0x4E2D)) + L".xml"},
        {"\xF0\x9F\x98\x80", true, std::wstring(1, wchar_t(0x1F600))},
        {std::string("ab\0cd", 5), true, L"ab"},
        {"a\xFF", false, L""},
        {"\xC3", false, L""},  // incomplete sequence
    };
    for (const auto& c : cases) {
        std::wstring output = L"stale";
        const int result = string_util::utf8ToWide(c.input, output);
        EXPECT_EQ(result >= 0, c.ok) << c.input;
        EXPECT_EQ(output, c.expected) << c.input;
    }
}
