#include "technic/DVXmlDocument.h"
#include "technic/XmlDeclarationEncoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string printed(const DVXmlDocument& document)
{
    std::string text;
    EXPECT_TRUE(document.SaveMem(text));
    return text;
}

// Keeps the line breaks of element text for the test's lifetime.
class KeepWhiteSpace {
public:
    KeepWhiteSpace() : m_bOld(TiXmlBase::IsWhiteSpaceCondensed()) { TiXmlBase::SetCondenseWhiteSpace(false); }
    ~KeepWhiteSpace() { TiXmlBase::SetCondenseWhiteSpace(m_bOld); }

private:
    bool m_bOld;
};

TEST(DVXmlDocument, LoadMemTurnsCrAndCrLfIntoLf)
{
    KeepWhiteSpace keep;
    const std::string lf = "<?xml version=\"1.0\"?>\n<root a=\"x\ny\">\n\t<t>one\ntwo\n\nthree</t>\n</root>\n";
    DVXmlDocument reference;
    ASSERT_TRUE(reference.LoadMem(lf.c_str()));
    const std::string expected = printed(reference);

    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"line feeds only", lf},
        {"windows line ends",
         "<?xml version=\"1.0\"?>\r\n<root a=\"x\r\ny\">\r\n\t<t>one\r\ntwo\r\n\r\nthree</t>\r\n</root>\r\n"},
        {"lone carriage returns",
         "<?xml version=\"1.0\"?>\r<root a=\"x\ry\">\r\t<t>one\rtwo\r\rthree</t>\r</root>\r"},
        {"mixed", "<?xml version=\"1.0\"?>\r\n<root a=\"x\ry\">\n\t<t>one\rtwo\r\n\rthree</t>\r\n</root>"},
    };
    for (const Case& c : cases) {
        DVXmlDocument document;
        ASSERT_TRUE(document.LoadMem(c.text.c_str())) << c.name << ": " << document.ErrorDesc();
        EXPECT_EQ(expected, printed(document)) << c.name;
        EXPECT_STREQ("x\ny", document.RootElement()->Attribute("a")) << c.name;
        EXPECT_STREQ("one\ntwo\n\nthree", document.RootElement()->FirstChildElement("t")->GetText()) << c.name;
    }
}

TEST(DVXmlDocument, LoadMemStartsFromAnEmptyDocument)
{
    DVXmlDocument document;
    ASSERT_TRUE(document.LoadMem("<first/>"));
    ASSERT_TRUE(document.LoadMem("<second/>"));
    EXPECT_EQ("<second />\n", printed(document));

    ASSERT_TRUE(document.LoadMem("<?xml version=\"1.0\"?><a/>"));
    EXPECT_FALSE(document.LoadMem(""));
    EXPECT_EQ(TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, document.ErrorId());
    EXPECT_EQ(nullptr, document.FirstChild());

    ASSERT_TRUE(document.LoadMem("<again/>"));
    EXPECT_FALSE(document.LoadMem(nullptr));
    EXPECT_EQ(nullptr, document.FirstChild());

    // Only what comes before a zero byte is parsed.
    const std::string withZero("<a/>\0<b/>", 9);
    ASSERT_TRUE(document.LoadMem(withZero.c_str()));
    EXPECT_EQ("<a />\n", printed(document));

    EXPECT_FALSE(document.LoadMem("<a><b></a>"));
    EXPECT_TRUE(document.Error());
}

TEST(DVXmlDocument, DeclaredEncodingRecordsWhatTheTextDeclares)
{
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string text;
        TiXmlEncoding encoding;
        int expected;
    } cases[] = {
        {"iso-8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a/>", TIXML_ENCODING_UNKNOWN, 2},
        {"gb2312", "<?xml version=\"1.0\" encoding=\"gb2312\"?><a/>", TIXML_ENCODING_UNKNOWN, 2},
        {"utf8 lower case", "<?xml version=\"1.0\" encoding=\"utf8\"?><a/>", TIXML_ENCODING_UNKNOWN, 1},
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>", TIXML_ENCODING_UNKNOWN, 1},
        {"utf-8 with more behind", "<?xml version=\"1.0\" encoding=\"utf-8x\"?><a/>", TIXML_ENCODING_UNKNOWN, 2},
        {"no encoding attribute", "<?xml version=\"1.0\"?><a/>", TIXML_ENCODING_UNKNOWN, 1},
        {"declaration after a comment", "<!-- c --><?xml version=\"1.0\" encoding=\"GBK\"?><a/>",
         TIXML_ENCODING_UNKNOWN, 2},
        {"no declaration", "<a/>", TIXML_ENCODING_UNKNOWN, 0},
        {"byte-order mark", bom + "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", TIXML_ENCODING_UNKNOWN, 0},
        {"given encoding", "<?xml version=\"1.0\" encoding=\"utf-8\"?><a/>", TIXML_ENCODING_LEGACY, 0},
    };
    for (const Case& c : cases) {
        DVXmlDocument document;
        ASSERT_TRUE(document.LoadMem(c.text.c_str(), c.encoding)) << c.name;
        EXPECT_EQ(c.expected, document.DeclaredEncoding()) << c.name;
    }

    // Every load starts from a clean record: a document loaded again (a
    // reused tool) never keeps what the text before declared.
    DVXmlDocument document;
    ASSERT_TRUE(document.LoadMem("<?xml version=\"1.0\" encoding=\"gb2312\"?><a/>"));
    ASSERT_TRUE(document.LoadMem("<b/>"));
    EXPECT_EQ(DVXmlDocument::DECLARED_NONE, document.DeclaredEncoding());
    ASSERT_TRUE(document.LoadMem("<?xml version=\"1.0\" encoding=\"UTF-8\"?><a/>"));
    EXPECT_EQ(DVXmlDocument::DECLARED_UTF8, document.DeclaredEncoding());
    ASSERT_TRUE(document.LoadMem("<b/>", TIXML_ENCODING_UTF8));
    EXPECT_EQ(DVXmlDocument::DECLARED_NONE, document.DeclaredEncoding());
    ASSERT_TRUE(document.LoadMem("<?xml version=\"1.0\"?><a/>"));
    EXPECT_FALSE(document.LoadMem(""));
    EXPECT_EQ(DVXmlDocument::DECLARED_NONE, document.DeclaredEncoding());
}

TEST(DVXmlDocument, SaveMemPrintsWithTabsAndLineFeeds)
{
    DVXmlDocument document;
    ASSERT_TRUE(document.LoadMem("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>"
                                 "<root><child/></root>"));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n"
              "<root>\n"
              "\t<child />\n"
              "</root>\n",
              printed(document));

    ASSERT_TRUE(document.LoadMem("<r><!--note--><a x=\"&lt;1&amp;\"><b>text</b></a></r>"));
    EXPECT_EQ("<r>\n"
              "\t<!--note-->\n"
              "\t<a x=\"&lt;1&amp;\">\n"
              "\t\t<b>text</b>\n"
              "\t</a>\n"
              "</r>\n",
              printed(document));

    std::string text = "old";
    DVXmlDocument empty;
    EXPECT_TRUE(empty.SaveMem(text));
    EXPECT_EQ("", text);
}

TEST(DVXmlDocument, SetEncodingChangesOnlyTheEncoding)
{
    DVXmlDocument document;
    ASSERT_TRUE(document.LoadMem("<?xml version=\"1.0\" encoding=\"gb2312\" standalone=\"yes\"?>\n<!--c-->\n<r/>"));
    SetEncoding(document.FirstChild()->ToDeclaration(), "utf-8");
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\n<!--c-->\n<r />\n", printed(document));

    SetEncoding(document.FirstChild()->ToDeclaration(), nullptr);
    EXPECT_STREQ("", document.FirstChild()->ToDeclaration()->Encoding());
    EXPECT_STREQ("1.0", document.FirstChild()->ToDeclaration()->Version());
    SetEncoding(nullptr, "utf-8");  // nothing to change, nothing happens
}

}  // namespace
