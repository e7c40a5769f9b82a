// The guard between outside XML text and TinyXML: padded copies (a text cut
// inside a multi-byte character is never read past its end) and the nesting
// bound (deep texts are refused before TinyXML's recursive parse).

#include "technic/XmlInputGuard.h"

#include "technic/DVXmlDocument.h"
#include "technic/DomainXmlNode.h"
#include "technic/XmlConfigureTool.h"
#include "technic/XmlParameterConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <tinyxml.h>

#include "tests/support/TempDir.h"

namespace {

// The deepest element of a parsed tree (the document's children are at 1).
int treeDepth(const TiXmlNode* document)
{
    int deepest = 0;
    int depth = 0;
    const TiXmlNode* node = document->FirstChild();
    while (node != nullptr) {
        if (node->ToElement() != nullptr && depth + 1 > deepest) {
            deepest = depth + 1;
        }
        if (node->FirstChild() != nullptr) {
            node = node->FirstChild();
            ++depth;
            continue;
        }
        while (node != nullptr && node->NextSibling() == nullptr) {
            node = node->Parent();
            --depth;
            if (node == document) {
                node = nullptr;
            }
        }
        if (node != nullptr) {
            node = node->NextSibling();
        }
    }
    return deepest;
}

std::string nested(int depth, const std::string& name = "n")
{
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<" + name + ">";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</" + name + ">";
    }
    return text;
}

TEST(XmlInputGuard, PaddedCopiesEndAtTheFirstZeroByte)
{
    std::string text("ab\0cd", 5);
    XmlInputGuard::pad(text);
    EXPECT_EQ(std::string("ab\0\0\0\0", 6), text);

    std::string copy = "old";
    XmlInputGuard::copyPadded("<a/>", copy);
    EXPECT_EQ(std::string("<a/>\0\0\0\0", 8), copy);
    XmlInputGuard::copyPadded(nullptr, copy);
    EXPECT_EQ(std::string(4, '\0'), copy);
}

// The scan must never count less than TinyXML nests (the stack is at stake);
// it reads every token with TinyXML's own readers, so it counts the same.
TEST(XmlInputGuard, NestingDepthIsWhatTinyXmlBuilds)
{
    const struct Case {
        const char* label;
        std::string text;
        TiXmlEncoding encoding;
        int depth;
    } cases[] = {
        {"empty", "", TIXML_ENCODING_UNKNOWN, 0},
        {"flat", "<a/><b></b>", TIXML_ENCODING_UNKNOWN, 1},
        {"nested", "<a x='1'><b><c/>text<d>more</d></b></a>", TIXML_ENCODING_UNKNOWN, 3},
        {"tags in comments and CDATA", "<a><!-- <b><c><d> --><![CDATA[<b><c><d>]]><!DOCTYPE x><?pi y?></a>",
         TIXML_ENCODING_UNKNOWN, 1},
        // An unknown node ends at its first '>': what follows is markup again.
        {"unknown node ends at the first '>'", "<a><!DOCTYPE <b>><c><d/></c></a>", TIXML_ENCODING_UNKNOWN, 3},
        {"end tags in attribute values", "<a><b v=\"</b></a>\" w='/>'><c/></b></a>", TIXML_ENCODING_UNKNOWN, 3},
        {"unquoted attribute value", "<a><b v=x/><c v=y><d/></c></a>", TIXML_ENCODING_UNKNOWN, 3},
        {"entities", "<a>&lt;b&gt;&#60;c&#x3c;<b/></a>", TIXML_ENCODING_UNKNOWN, 2},
        {"wrong end tag stops the parse", "<a><b></a><c><d><e/></d></c>", TIXML_ENCODING_UNKNOWN, 2},
        {"cut start tag", "<a><b x", TIXML_ENCODING_UNKNOWN, 2},
        {"repeated attribute stops the parse", "<a><b x='1' x='2'><c><d/></c></b></a>", TIXML_ENCODING_UNKNOWN, 2},
        {"two roots", "<a><b/></a><c><d><e/></d></c>", TIXML_ENCODING_UNKNOWN, 3},
        // A UTF-8 lead byte swallows the bytes after it: "</" and "<" hidden
        // in a broken character are no tags for TinyXML's UTF-8 reader.
        {"lead byte hides end tags (UTF-8)", "<a>\xE3</a><a>\xE3</a><a>\xE3</a><a/>", TIXML_ENCODING_UTF8, 4},
        {"lead byte hides end tags (legacy)", "<a>\xE3</a><a>\xE3</a><a>\xE3</a><a/>", TIXML_ENCODING_LEGACY, 1},
        {"declaration switches to UTF-8",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xE3</a><a>\xE3</a><a/>", TIXML_ENCODING_UNKNOWN, 3},
        {"declaration without encoding switches to UTF-8", "<?xml version='1.0'?><a>\xE3</a><a/>",
         TIXML_ENCODING_UNKNOWN, 2},
        {"gb2312 declaration stays single-byte", "<?xml version=\"1.0\" encoding=\"gb2312\"?><a>\xE3</a><a/>",
         TIXML_ENCODING_UNKNOWN, 1},
        {"byte-order mark means UTF-8", "\xEF\xBB\xBF<a>\xE3</a><a/>", TIXML_ENCODING_UNKNOWN, 2},
        {"lead byte swallows a closing quote", "<a v=\"\xE3\"><b/>\"><c/></a>", TIXML_ENCODING_UTF8, 2},
        {"text cut inside a character", "<a><b>\xF0", TIXML_ENCODING_UTF8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string padded;
        XmlInputGuard::copyPadded(c.text.c_str(), padded);
        EXPECT_EQ(c.depth, XmlInputGuard::nestingDepth(padded.c_str(), c.encoding));

        TiXmlDocument document;
        document.Parse(padded.c_str(), 0, c.encoding);
        EXPECT_EQ(c.depth, treeDepth(&document));
    }
}

TEST(XmlInputGuard, TextsNestedBeyondTheBoundAreRefusedBeforeParsing)
{
    const int bound = XmlInputGuard::kMaxNestingDepth;
    std::string padded;
    XmlInputGuard::copyPadded(nested(bound).c_str(), padded);
    EXPECT_EQ(bound, XmlInputGuard::nestingDepth(padded.c_str(), TIXML_ENCODING_UNKNOWN));
    EXPECT_TRUE(XmlInputGuard::nestingWithinBound(padded.c_str(), TIXML_ENCODING_UNKNOWN));
    XmlInputGuard::copyPadded(nested(bound + 1).c_str(), padded);
    EXPECT_FALSE(XmlInputGuard::nestingWithinBound(padded.c_str(), TIXML_ENCODING_UNKNOWN));

    // 40000 levels (about 280 KB) overflow the stack of a recursive parse.
    const std::string deep = nested(40000, "DeviceNodeInfoList");
    XmlInputGuard::copyPadded(deep.c_str(), padded);
    EXPECT_EQ(bound + 1, XmlInputGuard::nestingDepth(padded.c_str(), TIXML_ENCODING_UNKNOWN));

    DVXmlDocument document;
    EXPECT_FALSE(document.LoadMem(deep.c_str()));
    EXPECT_EQ(TiXmlBase::TIXML_ERROR_PARSING_ELEMENT, document.ErrorId());
    EXPECT_EQ(nullptr, document.FirstChild());
    EXPECT_EQ(nullptr, document.Parse(deep.c_str()));
    EXPECT_TRUE(document.Error());
    EXPECT_TRUE(document.LoadMem(nested(bound).c_str()));
    EXPECT_EQ(bound, treeDepth(&document));

    SafePointer<DomainXmlNode> root(new DomainXmlNode("old"));
    EXPECT_FALSE(DomainXmlNode::parseXmlString(deep, root));
    std::string name;
    root->getNodeName(name);
    EXPECT_EQ("old", name);
    EXPECT_TRUE(DomainXmlNode::parseXmlString(nested(bound), root));

    TempDir dir;
    dir.writeFile("/deep.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<ParameterConfig>" + deep +
                                   "</ParameterConfig>\n");
    XmlParameterConfig parameters;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(parameters.LoadXMLFile(dir.under("/deep.xml"), 1));
    EXPECT_NE(std::string::npos, testing::internal::GetCapturedStdout().find("LoadXMLFile("));
    XmlConfigureTool tool;
    dir.writeFile("/deep2.xml", "<Configure name=\"R\">" + nested(40000, "Configure") + "</Configure>");
    EXPECT_FALSE(tool.open(dir.under("/deep2.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
}

// A file cut short in the middle of a multi-byte character, followed in
// memory by bytes that would complete the document: TinyXML's UTF-8 reader
// would step over the terminator into them. Every loader sees only the text
// up to the terminator and fails cleanly.
TEST(XmlInputGuard, TextCutInsideACharacterIsNeverReadPastItsEnd)
{
    const struct Cut {
        const char* label;
        std::string lead;  // the bytes of the character that are left
    } cuts[] = {
        {"2-byte character", "\xC3"},
        {"3-byte character", "\xE4\xB8"},
        {"3-byte character, lead only", "\xE4"},
        {"4-byte character", "\xF0\x9F\x98"},
        {"4-byte character, lead only", "\xF0"},
    };
    const char* const lineEnds[] = {"\n", "\r\n"};
    // What follows the cut in memory: the rest of the value and the end tags
    // that complete the document, were they read.
    const auto behind = [](const std::string& endTags) { return std::string(1, '\0') + "xyz\"/>" + endTags; };
    for (const Cut& cut : cuts) {
        for (const char* lineEnd : lineEnds) {
            SCOPED_TRACE(std::string(cut.label) + (lineEnd[0] == '\r' ? ", CR LF" : ", LF"));
            const std::string head = std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + lineEnd;

            const std::string domain = head + "<Root>" + lineEnd + "<Item v=\"" + cut.lead + behind("</Root>");
            SafePointer<DomainXmlNode> root;
            EXPECT_FALSE(DomainXmlNode::parseXmlString(domain, root));
            EXPECT_TRUE(root.isNull());
            DVXmlDocument document;
            EXPECT_FALSE(document.LoadMem(domain.c_str()));

            // In element text, cut at the very end of the file.
            const std::string inText = head + "<Root>" + lineEnd + "<Item>" + cut.lead;
            EXPECT_FALSE(DomainXmlNode::parseXmlString(inText, root));
            EXPECT_FALSE(document.LoadMem(inText.c_str()));

            TempDir dir;
            dir.writeFile("/old.xml", head + "<Configure name=\"Root\">" + lineEnd + "<Configure name=\"N\" v=\"" +
                                          cut.lead + behind("</Configure>"));
            for (int charset : {0, 1}) {
                XmlConfigureTool tool;
                EXPECT_FALSE(tool.open(dir.under("/old.xml"), charset, XmlConfigureTool::MODE_READ_WRITE))
                    << charset;
            }
            dir.writeFile("/param.xml", head + "<ParameterConfig>" + lineEnd + "<Config name=\"S\">" + lineEnd +
                                            "<parameter name=\"p\" value=\"" + cut.lead +
                                            behind("</Config></ParameterConfig>"));
            for (int charset : {0, 1}) {
                XmlParameterConfig parameters;
                testing::internal::CaptureStdout();
                EXPECT_FALSE(parameters.LoadXMLFile(dir.under("/param.xml"), charset)) << charset;
                testing::internal::GetCapturedStdout();
                EXPECT_EQ(nullptr, parameters.getConfigNode("S")) << charset;
            }
        }
    }
}

// Parse works on a copy but answers, as TinyXML does, with a position in the
// caller's text.
TEST(XmlInputGuard, ParseResultPointsIntoTheCallersText)
{
    const std::string text = "<a>x</a>  ";
    DVXmlDocument document;
    const char* end = document.Parse(text.c_str());
    ASSERT_NE(nullptr, end);
    EXPECT_GE(end, text.c_str());
    EXPECT_LE(end, text.c_str() + text.size());
}

}  // namespace
