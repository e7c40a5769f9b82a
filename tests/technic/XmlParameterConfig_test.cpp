/*
 * Writes small parameter files into a temporary directory, loads them and checks either the values
 * handed back or the message and state a failed load leaves. Data takes one path: LoadXMLFile
 * reads and converts a file, getConfigNode picks a section element, and getParameter reads a value
 * from that element as text or as an integer. The last argument of LoadXMLFile is the charset the
 * caller wants its text in: 1 gives UTF-8, 0 gives GB2312. One config object holds one document at
 * a time, so lookups need a successful load before them and find nothing after close().
 */
#include "technic/XmlParameterConfig.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <string>
#include <tinyxml.h>

#include "tests/support/TempDir.h"

namespace {

// The same text in both encodings, two bytes a character here and three in kZhUtf8, so a test can
// tell from the bytes alone whether a conversion took place.
const std::string kZhGb = "\xD6\xD0\xCE\xC4";
const std::string kZhUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
const std::string kBom = "\xEF\xBB\xBF";

// Decoys stand in front of each real target: another tag with the wanted name, a section without a
// name, a parameter without a name and a wrong parameter tag. Duplicates stand behind it, so a
// lookup that skips too little or runs too far returns a visibly wrong value.
const char kServerFile[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<ParameterConfig>\r\n"
    "  <Other name=\"SystemConfig\"><parameter name=\"Version\" value=\"wrong\"/></Other>\r\n"
    "  <Config><parameter name=\"Version\" value=\"nameless\"/></Config>\r\n"
    "  <Config name=\"SystemConfig\">\r\n"
    "    <parameter value=\"no name\"/>\r\n"
    "    <param name=\"Version\" value=\"other tag\"/>\r\n"
    "    <parameter name=\"Version\" value=\"3.1\"/>\r\n"
    "    <parameter name=\"Version\" value=\"second\"/>\r\n"
    "    <parameter name=\"ControlPort\" value=\"30001\"/>\r\n"
    "    <parameter name=\"RTSPPort\"/>\r\n"
    "    <parameter name=\"Bad\" value=\"x1\"/>\r\n"
    "  </Config>\r\n"
    "  <Config name=\"SystemConfig\"><parameter name=\"Extra\" value=\"later section\"/></Config>\r\n"
    "  <Config name=\"DDNSConfig\"><parameter name=\"Server\" value=\"ddns.example\"/></Config>\r\n"
    "</ParameterConfig>\r\n";

TEST(XmlParameterConfig, SectionsAndParametersFirstMatchWins)
{
    TempDir dir;
    dir.writeFile("/server.xml", kServerFile);
    XmlParameterConfig config;
    ASSERT_TRUE(config.LoadXMLFile(dir.under("/server.xml"), 1));

    TiXmlElement* system = config.getConfigNode("SystemConfig");
    ASSERT_NE(nullptr, system);
    // An empty name finds nothing, although the file does hold a Config element that has no name
    // attribute.
    EXPECT_EQ(nullptr, config.getConfigNode(""));
    EXPECT_EQ(nullptr, config.getConfigNode("Missing"));
    EXPECT_NE(nullptr, config.getConfigNode("DDNSConfig"));

    // A parameter without a value attribute counts as found and gives empty text, while one not
    // found leaves the caller's string alone. "Extra" exists only in the second SystemConfig
    // section: sections of the same name are not merged, so it is not found in the first.
    struct TextCase {
        const char* name;
        bool found;
        const char* expected;
    } texts[] = {
        {"Version", true, "3.1"},   {"ControlPort", true, "30001"}, {"RTSPPort", true, ""},
        {"Extra", false, "kept"},   {"", false, "kept"},            {"Missing", false, "kept"},
    };
    for (const TextCase& c : texts) {
        std::string value = "kept";
        EXPECT_EQ(c.found, config.getParameter(system, c.name, value)) << c.name;
        EXPECT_EQ(c.expected, value) << c.name;
    }

    // The return value tells only whether the parameter exists, not whether its text is a number:
    // "x1" and a missing value both give true and 0, and "3.1" gives 3. A caller's default, here
    // -1, survives only when the parameter is missing.
    struct IntCase {
        const char* name;
        bool found;
        int expected;
    } ints[] = {{"ControlPort", true, 30001}, {"RTSPPort", true, 0}, {"Bad", true, 0}, {"Version", true, 3},
                {"Missing", false, -1}};
    for (const IntCase& c : ints) {
        int value = -1;
        EXPECT_EQ(c.found, config.getParameter(system, c.name, value)) << c.name;
        EXPECT_EQ(c.expected, value) << c.name;
    }

    std::string value = "kept";
    // A null section is a plain "not found", so the result of getConfigNode can be passed on
    // without a check.
    EXPECT_FALSE(config.getParameter(nullptr, "Version", value));
    EXPECT_EQ(nullptr, config.getParameterElement(nullptr, "Version"));
    EXPECT_EQ(nullptr, config.getParameterElement(system, "Missing"));

    config.close();
    EXPECT_EQ(nullptr, config.getConfigNode("SystemConfig"));
}

TEST(XmlParameterConfig, TextIsConvertedToTheCallersCharset)
{
    struct Case {
        const char* name;
        // Only what comes before the root element; the loop appends the same body to each.
        std::string file;
        int charset;
        std::string expected;
    } cases[] = {
        {"gb2312 file for a utf-8 caller", "<?xml version=\"1.0\" encoding=\"gb2312\"?>", 1, kZhUtf8},
        {"gb2312 file for a gb2312 caller", "<?xml version=\"1.0\" encoding=\"gb2312\"?>", 0, kZhGb},
        {"undeclared file is gb2312", "", 1, kZhUtf8},
        {"utf-8 file for a gb2312 caller", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0, kZhGb},
        {"utf-8 file for a utf-8 caller", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 1, kZhUtf8},
        {"byte-order mark for a gb2312 caller", kBom, 0, kZhGb},
        {"byte-order mark for a utf-8 caller", kBom, 1, kZhUtf8},
    };
    for (const Case& c : cases) {
        // The value is written in the encoding that the start of the file announces, and with
        // neither a declaration nor a mark in GB2312. The search is case-sensitive: a new case
        // declaring "utf-8" in lower case would get GB2312 bytes.
        const bool fileIsUtf8 = c.file.find("UTF-8") != std::string::npos || c.file == kBom;
        TempDir dir;
        dir.writeFile("/p.xml", c.file + "<ParameterConfig><Config name=\"S\"><parameter name=\"label\" value=\"" +
                                    (fileIsUtf8 ? kZhUtf8 : kZhGb) + "\"/></Config></ParameterConfig>");
        XmlParameterConfig config;
        ASSERT_TRUE(config.LoadXMLFile(dir.under("/p.xml"), c.charset)) << c.name;
        std::string value;
        EXPECT_TRUE(config.getParameter(config.getConfigNode("S"), "label", value)) << c.name;
        EXPECT_EQ(c.expected, value) << c.name;
    }
}

// Paths are device paths, opened under FIRMWARE_ROOT; the messages show the
// device path and the errno of the load itself (a parse error sets none).
TEST(XmlParameterConfig, LoadFailuresAndTheirMessages)
{
    TempDir dir;
    dir.setAsFirmwareRoot();
    dir.writeFile("/empty.xml", "");
    dir.writeFile("/bad.xml", "<ParameterConfig><Config></ParameterConfig>");
    dir.writeFile("/comment.xml", "<?xml version=\"1.0\"?><!-- nothing else -->");
    dir.writeFile("/configure.xml", "<Configure name=\"x\"/>");
    // FF FF is no GB2312 character, so the conversion fails with EILSEQ. The whole load fails with
    // it, section T included, rather than giving a document with a damaged value.
    dir.writeFile("/partial.xml", "<?xml version=\"1.0\" encoding=\"gb2312\"?><ParameterConfig>"
                                  "<Config name=\"S\"><parameter name=\"a\" value=\"\xFF\xFF\"/></Config>"
                                  "<Config name=\"T\"/></ParameterConfig>");
    dir.writeFile("/good.xml", kServerFile);
    // The lone lead byte would swallow the closing quote: TinyXML would read
    // a parameter "a" with a shifted value and an attribute "c".
    dir.writeFile("/utf8.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?><ParameterConfig><Config name=\"S\">"
                               "<parameter name=\"a\" value=\"\xE4\x80\" b=\" c=\"d\"/></Config></ParameterConfig>");

    struct Case {
        const char* name;
        const char* file;
        std::string message;  // empty: silent
    } cases[] = {
        {"missing", "/missing.xml", ""},
        {"empty", "/empty.xml", ""},
        {"unparsable", "/bad.xml", "LoadXMLFile(/bad.xml)error,errno=0\n"},
        {"no element", "/comment.xml", "LoadXMLFile(/comment.xml)error,RootElement is NULL\n"},
        {"other root", "/configure.xml", "LoadXMLFile(/configure.xml)error,Node(ParameterConfig) is not exist\n"},
        {"converts only in part", "/partial.xml", "LoadXMLFile(/partial.xml)error,errno=" + std::to_string(EILSEQ) + "\n"},
        {"broken UTF-8", "/utf8.xml", "LoadXMLFile(/utf8.xml)error,errno=0\n"},
    };
    for (const Case& c : cases) {
        XmlParameterConfig config;
        // A good document is loaded first so that the checks below can tell whether the failed
        // load kept it or dropped it.
        ASSERT_TRUE(config.LoadXMLFile("/good.xml", 1));
        // The expected "errno=0" of the parse errors holds only if the load clears this stale
        // value; without this line a leftover errno in the message could go unnoticed.
        errno = EBADF;  // left by some earlier call
        testing::internal::CaptureStdout();
        EXPECT_FALSE(config.LoadXMLFile(c.file, 1)) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_EQ(c.message, out) << c.name;
        if (c.message.empty()) {
            EXPECT_EQ("", out) << c.name;
            // A silent failure keeps the document loaded before.
            EXPECT_NE(nullptr, config.getConfigNode("SystemConfig")) << c.name;
        } else {
            // A failure with a message leaves no document at all: neither the earlier one nor the
            // sections of the failed file, of which partial.xml and utf8.xml both have an "S".
            EXPECT_EQ(nullptr, config.getConfigNode("SystemConfig")) << c.name;
            EXPECT_EQ(nullptr, config.getConfigNode("S")) << c.name;
        }
    }
}

// Old firmware wrote GB2312 values into files declared UTF-8; each value is
// read as what it is. "大门" in GB2312 ends with a byte that TinyXML reads as
// the lead of a four-byte character: read as UTF-8 it would swallow the
// closing quote.
TEST(XmlParameterConfig, GB2312ValuesInAFileDeclaredUtf8AreReadOneByOne)
{
    // In UTF-8, F3 announces four bytes, so F3 C3 C5 would take the next byte, the closing quote,
    // with them.
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    for (int charset : {1, 0}) {
        TempDir dir;
        // The odd value stands between two UTF-8 ones, so "b" shows that the parser is still in
        // step after it. The file is not GB2312 as a whole either: the pairs of kZhUtf8 are E4 B8,
        // AD E6 and 96 87, and 96 lies below A1, where GB2312 lead bytes start.
        dir.writeFile("/p.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ParameterConfig><Config name=\"S\">"
                                "<parameter name=\"a\" value=\"" + kZhUtf8 + "\"/><parameter name=\"name\" value=\"" +
                                    doorGb + "\"/><parameter name=\"b\" value=\"" + kZhUtf8 +
                                    "\"/></Config></ParameterConfig>");
        XmlParameterConfig config;
        ASSERT_TRUE(config.LoadXMLFile(dir.under("/p.xml"), charset)) << charset;
        TiXmlElement* section = config.getConfigNode("S");
        std::string a;
        std::string name;
        std::string b;
        EXPECT_TRUE(config.getParameter(section, "a", a));
        EXPECT_TRUE(config.getParameter(section, "name", name));
        EXPECT_TRUE(config.getParameter(section, "b", b));
        // Whichever charset is asked for, one kind of value passes through unchanged and the other
        // is converted: with 1 only "name" changes, with 0 only "a" and "b" do.
        EXPECT_EQ(charset == 1 ? kZhUtf8 : kZhGb, a) << charset;
        EXPECT_EQ(charset == 1 ? doorUtf8 : doorGb, name) << charset;
        EXPECT_EQ(charset == 1 ? kZhUtf8 : kZhGb, b) << charset;
    }
}

// A file declared UTF-8 that is GB2312 as a whole is read as GB2312
// throughout, its short values included ("1楼" in GB2312, 31 C2 A5, is also
// the UTF-8 of "1¥"); a file that is neither goes value by value.
TEST(XmlParameterConfig, AFileThatIsGB2312AsAWholeIsReadAsGB2312Throughout)
{
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    const std::string floorGb = "1\xC2\xA5";
    const std::string floorUtf8 = "1\xE6\xA5\xBC";
    // The declaration is the same each time, so only the bytes of the two values can decide how
    // the file is read. The id in floorGb fits both encodings; doorGb is not valid UTF-8 and
    // settles the matter for both.
    auto file = [](const std::string& id, const std::string& name) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ParameterConfig><Config name=\"S\">"
               "<parameter name=\"id\" value=\"" + id + "\"/><parameter name=\"name\" value=\"" + name +
               "\"/></Config></ParameterConfig>";
    };
    // A byte-order mark does not force UTF-8 when the rest is GB2312. In the last case the id is
    // valid UTF-8 but not GB2312, so it is kept as it is and only the name is converted.
    struct Case {
        const char* name;
        std::string file;
        int charset;
        std::string id;
        std::string deviceName;
    } cases[] = {
        {"gb2312 as a whole, utf-8 caller", file(floorGb, doorGb), 1, floorUtf8, doorUtf8},
        {"gb2312 as a whole, gb2312 caller", file(floorGb, doorGb), 0, floorGb, doorGb},
        {"gb2312 after a byte-order mark", kBom + file(floorGb, doorGb), 1, floorUtf8, doorUtf8},
        {"neither: value by value", file(kZhUtf8, doorGb), 1, kZhUtf8, doorUtf8},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.writeFile("/p.xml", c.file);
        XmlParameterConfig config;
        ASSERT_TRUE(config.LoadXMLFile(dir.under("/p.xml"), c.charset)) << c.name;
        TiXmlElement* section = config.getConfigNode("S");
        std::string id;
        std::string name;
        EXPECT_TRUE(config.getParameter(section, "id", id)) << c.name;
        EXPECT_TRUE(config.getParameter(section, "name", name)) << c.name;
        // This is the check that tells the two ways of reading apart: judged alone, 31 C2 A5 would
        // pass as UTF-8 and come back unchanged instead of as floorUtf8.
        EXPECT_EQ(c.id, id) << c.name;
        EXPECT_EQ(c.deviceName, name) << c.name;
    }
}

}  // namespace
