/*
 * Tests the whole life of a configuration file in the tool: open reads the bytes, settles their
 * charset and converts values to the caller's, nodes and items change the document in memory, and
 * close writes it back as UTF-8 if the mode allows. In these tests charset 0 is a GB2312 caller, 1
 * UTF-8 and 2 GBK. Most cases compare the file on disk byte for byte, since a refused open or a
 * failed close must leave it as it was. Several tests open one tool repeatedly, because nothing of
 * the earlier document may carry over.
 */
#include "technic/XmlConfigureTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "technic/CharsetConvert.h"
#include "tests/support/TempDir.h"

namespace {

typedef SafePointer<XmlConfigureNode> NodePtr;
typedef SafePointer<XmlConfigureItem> ItemPtr;

// "中文" in GB2312 and UTF-8; "堃" exists in GBK but not in GB2312.
const std::string kZhGb = "\xD6\xD0\xCE\xC4";
const std::string kZhUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
const std::string kKunGbk = "\x88\xD2";
const std::string kKunUtf8 = "\xE5\xA0\x83";
const std::string kBom = "\xEF\xBB\xBF";

// The first line that close writes when the document had no declaration of its own. A declaration
// that was already there is kept without gaining a standalone value.
const std::string kAddedDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n";

// The two markers keep a missing node apart from a node without a label, so a failed comparison
// shows which step went wrong.
std::string labelOf(const XmlConfigureTool& tool, const std::string& node)
{
    NodePtr found;
    if (!tool.getConfigNode(node, found)) {
        return "<no node>";
    }
    std::string label;
    if (!found->getProperty("label", label)) {
        return "<no label>";
    }
    return label;
}

// Input uses CRLF and no space before "/>". The expected output from writtenWithLabel uses LF,
// tabs and " />", so a match also proves that the file was really rewritten and not just left
// alone.
std::string fileWithLabel(const std::string& declaration, const std::string& label)
{
    return declaration + "<Configure name=\"Root\">\r\n\t<Configure name=\"N\" label=\"" + label +
           "\"/>\r\n</Configure>\r\n";
}

std::string writtenWithLabel(const std::string& declarationLine, const std::string& label)
{
    return declarationLine + "<Configure name=\"Root\">\n\t<Configure name=\"N\" label=\"" + label +
           "\" />\n</Configure>\n";
}

// Each row gives the bytes on disk, the caller's charset, the value seen in memory and the bytes
// after close. A byte-order mark outranks the declaration: the row that declares gb2312 behind a
// mark still reads its label as UTF-8. Without a mark or a declaration the text is taken as
// GB2312. The mark itself is not written back, and the declared encoding becomes utf-8 whatever it
// was before.
TEST(XmlConfigureTool, ValuesArriveInTheCallersCharsetAndLeaveAsUtf8)
{
    struct Case {
        const char* name;
        std::string file;
        int charset;
        std::string inMemory;
        std::string written;
    } cases[] = {
        {"gb2312 file read as utf-8", fileWithLabel("<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n", kZhGb), 1,
         kZhUtf8, writtenWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n", kZhUtf8)},
        {"undeclared file is gb2312", fileWithLabel("", kZhGb), 1, kZhUtf8,
         writtenWithLabel(kAddedDeclaration, kZhUtf8)},
        {"utf-8 file read as gb2312", fileWithLabel("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", kZhUtf8), 0,
         kZhGb, writtenWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n", kZhUtf8)},
        {"byte-order mark read as gb2312", kBom + fileWithLabel("", kZhUtf8), 0, kZhGb,
         writtenWithLabel(kAddedDeclaration, kZhUtf8)},
        {"byte-order mark read as utf-8",
         kBom + fileWithLabel("<?xml version=\"1.0\" encoding=\"gb2312\"?>\n", kZhUtf8), 1, kZhUtf8,
         writtenWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n", kZhUtf8)},
        {"gbk caller", fileWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", kKunUtf8 + kZhUtf8), 2,
         kKunGbk + kZhGb, writtenWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n", kKunUtf8 + kZhUtf8)},
        {"utf-8 file unchanged", fileWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", kZhUtf8), 1,
         kZhUtf8, writtenWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n", kZhUtf8)},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.writeFile("/old.xml", c.file);
        XmlConfigureTool tool;
        ASSERT_TRUE(tool.open(dir.under("/old.xml"), c.charset, XmlConfigureTool::MODE_READ_WRITE)) << c.name;
        EXPECT_EQ(c.inMemory, labelOf(tool, "N")) << c.name;
        ASSERT_TRUE(tool.close()) << c.name;
        EXPECT_EQ(c.written, dir.readFile("/old.xml")) << c.name;

        // What was written reads back the same.
        XmlConfigureTool again;
        // The caller's charset is the same as before but the file is now UTF-8, so for the GB2312
        // and GBK callers this checks the conversion in the other direction as well.
        ASSERT_TRUE(again.open(dir.under("/old.xml"), c.charset, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
        EXPECT_EQ(c.inMemory, labelOf(again, "N")) << c.name;
    }
}

TEST(XmlConfigureTool, TextThatConvertsOnlyInPartIsNeverLoadedOrWritten)
{
    TempDir dir;
    // FF FF is no GB2312 character, but the valid text after it would convert. Loading only that
    // part would lose data at the next close, so the whole file is refused.
    const std::string badGb = fileWithLabel("<?xml version=\"1.0\" encoding=\"gb2312\"?>\n", "\xFF\xFF" + kZhGb);
    // The euro sign is valid UTF-8 but has no place in GB2312, so this file fails only for a
    // caller with charset 0.
    const std::string euro = fileWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", "\xE2\x82\xAC");
    const std::string good = fileWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", kZhUtf8);
    dir.writeFile("/badgb.xml", badGb);
    dir.writeFile("/euro.xml", euro);
    dir.writeFile("/good.xml", good);

    struct Case {
        const char* name;
        const char* file;
        int charset;
    } refused[] = {
        {"invalid gb2312 bytes", "/badgb.xml", 1},
        {"character gb2312 lacks", "/euro.xml", 0},
    };
    for (const Case& c : refused) {
        // The tool holds a good document before the refused open. That shows that the failure
        // drops the old document too, instead of leaving it reachable or letting close write it to
        // either path.
        XmlConfigureTool tool;
        ASSERT_TRUE(tool.open(dir.under("/good.xml"), 1, XmlConfigureTool::MODE_READ_WRITE)) << c.name;
        EXPECT_FALSE(tool.open(dir.under(c.file), c.charset, XmlConfigureTool::MODE_READ_WRITE)) << c.name;
        NodePtr node;
        EXPECT_FALSE(tool.getConfigNode("N", node)) << c.name;  // no root left behind
        EXPECT_TRUE(tool.close()) << c.name;                    // not open: writes nothing
    }
    EXPECT_EQ(badGb, dir.readFile("/badgb.xml"));
    EXPECT_EQ(euro, dir.readFile("/euro.xml"));
    EXPECT_EQ(good, dir.readFile("/good.xml"));

    // A value set in the caller's charset that does not convert back to
    // UTF-8: close fails, the file keeps its content and the tool stays open.
    XmlConfigureTool tool;
    ASSERT_TRUE(tool.open(dir.under("/good.xml"), 0, XmlConfigureTool::MODE_READ_WRITE));
    NodePtr root;
    ASSERT_TRUE(tool.getConfigNode("N", root));
    ItemPtr item(new XmlConfigureItem(0));
    item->setProperty("name", "bad");
    item->setProperty("value", "\xFF\xFF");
    root->addConfigItem(item);
    EXPECT_FALSE(tool.close());
    EXPECT_EQ(good, dir.readFile("/good.xml"));
    // The view still refers to the element inside the document, so correcting the value here is
    // enough. The second close then writes the file without another open, which shows that the
    // failed one kept both the document and the path.
    item->setProperty("value", kZhGb);
    ASSERT_TRUE(tool.close());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"Root\">\n\t<Configure name=\"N\" label=\"" +
                  kZhUtf8 + "\">\n\t\t<ConfigItem name=\"bad\" value=\"" + kZhUtf8 + "\" />\n\t</Configure>\n</Configure>\n",
              dir.readFile("/good.xml"));
}

// Old firmware wrote GB2312 names into files declared UTF-8. Each value is
// read as what it is; "大门" in GB2312 ends with a byte that TinyXML reads as
// the lead of a four-byte character, so read as UTF-8 it would swallow the
// closing quote.
TEST(XmlConfigureTool, GB2312ValuesInAFileDeclaredUtf8AreReadOneByOne)
{
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    // The GB2312 label stands between two UTF-8 ones, so the file is valid in neither charset as a
    // whole: B4 cannot start a UTF-8 character, and 96 87 inside the other labels is no GB2312
    // pair. This is what forces the choice value by value. If the quote after the middle label
    // were swallowed, node B would suffer, and the node count and its label would show it.
    const std::string body = "<Configure name=\"Root\">\n\t<Configure name=\"A\" label=\"" + kZhUtf8 +
                             "\"/>\n\t<Configure name=\"N\" label=\"" + doorGb + "\"/>\n\t<Configure name=\"B\" label=\"" +
                             kZhUtf8 + "\"/>\n</Configure>\n";
    struct Case {
        const char* name;
        std::string file;
        int charset;
        std::string door;
        std::string zh;
    } cases[] = {
        {"declared utf-8, utf-8 caller", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + body, 1, doorUtf8, kZhUtf8},
        {"declared utf-8, gb2312 caller", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body, 0, doorGb, kZhGb},
        {"declaration without encoding", "<?xml version=\"1.0\"?>\n" + body, 1, doorUtf8, kZhUtf8},
        {"byte-order mark", kBom + body, 1, doorUtf8, kZhUtf8},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.writeFile("/old.xml", c.file);
        XmlConfigureTool tool;
        ASSERT_TRUE(tool.open(dir.under("/old.xml"), c.charset, XmlConfigureTool::MODE_READ_WRITE)) << c.name;
        EXPECT_EQ(c.zh, labelOf(tool, "A")) << c.name;
        EXPECT_EQ(c.door, labelOf(tool, "N")) << c.name;
        EXPECT_EQ(c.zh, labelOf(tool, "B")) << c.name;
        std::vector<NodePtr> nodes;
        EXPECT_TRUE(tool.getAllConfigNodeList(nodes));
        EXPECT_EQ(3u, nodes.size()) << c.name;
        // Written back in UTF-8 throughout.
        ASSERT_TRUE(tool.close()) << c.name;
        const std::string written = dir.readFile("/old.xml");
        // checkUtf8 gives a non-zero result for well-formed text. Wrongly converted text can be
        // well-formed too, so the next line looks for the exact label.
        EXPECT_NE(0, checkUtf8(written.c_str())) << c.name;
        EXPECT_NE(std::string::npos, written.find("label=\"" + doorUtf8 + "\"")) << c.name;
    }
}

// A file declared UTF-8 that is GB2312 as a whole is read as GB2312
// throughout: "1楼" in GB2312 (31 C2 A5) would pass as the UTF-8 of "1¥" on
// its own. A file that is neither still goes value by value.
TEST(XmlConfigureTool, AFileThatIsGB2312AsAWholeIsReadAsGB2312Throughout)
{
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    const std::string floorGb = "1\xC2\xA5";
    const std::string floorUtf8 = "1\xE6\xA5\xBC";
    auto file = [](const std::string& a, const std::string& b) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Configure name=\"Root\">\n\t<Configure name=\"A\" label=\"" +
               a + "\"/>\n\t<Configure name=\"B\" label=\"" + b + "\"/>\n</Configure>\n";
    };
    struct Case {
        const char* name;
        std::string file;
        int charset;
        std::string a;
        std::string b;
    } cases[] = {
        {"gb2312 as a whole, utf-8 caller", file(floorGb, doorGb), 1, floorUtf8, doorUtf8},
        {"gb2312 as a whole, gb2312 caller", file(floorGb, doorGb), 0, floorGb, doorGb},
        {"gb2312 after a byte-order mark", kBom + file(floorGb, doorGb), 1, floorUtf8, doorUtf8},
        {"neither: value by value", file(kZhUtf8, doorGb), 1, kZhUtf8, doorUtf8},
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.writeFile("/old.xml", c.file);
        XmlConfigureTool tool;
        ASSERT_TRUE(tool.open(dir.under("/old.xml"), c.charset, XmlConfigureTool::MODE_READ_ONLY)) << c.name;
        EXPECT_EQ(c.a, labelOf(tool, "A")) << c.name;
        EXPECT_EQ(c.b, labelOf(tool, "B")) << c.name;
    }
}

// A tool kept and opened again (IRPowerDefaultConfig of sensorctl does so)
// reads each file by its own declaration: after a file declared UTF-8, a
// file without a declaration is GB2312. "模" in GB2312 has the form of a
// two-byte UTF-8 character, so taken for UTF-8 it would stay unconverted.
TEST(XmlConfigureTool, AReusedToolForgetsWhatTheFileBeforeDeclared)
{
    const std::string mouldGb = "\xC4\xA3";
    const std::string mouldUtf8 = "\xE6\xA8\xA1";
    TempDir dir;
    dir.writeFile("/utf8.xml", fileWithLabel("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", kZhUtf8));
    // This file exposes a remembered declaration: C4 A3 passes as UTF-8, so a tool that still
    // believed in UTF-8 would hand it over unconverted. The bytes D6 D0 CE C4 in the next file
    // cannot pass as UTF-8 and would come out right either way.
    dir.writeFile("/plain.xml", fileWithLabel("", mouldGb));
    dir.writeFile("/gb.xml", fileWithLabel("", kZhGb));

    XmlConfigureTool tool;
    // Within a round the files are opened one after another without a close between them. The
    // second round repeats this after a close, so both ways of reusing a tool are covered.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(tool.open(dir.under("/utf8.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
        EXPECT_EQ(kZhUtf8, labelOf(tool, "N"));
        ASSERT_TRUE(tool.open(dir.under("/plain.xml"), 1, XmlConfigureTool::MODE_READ_ONLY)) << round;
        EXPECT_EQ(mouldUtf8, labelOf(tool, "N")) << round;
        ASSERT_TRUE(tool.open(dir.under("/utf8.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
        ASSERT_TRUE(tool.open(dir.under("/gb.xml"), 1, XmlConfigureTool::MODE_READ_ONLY)) << round;
        EXPECT_EQ(kZhUtf8, labelOf(tool, "N")) << round;
        EXPECT_TRUE(tool.close());
    }
}

TEST(XmlConfigureTool, OpenRefusesFilesOfAnotherShape)
{
    TempDir dir;
    // The second text leaves its outer element open. The last two parse well but fail on the root,
    // which must be a Configure element and carry a name attribute. An id does not replace the
    // name.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"not xml", "<Configure name=\"x\"><Configure></Configure>"},
        {"other root", "<ParameterConfig name=\"x\"/>"},
        {"root without name", "<Configure id=\"x\"/>"},
    };
    for (const Case& c : cases) {
        dir.writeFile("/f.xml", c.text);
        XmlConfigureTool tool;
        // Opened for writing on purpose: the close below could overwrite the file if the refused
        // open had left a path and a document behind.
        EXPECT_FALSE(tool.open(dir.under("/f.xml"), 1, XmlConfigureTool::MODE_READ_WRITE)) << c.name;
        std::vector<NodePtr> all;
        EXPECT_FALSE(tool.getAllConfigNodeList(all)) << c.name;
        EXPECT_TRUE(tool.close()) << c.name;
        EXPECT_EQ(c.text, dir.readFile("/f.xml")) << c.name;
    }
    XmlConfigureTool tool;
    EXPECT_FALSE(tool.open(dir.under("/missing.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
}

TEST(XmlConfigureTool, ModesDecideWhatCloseWrites)
{
    TempDir dir;
    // CRLF, the missing indent and the missing final line break all differ from what close would
    // write, so even a rewrite with equal content would show in the modes that must not write.
    const std::string original = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Configure name=\"Root\">\r\n"
                                 "<Configure name=\"A\" on=\"false\"/></Configure>";
    struct Case {
        const char* name;
        int mode;
        bool writes;
    } cases[] = {{"read only", 1, false}, {"read write", 2, true}, {"unknown mode reads", 7, false}};
    for (const Case& c : cases) {
        dir.writeFile("/m.xml", original);
        XmlConfigureTool tool;
        ASSERT_TRUE(tool.open(dir.under("/m.xml"), 1, static_cast<XmlConfigureTool::OPEN_MODE>(c.mode))) << c.name;
        NodePtr a;
        ASSERT_TRUE(tool.getConfigNode("A", a)) << c.name;
        // The change is made in each mode. A read-only tool does not refuse it, it just never
        // reaches the disk.
        a->setProperty("on", true);
        ASSERT_TRUE(tool.close()) << c.name;
        const std::string expected = c.writes ? "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n<Configure name=\"Root\">\n"
                                                "\t<Configure name=\"A\" on=\"true\" />\n</Configure>\n"
                                              : original;
        EXPECT_EQ(expected, dir.readFile("/m.xml")) << c.name;

        // The document stays in memory after close, views included.
        bool on = false;
        EXPECT_TRUE(a->getProperty("on", on)) << c.name;
        EXPECT_TRUE(on) << c.name;
        NodePtr again;
        EXPECT_TRUE(tool.getConfigNode("A", again)) << c.name;
        EXPECT_TRUE(tool.close()) << c.name;  // a second close writes nothing
    }
}

TEST(XmlConfigureTool, CreateModeStartsAFreshDocument)
{
    TempDir dir;
    dir.writeFile("/other.xml", "<Configure name=\"Other\"><Configure name=\"Old\"/></Configure>");
    dir.writeFile("/scheme.xml", "this file is replaced, never read");

    XmlConfigureTool tool;
    // Opened first so that the tool already holds a document. The lookup of "Old" below then
    // proves that create mode drops it.
    ASSERT_TRUE(tool.open(dir.under("/other.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
    ASSERT_TRUE(tool.open(dir.under("/scheme.xml"), 1, XmlConfigureTool::MODE_CREATE));
    // The root name is taken when the document is made. This tool had none set by then, so its
    // file gets "HardwareConfig", while the second tool below sets "Fresh" before it opens and
    // gets that name.
    tool.setRootNodeName("LateName");  // changes nothing in the document already made

    NodePtr old;
    EXPECT_FALSE(tool.getConfigNode("Old", old));
    NodePtr scheme(new XmlConfigureNode("paramScheme", 1));
    struct Entry {
        const char* name;
        int value;
    } entries[] = {{"SchemeIndex", 2}, {"SchemeMode", 1}};
    for (const Entry& e : entries) {
        ItemPtr item(new XmlConfigureItem(1));
        EXPECT_NE(0, item->setProperty("name", e.name));
        EXPECT_NE(0, item->setProperty("value", e.value));
        // The item view ends with each round, but its element stays in the node. The node itself
        // joins the document only after the loop, complete with its items and in the order they
        // were added.
        scheme->addConfigItem(item);
    }
    tool.addConfigNode(scheme);
    ASSERT_TRUE(tool.close());
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n"
              "<Configure name=\"HardwareConfig\">\n"
              "\t<Configure name=\"paramScheme\">\n"
              "\t\t<ConfigItem name=\"SchemeIndex\" value=\"2\" />\n"
              "\t\t<ConfigItem name=\"SchemeMode\" value=\"1\" />\n"
              "\t</Configure>\n"
              "</Configure>\n",
              dir.readFile("/scheme.xml"));

    // Read back as sensorctl does.
    XmlConfigureTool reader;
    ASSERT_TRUE(reader.open(dir.under("/scheme.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
    NodePtr found;
    ASSERT_TRUE(reader.getConfigNode("paramScheme", found));
    std::vector<ItemPtr> items;
    ASSERT_TRUE(found->getItemList(items));
    ASSERT_EQ(2u, items.size());
    int value = 0;
    std::string name;
    EXPECT_TRUE(items[1]->getProperty("name", name));
    EXPECT_TRUE(items[1]->getProperty("value", value));
    EXPECT_EQ("SchemeMode", name);
    EXPECT_EQ(1, value);

    // A create after an open that parsed a file but refused its root.
    dir.writeFile("/wrong.xml", "<Other name=\"x\"/>");
    XmlConfigureTool fresh;
    fresh.setRootNodeName("Fresh");
    EXPECT_FALSE(fresh.open(dir.under("/wrong.xml"), 0, XmlConfigureTool::MODE_READ_WRITE));
    // The refused open parsed a document with the root "Other". Neither that root nor its path may
    // survive into this one: close writes only to the new path, and the refused file keeps its
    // text.
    ASSERT_TRUE(fresh.open(dir.under("/fresh.xml"), 0, XmlConfigureTool::MODE_CREATE));
    ASSERT_TRUE(fresh.close());
    EXPECT_EQ(kAddedDeclaration + "<Configure name=\"Fresh\" />\n", dir.readFile("/fresh.xml"));
    EXPECT_EQ("<Other name=\"x\"/>", dir.readFile("/wrong.xml"));
}

TEST(XmlConfigureTool, RemoveAndAddTopLevelNodes)
{
    TempDir dir;
    dir.writeFile("/r.xml", "<Configure name=\"R\"><Configure name=\"X\"/><Configure name=\"Y\"/><ConfigItem/>"
                            "<Configure name=\"X\" n=\"2\"/></Configure>");
    dir.writeFile("/items.xml", "<Configure name=\"R\"><ConfigItem name=\"X\"/></Configure>");

    XmlConfigureTool tool;
    ASSERT_TRUE(tool.open(dir.under("/r.xml"), 1, XmlConfigureTool::MODE_READ_WRITE));
    // True does not mean that something was removed: a name that matches nothing gives true as
    // well, as long as the root has Configure children to search.
    EXPECT_TRUE(tool.removeConfigNode("none"));
    // Removes both nodes named "X", also the one behind the ConfigItem, which leaves only "Y". The
    // nameless ConfigItem is not listed but stays in the written file.
    EXPECT_TRUE(tool.removeConfigNode("X"));
    std::vector<NodePtr> all;
    ASSERT_TRUE(tool.getAllConfigNodeList(all));
    ASSERT_EQ(1u, all.size());

    NodePtr added(new XmlConfigureNode("Z", 1));
    tool.addConfigNode(added);
    tool.addConfigNode(added);  // already in the document: not linked twice
    NodePtr empty;
    tool.addConfigNode(empty);  // nothing to add
    ASSERT_TRUE(tool.close());
    EXPECT_EQ(kAddedDeclaration + "<Configure name=\"R\">\n\t<Configure name=\"Y\" />\n\t<ConfigItem />\n"
                                  "\t<Configure name=\"Z\" />\n</Configure>\n",
              dir.readFile("/r.xml"));

    XmlConfigureTool onlyItems;
    ASSERT_TRUE(onlyItems.open(dir.under("/items.xml"), 1, XmlConfigureTool::MODE_READ_ONLY));
    // The root has a ConfigItem named "X" but no Configure child, so there is nothing to search.
    // The result is false and the item is not touched.
    EXPECT_FALSE(onlyItems.removeConfigNode("X"));

    XmlConfigureTool neverOpened;
    EXPECT_FALSE(neverOpened.removeConfigNode("X"));
    // With no document there is no root to link to, and the node already belongs to another tool.
    // The call has to return without doing harm.
    neverOpened.addConfigNode(added);
}

// A damaged old-format file must never be rewritten into one that cannot be
// opened again: declarations are printed unescaped, so their values are
// written only when they print as a valid declaration.
TEST(XmlConfigureTool, RewrittenFilesOpenAgain)
{
    // The parser turns &quot; into a plain quote, so the nested version value becomes 1.0"?> and,
    // printed as it is, would end the declaration early. Its encoding "a b" holds a space and is
    // no valid name. The rebuilt line therefore keeps only version 1.0.
    const std::string body = "<Configure name=\"Root\">\r\n\t<Configure name=\"N\" label=\"x\"/>\r\n"
                             "\t<Configure name=\"M\"><?xml version=\"1.0&quot;?>\" encoding=\"a b\"?></Configure>\r\n"
                             "</Configure>\r\n";
    const struct Case {
        const char* label;
        std::string declaration;
        std::string written;  // the first line written by close
    } cases[] = {
        {"version ends the declaration", "<?xml version=\"&quot;?>\" encoding=\"utf-8\"?>",
         "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"},
        {"standalone with a quote", "<?xml version=\"1.1\" encoding=\"utf-8\" standalone=\"&quot;?>\"?>",
         "<?xml version=\"1.1\" encoding=\"utf-8\" ?>\n"},
        {"no version", "<?xml encoding=\"utf-8\" standalone=\"yes\"?>",
         "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\" ?>\n"},
        {"valid values stay", "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>", kAddedDeclaration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        dir.writeFile("/old.xml", c.declaration + "\r\n" + body);
        XmlConfigureTool tool;
        ASSERT_TRUE(tool.open(dir.under("/old.xml"), 1, XmlConfigureTool::MODE_READ_WRITE));
        ASSERT_TRUE(tool.close());
        const std::string written = dir.readFile("/old.xml");
        // The comparison includes the line break. If the output had none, npos + 1 would wrap to 0
        // and give an empty string, which matches no row.
        EXPECT_EQ(c.written, written.substr(0, written.find('\n') + 1));
        // The nested declaration is rebuilt too.
        EXPECT_NE(std::string::npos, written.find("\t\t<?xml version=\"1.0\" ?>\n")) << written;

        XmlConfigureTool again;
        ASSERT_TRUE(again.open(dir.under("/old.xml"), 1, XmlConfigureTool::MODE_READ_WRITE));
        EXPECT_EQ("x", labelOf(again, "N"));
        ASSERT_TRUE(again.close());
        // The second rewrite must change nothing: once repaired, the file stays the same through
        // further open and close rounds.
        EXPECT_EQ(written, dir.readFile("/old.xml"));
    }
}

// UTF-8 text kept in UTF-8 is checked before it is parsed: a lone lead byte
// would swallow the closing quote after it, and the document would load
// with a shifted structure (here: an attribute "c" that the file does not
// hold) and be written back so.
TEST(XmlConfigureTool, BrokenUtf8IsRefusedAndNeverWrittenBack)
{
    TempDir dir;
    // E4 announces three bytes, so a parser that trusts it takes E4 80 and the closing quote as
    // one character. The label would then run on to the quote after b= and leave c="d" as an
    // attribute of its own. Reading the value as GB2312 does not help either, because 80 cannot be
    // the second byte of a pair.
    const std::string broken = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Configure name=\"Root\">\n"
                               "\t<Configure name=\"N\" label=\"\xE4\x80\" b=\" c=\"d\"/>\n</Configure>\n";
    dir.writeFile("/broken.xml", broken);
    // The declaration line is cut off here, so the byte-order mark alone marks this text as UTF-8.
    dir.writeFile("/bom.xml", kBom + broken.substr(broken.find('\n') + 1));
    for (const char* file : {"/broken.xml", "/bom.xml"}) {
        // The check must hold whether the text stays in UTF-8 or is converted for a GB2312 caller.
        for (int charset : {0, 1}) {
            XmlConfigureTool tool;
            EXPECT_FALSE(tool.open(dir.under(file), charset, XmlConfigureTool::MODE_READ_WRITE)) << file << charset;
            NodePtr node;
            EXPECT_FALSE(tool.getConfigNode("N", node));
            EXPECT_TRUE(tool.close());
        }
    }
    EXPECT_EQ(broken, dir.readFile("/broken.xml"));

    // GB2312 text is not UTF-8 and is not held to it.
    dir.writeFile("/gb.xml", fileWithLabel("<?xml version=\"1.0\" encoding=\"gb2312\"?>\n", kZhGb));
    XmlConfigureTool gb;
    // File and caller agree on GB2312, so the label comes back with the very bytes it has on disk.
    ASSERT_TRUE(gb.open(dir.under("/gb.xml"), 0, XmlConfigureTool::MODE_READ_ONLY));
    EXPECT_EQ(kZhGb, labelOf(gb, "N"));
}

}  // namespace
