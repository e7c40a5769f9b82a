/*
 * Tests the conversion between GB2312, UTF-8 and UTF-16 from the bottom up: telling the encodings
 * apart by byte pattern, converting by charset id, the two helpers that convert only when the text
 * calls for it, and the converter object that works on raw buffers. The Chinese samples are byte
 * escapes, so the results don't depend on the encoding of this source. Outputs often start as
 * "stale" to show that old content is replaced.
 */
#include "technic/CharsetConvert.h"
#include "technic/CharsetConverter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// "中文" and "测试" in both encodings.
const std::string kZhongwenGb = "\xD6\xD0\xCE\xC4";
const std::string kZhongwenUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
const std::string kCeshiGb = "\xB2\xE2\xCA\xD4";
const std::string kCeshiUtf8 = "\xE6\xB5\x8B\xE8\xAF\x95";
const std::string kBom = "\xEF\xBB\xBF";

struct Utf8Case {
    const char* name;
    std::string text;
    int expected;
};

// The result is 2 for text with no byte above 7F, also when empty or null, 1 when there are
// multi-byte sequences and all have the right form, and 0 as soon as one does not. Only the
// pattern of lead and continuation bytes counts, not the code point: the overlong C0 80 gives 1.
TEST(CharsetConvert, CheckUtf8ClassifiesTexts)
{
    const Utf8Case cases[] = {
        {"empty", "", 2},
        {"ascii", "Camera 01=ok", 2},
        {"utf8 chinese", kZhongwenUtf8, 1},
        {"ascii then utf8", "id:" + kZhongwenUtf8, 1},
        {"gb2312 chinese", kZhongwenGb, 0},
        {"lone lead byte at the end", "ab\xC3", 0},
        {"overlong pattern is enough", "\xC0\x80", 1},
        {"truncated three-byte sequence", "\xE4\xB8", 0},
        {"continuation byte as lead", "a\x80", 0},
        {"fe is never a lead", "\xFE", 0},
        {"six-byte pattern", "\xFC\x80\x80\x80\x80\x80", 1},
        {"byte-order mark alone", kBom, 1},
        {"byte-order mark then ascii", kBom + "<a/>", 1},
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(checkUtf8(c.text.c_str()), c.expected) << c.name;
    }
    // The table passes plain char pointers; the cast makes this null one to unsigned bytes, a type
    // the function takes as well.
    EXPECT_EQ(checkUtf8(static_cast<const unsigned char*>(nullptr)), 2);
}

TEST(CharsetConvert, CharsetNamesByIdWithGbkForEveryOtherId)
{
    // Id 2 lies between known ids and -1 below them, so the fallback is not just a test for ids
    // that are too large.
    const std::pair<int, const char*> cases[] = {
        {0, "gb2312"}, {1, "utf-8"}, {3, "utf-16"}, {2, "gbk"}, {4, "gbk"}, {7, "gbk"}, {-1, "gbk"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getCharsetName(c.first), c.second) << c.first;
    }
}

TEST(CharsetConvert, ConvertCharsetRoundTripsGb2312AndUtf8)
{
    // Five ASCII bytes and four characters: 13 bytes in GB2312, 17 in UTF-8.
    const std::string gb = "name=" + kZhongwenGb + kCeshiGb;
    std::string utf8;
    EXPECT_TRUE(convertCharset(gb, utf8, CHARSET_GB2312, CHARSET_UTF8));
    EXPECT_EQ(utf8, "name=" + kZhongwenUtf8 + kCeshiUtf8);
    std::string back;
    EXPECT_TRUE(convertCharset(utf8, back, CHARSET_UTF8, CHARSET_GB2312));
    EXPECT_EQ(back, gb);
    // GBK (any other id) reads GB2312 text too.
    std::string viaGbk;
    EXPECT_TRUE(convertCharset(gb, viaGbk, 4, CHARSET_UTF8));
    EXPECT_EQ(viaGbk, utf8);

    // Empty input is a success and must still clear the output.
    std::string empty = "stale";
    EXPECT_TRUE(convertCharset("", empty, CHARSET_GB2312, CHARSET_UTF8));
    EXPECT_EQ(empty, "");

    // Converting in place.
    std::string inPlace = gb;
    // Input and output are the same string here, and the result is longer than the source, so the
    // output must not overwrite input that is still to be read.
    EXPECT_TRUE(convertCharset(inPlace, inPlace, CHARSET_GB2312, CHARSET_UTF8));
    EXPECT_EQ(inPlace, utf8);
}

// Conversion stops at the first character it can't convert and doesn't skip it: the good text
// behind it is lost as well, such as the "x" after the euro sign, which GB2312 lacks. The caller
// gets false together with the converted beginning.
TEST(CharsetConvert, PartialConversionKeepsTheBeginningAndIsReported)
{
    struct Case {
        const char* name;
        std::string in;
        int from;
        int to;
        std::string expected;
    };
    // In the last case the literal is split after FF, since "cd" would otherwise be read as more
    // hex digits of the escape.
    const Case cases[] = {
        {"third character not gb2312", kZhongwenGb + "\xFF\xFF" + kCeshiGb, CHARSET_GB2312, CHARSET_UTF8,
         kZhongwenUtf8},
        {"incomplete gb2312 character at the end", kZhongwenGb + "\xD6", CHARSET_GB2312, CHARSET_UTF8,
         kZhongwenUtf8},
        {"character gb2312 cannot hold", kZhongwenUtf8 + "\xE2\x82\xAC" + "x", CHARSET_UTF8, CHARSET_GB2312,
         kZhongwenGb},
        {"invalid utf-8", "ab\xFF" "cd", CHARSET_UTF8, CHARSET_GB2312, "ab"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_FALSE(convertCharset(c.in, out, c.from, c.to)) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(CharsetConvert, Utf16OutputKeepsItsZeroBytes)
{
    std::string utf16;
    EXPECT_TRUE(convertCharset("ab", utf16, CHARSET_UTF8, CHARSET_UTF16));
    // Byte-order mark plus two 16-bit units, zero bytes included.
    ASSERT_EQ(utf16.size(), 6u);
    // The way back gives "ab" only if the whole length was used, as each ASCII letter has a zero
    // byte in UTF-16, and only if the byte-order mark is taken off.
    std::string back;
    EXPECT_TRUE(convertCharset(utf16, back, CHARSET_UTF16, CHARSET_UTF8));
    EXPECT_EQ(back, "ab");
}

// The result is true also when the text is passed through unchanged, so it does not tell whether
// anything was converted.
TEST(CharsetConvert, Gb2312ToUtf8ConvertsOnlyWhatIsNotUtf8)
{
    struct Case {
        const char* name;
        std::string in;
        std::string expected;
    };
    const Case cases[] = {
        {"gb2312", "a" + kZhongwenGb, "a" + kZhongwenUtf8},
        {"already utf-8", "a" + kZhongwenUtf8, "a" + kZhongwenUtf8},
        {"ascii", "plain text", "plain text"},
        {"empty", "", ""},
        // Every character looks like a two-byte UTF-8 sequence: taken as UTF-8.
        {"gb2312 of utf-8 form", "\xC1\xA2\xC2\xA1", "\xC1\xA2\xC2\xA1"},
        // A byte-order mark says UTF-8, whatever follows.
        {"bom with utf-8", kBom + kZhongwenUtf8, kBom + kZhongwenUtf8},
        {"bom with stray bytes", kBom + "a\xD6", kBom + "a\xD6"},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        EXPECT_TRUE(gb2312ToUtf8(c.in, out)) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
    // In place again, growing from 4 bytes to 6.
    std::string same = kCeshiGb;
    EXPECT_TRUE(gb2312ToUtf8(same, same));
    EXPECT_EQ(same, kCeshiUtf8);
}

// Text that is not UTF-8 is copied and counts as whole. Unlike gb2312ToUtf8, which keeps a
// byte-order mark, this direction drops it. False means a character had no GB2312 form; as the
// euro sign stands first in its case, nothing is left before it and the output is empty.
TEST(CharsetConvert, Utf8ToGb2312ConvertsOnlyUtf8WithMultiByteCharacters)
{
    struct Case {
        const char* name;
        std::string in;
        std::string expected;
        bool whole;
    };
    const Case cases[] = {
        {"utf-8 chinese", kCeshiUtf8 + "1", kCeshiGb + "1", true},
        {"gb2312 stays", kCeshiGb, kCeshiGb, true},
        {"ascii stays", "abc", "abc", true},
        // C3 A9 is both GB2312 and the UTF-8 form of U+00E9: converted as UTF-8.
        {"ambiguous bytes", "\xC3\xA9", "\xA8\xA6", true},
        {"bom is dropped", kBom + kZhongwenUtf8, kZhongwenGb, true},
        {"utf-8 not in gb2312", "\xE2\x82\xAC", "", false},
    };
    for (const Case& c : cases) {
        std::string out = "stale";
        EXPECT_EQ(utf8ToGb2312(c.in, out), c.whole) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(CharsetConvert, ConverterThatCannotOpenSaysSoAndConvertsNothing)
{
    // The constructor itself prints the message, so the capture has to start before the object is
    // made.
    testing::internal::CaptureStdout();
    CharsetConverter converter("no-such-charset", "utf-8");
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "cd -1\n");
    EXPECT_FALSE(converter.isOpen());
    char in[] = "abc";
    char out[8] = "xxxxxxx";
    std::size_t left = sizeof(out);
    // A failed convert leaves the count of free bytes at 8 but still writes a terminator at the
    // start, so the buffer reads as an empty string and not as its old x's.
    EXPECT_EQ(converter.convert(in, 3, out, &left), static_cast<std::size_t>(-1));
    EXPECT_EQ(left, sizeof(out));
    EXPECT_EQ(out[0], '\0');
}

TEST(CharsetConvert, ConverterTerminatesWhatItWrote)
{
    CharsetConverter converter("gb2312", "utf-8");
    ASSERT_TRUE(converter.isOpen());
    std::string gb = kZhongwenGb;
    char out[32];
    // Filled with x's, the buffer shows a missing terminator: the string read from it would run on
    // past the text.
    std::memset(out, 'x', sizeof(out));
    std::size_t left = sizeof(out);
    EXPECT_NE(converter.convert(&gb[0], gb.size(), out, &left), static_cast<std::size_t>(-1));
    // The count drops by the 6 text bytes alone, from 32 to 26; the terminator is not included.
    EXPECT_EQ(sizeof(out) - left, kZhongwenUtf8.size());
    EXPECT_EQ(std::string(out), kZhongwenUtf8);
}

}  // namespace
