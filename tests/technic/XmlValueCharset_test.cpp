#include "technic/XmlValueCharset.h"

#include "technic/CharsetConvert.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "前门摄像机", "中文" and "大门" in GB2312 and UTF-8. "大门" in GB2312 ends
// with a byte that TinyXML reads as the lead of a four-byte character.
const std::string kGateGb = "\xC7\xB0\xC3\xC5\xC9\xE3\xCF\xF1\xBB\xFA";
const std::string kGateUtf8 = "\xE5\x89\x8D\xE9\x97\xA8\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA";
const std::string kZhGb = "\xD6\xD0\xCE\xC4";
const std::string kZhUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
const std::string kDoorGb = "\xB4\xF3\xC3\xC5";
const std::string kDoorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";

std::string element(const std::string& a, const std::string& b, const std::string& text)
{
    return "<E a=\"" + a + "\" b='" + b + "'>" + text + "</E>\n";
}

TEST(XmlValueCharset, EachValueIsTakenAsWhatItIs)
{
    const std::string raw = "\xFF\x01\x02";
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        bool clean;
    } cases[] = {
        {"ascii", element("1", "x y", "t"), element("1", "x y", "t"), true},
        {"utf-8 only", element(kGateUtf8, kZhUtf8, kDoorUtf8), element(kGateUtf8, kZhUtf8, kDoorUtf8), true},
        {"gb2312 only", element(kGateGb, kZhGb, kDoorGb), element(kGateUtf8, kZhUtf8, kDoorUtf8), true},
        {"one gb2312 value among utf-8 values", element(kGateUtf8, kDoorGb, kZhUtf8),
         element(kGateUtf8, kDoorUtf8, kZhUtf8), true},
        {"one utf-8 value among gb2312 values", element(kGateGb, kZhUtf8, kDoorGb),
         element(kGateUtf8, kZhUtf8, kDoorUtf8), true},
        {"gb2312 value with ascii inside", element(kGateGb + " 01-" + kZhGb, kZhUtf8, ""),
         element(kGateUtf8 + " 01-" + kZhUtf8, kZhUtf8, ""), true},
        // A raw command: its bytes stay, the text beside it is converted,
        // and the other values are untouched.
        {"raw bytes kept", element(kZhGb + raw + kDoorGb, kGateUtf8, kZhGb),
         element(kZhUtf8 + raw + kDoorUtf8, kGateUtf8, kZhUtf8), false},
        // A lone lead byte would swallow the closing quote when read as UTF-8.
        {"lone lead byte", element(kZhGb + "\xD6", kGateUtf8, ""), element(kZhUtf8 + "?", kGateUtf8, ""), false},
        {"utf-8 run beside raw bytes", element(kGateUtf8 + " \xFF", "", ""), element(kGateUtf8 + " \xFF", "", ""),
         false},
    };
    for (const Case& c : cases) {
        std::string out = "old";
        EXPECT_EQ(c.clean, xmlValuesToUtf8(c.text, out)) << c.name;
        EXPECT_EQ(c.expected, out) << c.name;
        if (c.clean) {
            EXPECT_NE(0, checkUtf8(out.c_str())) << c.name;
        }
        // In place gives the same.
        std::string same = c.text;
        xmlValuesToUtf8(same, same);
        EXPECT_EQ(c.expected, same) << c.name;
    }
}

// A file is first taken as a whole: UTF-8, else GB2312, else value by value.
// "1楼" in GB2312 (31 C2 A5) is also the UTF-8 of "1¥": only the file around
// it tells which it is.
TEST(XmlValueCharset, AFileIsReadAsAWholeBeforeValueByValue)
{
    const std::string floor1Gb = "1\xC2\xA5";
    const std::string floor1Utf8 = "1\xE6\xA5\xBC";
    const std::string floor2Gb = "2\xC2\xA5";
    const std::string floor2Utf8 = "2\xE6\xA5\xBC";
    const std::string bom = "\xEF\xBB\xBF";
    const std::string raw = "\xFF\x01";
    struct Case {
        const char* name;
        std::string text;
        std::string expected;
        bool clean;
    } cases[] = {
        {"ascii", element("1", "x", "t"), element("1", "x", "t"), true},
        // UTF-8 as a whole stays, also where its bytes would be GB2312.
        {"utf-8 as a whole", element(kGateUtf8, floor1Gb, ""), element(kGateUtf8, floor1Gb, ""), true},
        {"gb2312 as a whole, short values too", element(floor1Gb, kDoorGb, floor2Gb),
         element(floor1Utf8, kDoorUtf8, floor2Utf8), true},
        {"gb2312 after a byte-order mark", bom + element(floor1Gb, kDoorGb, ""),
         bom + element(floor1Utf8, kDoorUtf8, ""), true},
        // Neither: value by value, a value that is UTF-8 on its own stays.
        {"utf-8 and gb2312 values", element(kGateUtf8, kDoorGb, floor1Gb), element(kGateUtf8, kDoorUtf8, floor1Gb),
         true},
        {"gb2312 values beside raw bytes", element(kDoorGb + raw, floor1Gb, kZhGb),
         element(kDoorUtf8 + raw, floor1Gb, kZhUtf8), false},
        {"gb2312 value with a lone lead byte", element(kZhGb + "\xD6", kDoorGb, ""),
         element(kZhUtf8 + "?", kDoorUtf8, ""), false},
        // The text ends at its first zero byte, as value by value.
        {"zero byte", element(kDoorGb, "", "") + std::string(1, '\0') + "\xFF", element(kDoorUtf8, "", ""), true},
    };
    for (const Case& c : cases) {
        std::string out = "old";
        EXPECT_EQ(c.clean, xmlFileToUtf8(c.text, out)) << c.name;
        EXPECT_EQ(c.expected, out) << c.name;
        std::string same = c.text;
        xmlFileToUtf8(same, same);
        EXPECT_EQ(c.expected, same) << c.name;
    }
}

TEST(XmlValueCharset, ProbeMasksEveryNonAsciiByteButTheByteOrderMark)
{
    EXPECT_EQ("<a b=\"xxxx\">x</a>", xmlMarkupProbe("<a b=\"" + kDoorGb + "\">\xFF</a>"));
    EXPECT_EQ("\xEF\xBB\xBF<a b=\"xx\"/>", xmlMarkupProbe("\xEF\xBB\xBF<a b=\"\xEF\xBB\"/>"));
    EXPECT_EQ("", xmlMarkupProbe(""));
}

}  // namespace
