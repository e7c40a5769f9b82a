/*
 * Tests the reading of old-format XML from the bottom up: the conversion of attribute text to
 * typed values, the policies for missing or refused fields, and the opening, creating and writing
 * back of files. A test writes its text below a temporary firmware root, opens it through an
 * XmlConfigureTool with an OldXmlReaderFrame on top, or through a concrete reader, and checks the
 * result code together with the target record. Targets are preset to recognisable values, so a
 * field that was left alone can be told from one that was set to zero. The file tests also read
 * the file back afterwards, because whether close writes is part of the behaviour.
 */
#include "oldconfig/OldXmlReaderFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unistd.h>

#include "oldconfig/AlarmSettingConfig.h"
#include "oldconfig/MTUParamConfig.h"
#include "oldconfig/OldXmlValue.h"
#include "tests/oldconfig/OldXmlFixture.h"

namespace {

const char kMtuPath[] = "/mnt/mtd/code/config_file/MTUParamConfig.xml";
const char kAlarmPath[] = "/mnt/mtd/code/config_file/AlarmSettingConfig.xml";

std::string mtuFile(const std::string& node)
{
    return oldXml("MTUParamConfig", node);
}

// A record exercising every value rule of the field table.
struct Probe {
    // The starting values are not zero on purpose: a text such as "abc" is stored as 0, which must
    // look different from a field that was not touched.
    int n = -7;
    std::uint16_t us = 7;
    std::uint8_t by = 7;
    unsigned int u = 7;
    bool b = true;
    std::string s = "keep";
    // Room for four characters and the terminator, so "keep" just fits and "toolong" does not.
    char text[5] = "keep";
    void setN(int v) { n = v; }
    void setUs(std::uint16_t v) { us = v; }
    void setBy(std::uint8_t v) { by = v; }
    void setU(unsigned int v) { u = v; }
    void setB(bool v) { b = v; }
    void setS(const std::string& v) { s = v; }
    // This setter returns bool and can thereby refuse a value; the void setters above have no way
    // to do so. The difference between the strict and the required policy rests on this result.
    bool setText(const char* v) { return OldXmlValue::copyWhole(text, v); }
};

// A failed lookup is reported but does not stop the test, and callers dereference the result, so
// ask only for nodes that the file contains.
SafePointer<XmlConfigureNode> nodeOf(XmlConfigureTool& tool, const std::string& name)
{
    SafePointer<XmlConfigureNode> node;
    EXPECT_TRUE(tool.getConfigNode(name, node));
    return node;
}

TEST(OldXmlValue, IntegerTextsSaturateBeforeTheirCut)
{
    // Signed text is first limited to the int range and then cut to the low bits of the target.
    // 70000 becomes 70000 - 65536 = 4464 in 16 bits and 70000 - 273 * 256 = 112 in 8 bits;
    // 2147483648 is limited to 2147483647, whose low bits are all ones, giving 65535 and 255.
    // Unsigned targets follow another rule: negative text gives 0, and "1e20" is taken as a large
    // number and limited to 4294967295, while the signed reading stops at the "e" and gives 1.
    struct Case {
        const char* text;
        int asInt;
        std::uint16_t as16;
        std::uint8_t as8;
        unsigned int asUInt;
    } cases[] = {
        {"1400", 1400, 1400, 120, 1400},
        {"2147483648", 2147483647, 65535, 255, 2147483648u},
        {"-2147483649", -2147483647 - 1, 0, 0, 0},
        {"12abc", 12, 12, 12, 12},
        {"", 0, 0, 0, 0},
        {"abc", 0, 0, 0, 0},
        {"70000", 70000, 4464, 112, 70000},
        {"-1", -1, 65535, 255, 0},
        {"1e20", 1, 1, 1, 4294967295u},
        {" -3600", -3600, 61936, 240, 0},
        {"257", 257, 257, 1, 257},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        // The same text goes into four attributes, so one read checks all four target widths.
        const std::string path = dir.write("/v.xml", mtuFile(std::string("<Configure name=\"V\" n=\"") + c.text +
                                                             "\" us=\"" + c.text + "\" by=\"" + c.text +
                                                             "\" u=\"" + c.text + "\"/>\n"));
        XmlConfigureTool tool;
        OldXmlReaderFrame frame(tool);
        ASSERT_TRUE(frame.openOnly(path, 1, XmlConfigureTool::MODE_READ_ONLY));
        Probe p;
        // The result is 0 even for "" and "abc": text that is no number is stored as 0 and is not
        // an error under the strict policy.
        EXPECT_EQ(0, frame.readStrict("V", p, OldXmlField("n", &Probe::setN), OldXmlField("us", &Probe::setUs),
                                      OldXmlField("by", &Probe::setBy), OldXmlField("u", &Probe::setU)))
            << c.text;
        EXPECT_EQ(c.asInt, p.n) << c.text;
        EXPECT_EQ(c.as16, p.us) << c.text;
        EXPECT_EQ(c.as8, p.by) << c.text;
        EXPECT_EQ(c.asUInt, p.u) << c.text;
    }
}

TEST(OldXmlValue, BoolFormsAndMissingValues)
{
    // Where the attribute exists, start is the opposite of expected, so the final value can only
    // come from the read. Only "true" in any letter case gives true; "1" and "yes" give false.
    // Without the attribute the start value stays.
    struct Case {
        const char* attribute;  // null: no attribute
        bool start;
        bool expected;
    } cases[] = {
        {"true", false, true}, {"TRUE", false, true}, {"False", true, false},
        {"1", true, false},    {"yes", true, false},  {nullptr, true, true},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        const std::string attr = c.attribute != nullptr ? std::string(" b=\"") + c.attribute + "\"" : "";
        const std::string path = dir.write("/b.xml", mtuFile("<Configure name=\"V\"" + attr + "/>\n"));
        XmlConfigureTool tool;
        OldXmlReaderFrame frame(tool);
        ASSERT_TRUE(frame.openOnly(path, 1, XmlConfigureTool::MODE_READ_ONLY));
        Probe p;
        p.b = c.start;
        // The lenient read reports success for the row without the attribute too, so its result
        // says nothing about whether the value was there.
        EXPECT_TRUE(frame.readLenient("V", p, OldXmlField("b", &Probe::setB)));
        EXPECT_EQ(c.expected, p.b) << (c.attribute != nullptr ? c.attribute : "(none)");
        // A bool getter that finds the attribute reports it present.
        bool out = c.start;
        EXPECT_EQ(c.attribute != nullptr, OldXmlValue::readBool(*nodeOf(tool, "V"), "b", out));
    }
}

TEST(OldXmlField, PoliciesOnMissingAndRefusedValues)
{
    OldXmlDir dir;
    // "n" is acceptable, "text" needs eight bytes where the record has five, and "s" comes after
    // it to show whether reading went on.
    const std::string path =
        dir.write("/p.xml", mtuFile("<Configure name=\"V\" n=\"5\" text=\"toolong\" s=\"x\"/>\n"));
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    ASSERT_TRUE(frame.openOnly(path, 1, XmlConfigureTool::MODE_READ_ONLY));
    // A refused value gives -1 and a missing one -2. Strict fails on both, required only on the
    // missing one, and lenient on neither.
    struct Case {
        OldXmlPolicy policy;
        int refusedResult;
        int missingResult;
    } cases[] = {
        {OLD_XML_STRICT, -1, -2},
        {OLD_XML_REQUIRED, 0, -2},
        {OLD_XML_LENIENT, 0, 0},
    };
    SafePointer<XmlConfigureNode> node = nodeOf(tool, "V");
    for (const Case& c : cases) {
        Probe refused;
        // Fields are handled in argument order. Under every policy 5 is stored in n before "text"
        // is refused, so a failed strict read leaves the record partly filled; nothing is rolled
        // back.
        EXPECT_EQ(c.refusedResult, readOldXmlFields(*node, refused, c.policy, OldXmlField("n", &Probe::setN),
                                                    OldXmlField("text", &Probe::setText),
                                                    OldXmlField("s", &Probe::setS)));
        EXPECT_EQ(5, refused.n);
        EXPECT_STREQ("keep", refused.text);
        // A strict stop leaves the later field untouched.
        EXPECT_EQ(c.policy == OLD_XML_STRICT ? "keep" : "x", refused.s);

        Probe missing;
        EXPECT_EQ(c.missingResult, readOldXmlFields(*node, missing, c.policy, OldXmlField("absent", &Probe::setN),
                                                    OldXmlField("s", &Probe::setS)));
        EXPECT_EQ(-7, missing.n);
        // The missing field comes first here, so "x" arrives only under the lenient policy.
        // Required stops at a missing field just as strict does, although it passes over a refused
        // one.
        EXPECT_EQ(c.policy == OLD_XML_LENIENT ? "x" : "keep", missing.s);
    }
}

TEST(OldXmlValue, FixedBuffersAreAlwaysTerminated)
{
    char buffer[5] = "abcd";
    // Five characters need six bytes with the terminator. The copy is refused as a whole and the
    // earlier content stays.
    EXPECT_FALSE(OldXmlValue::copyWhole(buffer, "12345"));
    EXPECT_STREQ("abcd", buffer);
    EXPECT_FALSE(OldXmlValue::copyWhole(buffer, nullptr));
    EXPECT_TRUE(OldXmlValue::copyWhole(buffer, "1234"));
    EXPECT_STREQ("1234", buffer);
    // The cutting copy keeps the first four of the six characters and still ends the text within
    // the five bytes.
    OldXmlValue::copyCut(buffer, "xyzuvw");
    EXPECT_STREQ("xyzu", buffer);
    OldXmlValue::copyCut(buffer, "");
    EXPECT_STREQ("", buffer);
}

TEST(MTUParamConfig, StrictReadOfTheMtuNode)
{
    // Success is 0, a missing node -1 and a missing value -2. Text that is no number counts as
    // present and stores 0. In the last row the element without a name ends the search, so the
    // node behind it is reported as missing.
    struct Case {
        const char* name;
        std::string body;
        int result;
        int value;
    } cases[] = {
        {"value", "<Configure name=\"MTUParam\" MTUValue=\"1400\"/>\n", 0, 1400},
        {"not a number", "<Configure name=\"MTUParam\" MTUValue=\"abc\"/>\n", 0, 0},
        {"value missing", "<Configure name=\"MTUParam\"/>\n", -2, 55},
        {"node missing", "<Configure name=\"Other\" MTUValue=\"1\"/>\n", -1, 55},
        {"hidden behind an unnamed element", "<Configure name=\"A\"/><x/><Configure name=\"MTUParam\" MTUValue=\"1\"/>\n",
         -1, 55},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kMtuPath, mtuFile(c.body));
        MTUParamConfig reader;
        ASSERT_TRUE(reader.open(1, kMtuPath, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
        MTUParam param;
        // A preset of 55 shows that neither failure code touches the record.
        param.setMTUValue(55);
        EXPECT_EQ(c.result, reader.getMTUParam(param)) << c.name;
        EXPECT_EQ(c.value, param.getMTUValue()) << c.name;
        EXPECT_TRUE(reader.close());
    }
}

TEST(MTUParamConfig, OpenWithExistenceTest)
{
    OldXmlDir dir;
    {
        // Opening a missing file read-only fails; the inner block ends the reader first, so the
        // check below also covers anything its destruction might write.
        MTUParamConfig reader;
        EXPECT_FALSE(reader.open(1, kMtuPath, XmlConfigureTool::MODE_READ_ONLY));
    }
    EXPECT_FALSE(dir.exists(kMtuPath));

    {
        MTUParamConfig reader;
        // In read-write mode a missing file is no error: the open starts a document with only a
        // root, which is on disk after the close.
        EXPECT_TRUE(reader.open(1, kMtuPath, XmlConfigureTool::MODE_READ_WRITE));
        MTUParam param;
        EXPECT_EQ(-1, reader.getMTUParam(param));
        EXPECT_TRUE(reader.close());
    }
    ASSERT_TRUE(dir.exists(kMtuPath));
    const std::string created = dir.read(kMtuPath);
    EXPECT_NE(std::string::npos, created.find("<Configure name=\"MTUParamConfig\""));
    // The search text ends in a closing bracket directly after the name, which a start tag of a
    // root with children would contain. Its absence shows that the root was written as an empty
    // element.
    EXPECT_EQ(std::string::npos, created.find("<Configure name=\"MTUParamConfig\">"));  // no nodes

    // These files exist but cannot be used: no content, a wrong root element, a root without a
    // name, and an unclosed root. In both modes the open must fail and leave the bytes alone, so
    // damaged settings are not replaced by an empty document.
    const struct {
        const char* name;
        std::string text;
    } unloadable[] = {
        {"empty", ""},
        {"other root", "<Config name=\"MTUParamConfig\"/>"},
        {"root without name", "<Configure/>"},
        {"not xml", "<Configure name=\"x\">"},
    };
    for (const auto& u : unloadable) {
        for (XmlConfigureTool::OPEN_MODE mode : {XmlConfigureTool::MODE_READ_ONLY, XmlConfigureTool::MODE_READ_WRITE}) {
            dir.write(kMtuPath, u.text);
            {
                MTUParamConfig reader;
                EXPECT_FALSE(reader.open(1, kMtuPath, mode)) << u.name;
            }
            EXPECT_EQ(u.text, dir.read(kMtuPath)) << u.name;
        }
    }
}

TEST(MTUParamConfig, ReadWriteModeWritesTheDocumentBackOnce)
{
    OldXmlDir dir;
    // The declaration names gb2312 and the file is read back with utf-8, which shows that close
    // writes the document anew instead of leaving the file untouched.
    dir.write(kMtuPath, "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<Configure name=\"MTUParamConfig\">"
                        "<Configure name=\"MTUParam\" MTUValue=\"1500\"/></Configure>");
    MTUParamConfig reader;
    ASSERT_TRUE(reader.open(1, kMtuPath, XmlConfigureTool::MODE_READ_WRITE));
    EXPECT_TRUE(reader.close());
    const std::string written = dir.read(kMtuPath);
    EXPECT_NE(std::string::npos, written.find("encoding=\"utf-8\""));
    EXPECT_NE(std::string::npos, written.find("MTUValue=\"1500\""));
    // Marker text takes the place of the file between the two closes; a second write would
    // overwrite it.
    dir.write(kMtuPath, "changed");
    EXPECT_TRUE(reader.close());  // already closed: nothing written again
    EXPECT_EQ("changed", dir.read(kMtuPath));
}

TEST(AlarmSettingConfig, LenientReadKeepsDefaults)
{
    // A missing value is still a success here and keeps the record's default of 10; only a missing
    // node makes the read fail.
    struct Case {
        const char* name;
        std::string body;
        bool result;
        int interval;
    } cases[] = {
        {"value", "<Configure name=\"AlarmParam\" AlarmInterval=\"25\"/>\n", true, 25},
        {"value missing", "<Configure name=\"AlarmParam\"/>\n", true, 10},
        {"node missing", "", false, 10},
    };
    for (const Case& c : cases) {
        OldXmlDir dir;
        dir.write(kAlarmPath, oldXml("AlarmSettingConfig", c.body));
        AlarmSettingConfig reader;
        ASSERT_TRUE(reader.open(1, kAlarmPath, XmlConfigureTool::MODE_READ_ONLY));
        AlarmParam param;
        EXPECT_EQ(c.result, reader.getAlarmParam(param)) << c.name;
        EXPECT_EQ(c.interval, param.getAlarmInterval()) << c.name;
    }
}

TEST(AlarmSettingConfig, CreatesOnlyWhereNoFileExists)
{
    OldXmlDir dir;
    {
        AlarmSettingConfig reader;
        // Unlike MTUParamConfig, this reader creates a missing file even when opened read-only.
        // There is no explicit close in this block, yet the file exists once the reader is gone.
        ASSERT_TRUE(reader.open(1, kAlarmPath, XmlConfigureTool::MODE_READ_ONLY));
        AlarmParam param;
        EXPECT_FALSE(reader.getAlarmParam(param));
    }
    ASSERT_TRUE(dir.exists(kAlarmPath));
    EXPECT_NE(std::string::npos, dir.read(kAlarmPath).find("<Configure name=\"AlarmSettingConfig\""));

    // One file is empty, the other breaks off inside the very node that is asked for. The open
    // succeeds for both, but with an empty document that must not reach the disk.
    for (const char* damaged : {"", "<Configure name=\"A\"><Configure name=\"AlarmParam\""}) {
        dir.write(kAlarmPath, damaged);
        {
            AlarmSettingConfig reader;
            ASSERT_TRUE(reader.open(1, kAlarmPath, XmlConfigureTool::MODE_READ_ONLY));
            AlarmParam param;
            EXPECT_FALSE(reader.getAlarmParam(param));  // empty document, no partial nodes
            EXPECT_TRUE(reader.close());
        }
        EXPECT_EQ(damaged, dir.read(kAlarmPath));
    }
}

TEST(OldXmlReaderFrame, ReopenAfterAFailedLoadStartsEmpty)
{
    OldXmlDir dir;
    const std::string good = dir.write("/good.xml", mtuFile("<Configure name=\"MTUParam\" MTUValue=\"9\"/>\n"));
    // The root is never closed, but a complete MTUParam node stands before the error. A parser
    // that kept what it had read so far would offer the value 3.
    const std::string bad = dir.write("/bad.xml", "<Configure name=\"x\"><Configure name=\"MTUParam\" MTUValue=\"3\"/>");
    XmlConfigureTool tool;
    OldXmlReaderFrame frame(tool);
    ASSERT_TRUE(frame.openOnly(good, 1, XmlConfigureTool::MODE_READ_ONLY));
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_FALSE(frame.openOnly(bad, 1, XmlConfigureTool::MODE_READ_ONLY));
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_FALSE(frame.isOpened());
    SafePointer<XmlConfigureNode> node;
    // Neither the 9 of the good file nor the 3 of the bad one may be found: a failed open discards
    // the previous document as well.
    EXPECT_FALSE(frame.getNode("MTUParam", node));
    // Here the open succeeds with a fresh document although the load failed, so the result alone
    // does not say that the file was read; isLoaded does. Write-back stays off because the file
    // exists, and a close would otherwise replace it.
    ASSERT_TRUE(frame.openOrCreate(bad, 1, XmlConfigureTool::MODE_READ_ONLY, "Fresh"));
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_EQ(XmlConfigureTool::MODE_CREATE, frame.getOpenMode());
    EXPECT_FALSE(frame.getWriteBack());
    EXPECT_FALSE(frame.getNode("MTUParam", node));
}

// A file whose lookup fails for another reason than ENOENT (here ELOOP: its
// folder is a link to itself) is no missing file: opening it for writing
// never starts a document that close would write over it, and a document
// made after its failed open stays in memory.
TEST(OldXmlReaderFrame, FileWhoseLookupFailsIsNeverCreated)
{
    OldXmlDir dir;
    // The link's target is its own name, so resolving any path through it fails with ELOOP.
    ASSERT_EQ(::symlink("loop", dir.dir().under("/loop").c_str()), 0);
    const std::string path = "/loop/f.xml";
    for (XmlConfigureTool::OPEN_MODE mode : {XmlConfigureTool::MODE_READ_ONLY, XmlConfigureTool::MODE_READ_WRITE}) {
        SCOPED_TRACE(mode);
        XmlConfigureTool tool;
        OldXmlReaderFrame frame(tool);
        // Both modes must fail; read-write is the critical one, since it creates files that are
        // truly absent.
        EXPECT_FALSE(frame.openExisting(path, 1, mode, "Fresh"));
        EXPECT_FALSE(frame.getWriteBack());
        ASSERT_TRUE(frame.openOrCreate(path, 1, mode, "Fresh"));
        EXPECT_FALSE(frame.isLoaded());
        EXPECT_FALSE(frame.getWriteBack());
        // Close reports success although nothing is written, as write-back is off.
        EXPECT_TRUE(frame.close());
    }
    // A missing file is still created by both.
    const struct {
        const char* path;
        bool existing;  // openExisting, else openOrCreate
    } missing[] = {{"/mnt/mtd/code/config_file/a.xml", true}, {"/mnt/mtd/code/config_file/b.xml", false}};
    for (const auto& m : missing) {
        SCOPED_TRACE(m.path);
        XmlConfigureTool tool;
        OldXmlReaderFrame frame(tool);
        ASSERT_TRUE(m.existing ? frame.openExisting(m.path, 1, XmlConfigureTool::MODE_READ_WRITE, "Fresh")
                               : frame.openOrCreate(m.path, 1, XmlConfigureTool::MODE_READ_WRITE, "Fresh"));
        // With a truly missing file write-back is on, and it is the close below that makes the
        // file appear on disk.
        EXPECT_TRUE(frame.getWriteBack());
        EXPECT_TRUE(frame.close());
        EXPECT_TRUE(dir.exists(m.path));
    }
}

}  // namespace
