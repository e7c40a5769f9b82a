#include "commonservice/DVDomainXmlFileManager.h"

#include "tests/support/ChildProgram.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>

#include <string>
#include <vector>
#include <sys/stat.h>

// A parameter type of this test with its writer facade: the element gets one
// attribute "value"; ok false makes the facade fail after it built the node.
struct FileTestParam {
    std::string value;
    bool ok;
};

bool buildDomainXmlNode(const std::string& nodeName, const FileTestParam& param, SafePointer<DomainXmlNode>& out)
{
    out = SafePointer<DomainXmlNode>(new DomainXmlNode(nodeName));
    out->setProperty("value", param.value);
    return param.ok;
}

namespace {

class DVDomainXmlFileManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir.setAsFirmwareRoot();
        ::mkdir(m_dir.under("/cfg").c_str(), 0755);
    }

    SafePointer<DVDomainXmlFileManager> loaded(const std::string& devicePath)
    {
        SafePointer<DVDomainXmlFileManager> file(new DVDomainXmlFileManager());
        EXPECT_TRUE(file->load(devicePath));
        return file;
    }

    TempDir m_dir;
};

TEST_F(DVDomainXmlFileManagerTest, UnreadableFilesStartAsEmptyRootNode)
{
    struct Case {
        const char* label;
        const char* content;  // null: no file
    };
    const Case cases[] = {
        {"missing", nullptr}, {"empty", ""}, {"not well-formed", "<Root><A></Root>"}, {"no element", "<!-- x -->"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.content != nullptr) {
            m_dir.writeFile("/cfg/f.xml", c.content);
        }
        SafePointer<DVDomainXmlFileManager> file = loaded("/cfg/f.xml");
        EXPECT_EQ(file->getFilePath(), "/cfg/f.xml");
        ASSERT_TRUE(file->saveFile());
        EXPECT_EQ(m_dir.readFile("/cfg/f.xml"), "<RootNode />\n");
        ::remove(m_dir.under("/cfg/f.xml").c_str());
    }
}

TEST_F(DVDomainXmlFileManagerTest, ReplacingAnElementRewritesTheWholeFile)
{
    m_dir.writeFile("/cfg/net.xml",
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- old -->\r\n<Config version=\"2\">\r\n"
                    "    <A value=\"1\"><Inner/></A>\r\n    <B/>\r\n    <A value=\"2\"/>\r\n    <C x=\"y\"/>\r\n"
                    "</Config>\r\n");
    SafePointer<DVDomainXmlFileManager> file = loaded("/cfg/net.xml");

    EXPECT_TRUE(file->setDomainNode("A", FileTestParam{"new", true}));
    EXPECT_TRUE(file->setDomainNode("B", FileTestParam{"b1", true}));
    EXPECT_TRUE(file->setDomainNode("B", FileTestParam{"b2", true}));
    EXPECT_TRUE(file->setDomainNode("D", FileTestParam{"&<>", true}));
    EXPECT_EQ(file->getChangeCount(), 4u);
    ASSERT_TRUE(file->saveFile());
    EXPECT_EQ(m_dir.readFile("/cfg/net.xml"),
              "<Config version=\"2\">\n"
              "\t<C x=\"y\" />\n"
              "\t<A value=\"new\" />\n"
              "\t<B value=\"b2\" />\n"
              "\t<D value=\"&amp;&lt;&gt;\" />\n"
              "</Config>\n");

    // A facade that fails leaves the document as it was.
    EXPECT_FALSE(file->setDomainNode("C", FileTestParam{"lost", false}));
    EXPECT_EQ(file->getChangeCount(), 4u);
    ASSERT_TRUE(file->saveFile());
    EXPECT_NE(m_dir.readFile("/cfg/net.xml").find("<C x=\"y\" />"), std::string::npos);
    EXPECT_EQ(m_dir.readFile("/cfg/net.xml").find("lost"), std::string::npos);
}

TEST_F(DVDomainXmlFileManagerTest, WrittenCharacterSet)
{
    struct Case {
        const char* label;
        std::string value;
        std::string written;  // the attribute as it must be in the file
        std::string printed;
    };
    const std::string rawLine = "writeDomainXmlFile /cfg/name.xml holds bytes that are not GB2312, kept as they are \n";
    const Case cases[] = {
        {"ascii", "plain", "plain", ""},
        {"utf-8 kept byte for byte", "\xE4\xB8\xAD\xE6\x96\x87", "\xE4\xB8\xAD\xE6\x96\x87", ""},
        {"gb2312 converted to utf-8", "\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87", ""},
        // A raw command byte (a PTZ command starts with 0xFF) never costs the
        // file: it is kept, and the GB2312 text beside it is still converted.
        {"raw bytes kept, gb2312 around them converted", "\xD6\xD0\xFF\x01\xCE\xC4",
         "\xE4\xB8\xAD\xFF&#x01;\xE6\x96\x87", rawLine},
        // A lone byte that would swallow the closing quote on the next load.
        {"lone lead byte replaced", "\xD6\xD0\xD6", "\xE4\xB8\xAD?", rawLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        m_dir.writeFile("/cfg/name.xml", "<Root>\n\t<Old />\n</Root>\n");
        SafePointer<DVDomainXmlFileManager> file = loaded("/cfg/name.xml");
        ASSERT_TRUE(file->setDomainNode("Name", FileTestParam{c.value, true}));
        testing::internal::CaptureStdout();
        const bool saved = file->saveFile();
        fflush(stdout);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(saved);
        EXPECT_EQ(output, c.printed);
        EXPECT_EQ(m_dir.readFile("/cfg/name.xml"),
                  "<Root>\n\t<Old />\n\t<Name value=\"" + c.written + "\" />\n</Root>\n");
        // The written file loads again with its structure whole.
        SafePointer<DomainXmlNode> root;
        ASSERT_TRUE(DomainXmlNode::parseXmlString(m_dir.readFile("/cfg/name.xml"), root));
        std::vector<SafePointer<DomainXmlNode> > children;
        ASSERT_TRUE(root->getChildNodeList(children));
        EXPECT_EQ(children.size(), 2u);
        testing::internal::CaptureStdout();
        EXPECT_TRUE(file->close());
        fflush(stdout);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(file->getFilePath(), "");
    }
}

// One file gathers values of several sources: the encoding is decided per
// value, so one GB2312 value (or a raw command) never garbles the UTF-8
// values beside it.
TEST_F(DVDomainXmlFileManagerTest, MixedEncodingsAreDecidedPerValue)
{
    const std::string gateUtf8 = "\xE5\x89\x8D\xE9\x97\xA8\xE6\x91\x84\xE5\x83\x8F\xE6\x9C\xBA";
    const std::string doorGb = "\xB4\xF3\xC3\xC5";
    const std::string doorUtf8 = "\xE5\xA4\xA7\xE9\x97\xA8";
    const std::string zhUtf8 = "\xE4\xB8\xAD\xE6\x96\x87";
    // A file already on disk in UTF-8 (an earlier run), loaded again.
    m_dir.writeFile("/cfg/mix.xml", "<Root>\n\t<CMS name=\"" + gateUtf8 + "\" id=\"" + zhUtf8 + "01\" />\n</Root>\n");
    SafePointer<DVDomainXmlFileManager> file = loaded("/cfg/mix.xml");
    ASSERT_TRUE(file->setDomainNode("Door", FileTestParam{doorGb, true}));
    ASSERT_TRUE(file->setDomainNode("Zh", FileTestParam{zhUtf8, true}));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(file->saveFile());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    const std::string expected = "<Root>\n\t<CMS name=\"" + gateUtf8 + "\" id=\"" + zhUtf8 + "01\" />\n\t<Door value=\"" +
                                 doorUtf8 + "\" />\n\t<Zh value=\"" + zhUtf8 + "\" />\n</Root>\n";
    EXPECT_EQ(m_dir.readFile("/cfg/mix.xml"), expected);

    // Saved again (the next run): the same file.
    SafePointer<DVDomainXmlFileManager> again = loaded("/cfg/mix.xml");
    ASSERT_TRUE(again->saveFile());
    EXPECT_EQ(m_dir.readFile("/cfg/mix.xml"), expected);

    // A raw command among them: its bytes stay, every text value is right.
    ASSERT_TRUE(again->setDomainNode("Cmd", FileTestParam{doorGb + "\xFF\x01", true}));
    testing::internal::CaptureStdout();
    ASSERT_TRUE(again->saveFile());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "writeDomainXmlFile /cfg/mix.xml holds bytes that are not GB2312, kept as they are \n");
    const std::string withRaw = m_dir.readFile("/cfg/mix.xml");
    EXPECT_NE(withRaw.find("<CMS name=\"" + gateUtf8 + "\" id=\"" + zhUtf8 + "01\" />"), std::string::npos);
    EXPECT_NE(withRaw.find("<Door value=\"" + doorUtf8 + "\" />"), std::string::npos);
    EXPECT_NE(withRaw.find("<Cmd value=\"" + doorUtf8 + "\xFF&#x01;\" />"), std::string::npos);
}

TEST_F(DVDomainXmlFileManagerTest, SaveFailuresAndClose)
{
    // A directory that cannot be made (its name is taken by a file): the save
    // fails, close keeps the path.
    m_dir.writeFile("/blocked", "a file");
    SafePointer<DVDomainXmlFileManager> orphan = loaded("/blocked/dir/a.xml");
    EXPECT_FALSE(orphan->saveFile());
    EXPECT_FALSE(orphan->close());
    EXPECT_EQ(orphan->getFilePath(), "/blocked/dir/a.xml");
    EXPECT_EQ(m_dir.readFile("/blocked"), "a file");

    // Once it can be made, the next save makes it and succeeds.
    ::remove(m_dir.under("/blocked").c_str());
    EXPECT_TRUE(orphan->saveFile());
    EXPECT_EQ(m_dir.readFile("/blocked/dir/a.xml"), "<RootNode />\n");

    // After a successful close the path is gone and saving touches nothing.
    SafePointer<DVDomainXmlFileManager> file = loaded("/cfg/c.xml");
    EXPECT_TRUE(file->close());
    EXPECT_EQ(file->getFilePath(), "");
    ::remove(m_dir.under("/cfg/c.xml").c_str());
    EXPECT_FALSE(file->saveFile());
    EXPECT_FALSE(m_dir.exists("/cfg/c.xml"));
}

// The folder of a configuration file removed while the run goes on is made
// again by the next save: what was migrated into the file is not lost.
TEST_F(DVDomainXmlFileManagerTest, RemovedFolderIsMadeAgain)
{
    m_dir.writeFile("/cfg/domain/net.xml", "<Config>\n\t<A value=\"1\" />\n</Config>\n");
    SafePointer<DVDomainXmlFileManager> file = loaded("/cfg/domain/net.xml");
    ASSERT_TRUE(file->setDomainNode("B", FileTestParam{"2", true}));
    ::remove(m_dir.under("/cfg/domain/net.xml").c_str());
    ASSERT_EQ(::rmdir(m_dir.under("/cfg/domain").c_str()), 0);
    ASSERT_TRUE(file->saveFile());
    EXPECT_EQ(m_dir.readFile("/cfg/domain/net.xml"),
              "<Config>\n\t<A value=\"1\" />\n\t<B value=\"2\" />\n</Config>\n");
}

// The calls of a shim call log ("<n> <call> <path>[ <second path>][ failed]")
// as (call, rest of the line).
std::vector<std::pair<std::string, std::string>> shimCalls(const std::string& logPath)
{
    std::vector<std::pair<std::string, std::string>> calls;
    std::istringstream in(readWholeFile(logPath));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long n = 0;
        std::string call;
        std::string rest;
        fields >> n >> call;
        std::getline(fields >> std::ws, rest);
        calls.emplace_back(call, rest);
    }
    return calls;
}

bool endsWith(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A save that has to make its folder again, where the sync of the folder's
// parent fails: the folder's entry may be gone after a power cut, with the
// file in it, so the save does not count until the parent is synced. Once,
// the save made again syncs the parent before the file goes in; every time
// (the parent's sync asked again at each save failing again, even where the
// file's own folder would sync), the save counts as not done. Where nothing
// fails, or the file system cannot sync a folder at all, it is done.
TEST_F(DVDomainXmlFileManagerTest, SaveWhoseNewFolderIsNotSyncedFails)
{
    struct Case {
        const char* label;
        int error;  // of the failing folder syncs (0: none fails)
        const char* failAt;  // the counts of the folder syncs that fail
        bool later;  // every folder sync after them fails too
        bool saved;
    };
    const Case cases[] = {
        {"nothing fails", 0, "1", false, true},
        {"the parent's sync fails once (EIO)", EIO, "1", false, true},
        {"every folder sync fails (EIO)", EIO, "1", true, false},
        // The first three folder syncs are the parent's, one at each save.
        {"the parent's sync fails at each save (EIO)", EIO, "1,2,3", false, false},
        {"the parent cannot be synced at all (EINVAL)", EINVAL, "1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string folder = "/cfg/" + std::to_string(&c - cases);
        const std::string log = m_dir.under("/calls" + std::to_string(&c - cases) + ".txt");
        const std::vector<std::string> settings = {c.error == 0 ? "FW_SHIM_FAIL_CALLS=" : "FW_SHIM_FAIL_CALLS=syncdir",
                                                   std::string("FW_SHIM_FAIL_AT=") + c.failAt,
                                                   std::string("FW_SHIM_FAIL_LATER=") + (c.later ? "1" : "0"),
                                                   "FW_SHIM_FAIL_ERRNO=" + std::to_string(c.error),
                                                   "FW_SHIM_LOG_FILE=" + log};
        EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_DOMAIN_SAVE, {folder + "/a.xml"}, settings),
                  c.saved ? 0 : 1);
        if (!c.saved) {
            // Each sync that failed was the parent's.
            for (const auto& call : shimCalls(log)) {
                if (call.first == "syncdir" && endsWith(call.second, " failed")) {
                    EXPECT_EQ(call.second, m_dir.under("/cfg") + " failed") << readWholeFile(log);
                }
            }
        }
        if (!c.saved || c.error == EINVAL) {
            continue;
        }
        // The folder's parent was synced without a failure before the file
        // was put into the folder.
        bool parentSynced = false;
        for (const auto& call : shimCalls(log)) {
            if (call.first == "syncdir" && call.second == m_dir.under("/cfg")) {
                parentSynced = true;
            }
            if (call.first == "rename" && endsWith(call.second, folder + "/a.xml")) {
                EXPECT_TRUE(parentSynced) << readWholeFile(log);
                break;
            }
        }
    }
}

// One failed call of a save (the new file's creation, a write, its sync,
// its close, the rename, the folder's sync): the save is made again, whole,
// with a new file, and counts as done; the file holds the document, synced,
// its folder synced after the last rename, and no file is synced twice. A
// fault that stays fails each of the three saves, and the save counts as
// not done: the old bytes are still there (or, after a rename whose folder
// sync failed, the same document), and no new file is left.
TEST_F(DVDomainXmlFileManagerTest, FailedSaveIsMadeAgainWhole)
{
    struct Case {
        const char* kind;
        const char* onPath;  // the failing calls are those on paths holding this
        int error;
    };
    const Case cases[] = {
        {"open", ".tmp.", ENOSPC}, {"open", ".tmp.", EROFS}, {"write", ".tmp.", ENOSPC},
        {"fsync", ".tmp.", EIO},   {"close", ".tmp.", EIO},  {"rename", ".tmp.", EIO},
        {"syncdir", "/cfg/net", EIO},
    };
    const std::string text = "<Config>\n\t<A value=\"1\" />\n</Config>\n";
    for (const Case& c : cases) {
        for (bool stays : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + " fails (" + std::to_string(c.error) + ")" + (stays ? " every time" : " once"));
            const std::string folder = "/cfg/net" + std::to_string(&c - cases) + (stays ? "s" : "");
            const std::string path = folder + "/a.xml";
            m_dir.writeFile(path, text);
            const std::string log = m_dir.under(folder + ".calls");
            const std::vector<std::string> settings = {std::string("FW_SHIM_FAIL_CALLS=") + c.kind,
                                                       std::string("FW_SHIM_FAIL_PATH=") + c.onPath, "FW_SHIM_FAIL_AT=1",
                                                       std::string("FW_SHIM_FAIL_LATER=") + (stays ? "1" : "0"),
                                                       "FW_SHIM_FAIL_ERRNO=" + std::to_string(c.error),
                                                       "FW_SHIM_LOG_FILE=" + log};
            EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_DOMAIN_SAVE, {path}, settings), stays ? 1 : 0);
            EXPECT_EQ(m_dir.readFile(path), text);
            std::vector<std::string> entries;
            for (const auto& entry : std::filesystem::directory_iterator(m_dir.under(folder))) {
                entries.push_back(entry.path().filename().string());
            }
            EXPECT_EQ(entries, std::vector<std::string>{"a.xml"});
            const std::vector<std::pair<std::string, std::string>> calls = shimCalls(log);
            std::set<std::string> synced;
            int made = 0;
            bool renamed = false;
            bool syncedAfterRename = false;
            for (const auto& call : calls) {
                const bool failed = endsWith(call.second, " failed");
                if (call.first == "open") {
                    ++made;
                } else if (call.first == "fsync") {
                    EXPECT_TRUE(synced.insert(call.second).second) << "synced twice: " << call.second;
                } else if (call.first == "rename" && !failed) {
                    renamed = true;
                    syncedAfterRename = false;
                } else if (call.first == "syncdir" && !failed) {
                    syncedAfterRename = renamed;
                }
            }
            EXPECT_EQ(made, stays ? 3 : 2) << readWholeFile(log);
            if (!stays) {
                EXPECT_TRUE(syncedAfterRename) << readWholeFile(log);
            }
        }
    }
}

// A file is written when the disk may not hold its document: after a change
// since the load or the last save, or when it could not be read at the load.
TEST_F(DVDomainXmlFileManagerTest, OnlyWhatTheDiskLacksIsWritten)
{
    const std::string oldForm = "<Config>\r\n    <A value=\"1\"/>\r\n</Config>\r\n";
    m_dir.writeFile("/cfg/kept.xml", oldForm);
    SafePointer<DVDomainXmlFileManager> kept = loaded("/cfg/kept.xml");
    EXPECT_FALSE(kept->needsSave());
    EXPECT_TRUE(kept->saveChanges());
    EXPECT_TRUE(kept->close());
    EXPECT_EQ(m_dir.readFile("/cfg/kept.xml"), oldForm);

    SafePointer<DVDomainXmlFileManager> missing = loaded("/cfg/missing.xml");
    EXPECT_TRUE(missing->needsSave());
    EXPECT_TRUE(missing->saveChanges());
    EXPECT_FALSE(missing->needsSave());
    EXPECT_EQ(m_dir.readFile("/cfg/missing.xml"), "<RootNode />\n");

    m_dir.writeFile("/cfg/changed.xml", oldForm);
    SafePointer<DVDomainXmlFileManager> changed = loaded("/cfg/changed.xml");
    ASSERT_TRUE(changed->setDomainNode("B", FileTestParam{"2", true}));
    EXPECT_TRUE(changed->needsSave());
    EXPECT_TRUE(changed->saveChanges());
    EXPECT_FALSE(changed->needsSave());
    const std::string written = m_dir.readFile("/cfg/changed.xml");
    EXPECT_EQ(written, "<Config>\n\t<A value=\"1\" />\n\t<B value=\"2\" />\n</Config>\n");
    // Unchanged since: neither a second saveChanges nor close writes again.
    ::remove(m_dir.under("/cfg/changed.xml").c_str());
    EXPECT_TRUE(changed->saveChanges());
    EXPECT_TRUE(changed->close());
    EXPECT_FALSE(m_dir.exists("/cfg/changed.xml"));
}

// A file that was read but is no document keeps its bytes under a free name
// beside it before its first save replaces it: "<name>.kept", the next free
// "<name>.kept.<n>" when another file has that name, and the same name again
// when an earlier boot, cut off after the keep-aside, gave it already.
TEST_F(DVDomainXmlFileManagerTest, DamagedFileKeepsItsBytesUnderAFreeName)
{
    struct Case {
        const char* label;
        const char* damaged;
        // What is beside the file before the load: "other" another file at
        // ".kept", "same" a second name of the file there, "" nothing.
        std::string beside;
        const char* keptAs;
    };
    const Case cases[] = {
        {"not well-formed, nothing beside", "<Root><A value=\"1\" /></Ro", "", ".kept"},
        {"no element, nothing beside", "<?xml version=\"1.0\"?>\n<!-- cut -->", "", ".kept"},
        {"cut short, another file at .kept", "<Root>\n\t<A value=\"", "other", ".kept.1"},
        {"cut short, kept by an earlier boot", "<Root>\n\t<A", "same", ".kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = "/cfg/" + std::to_string(&c - cases) + "/d.xml";
        m_dir.writeFile(path, c.damaged);
        if (c.beside == "other") {
            m_dir.writeFile(path + ".kept", "other");
        } else if (c.beside == "same") {
            ASSERT_EQ(::link(m_dir.under(path).c_str(), m_dir.under(path + ".kept").c_str()), 0);
        }
        SafePointer<DVDomainXmlFileManager> file = loaded(path);
        EXPECT_TRUE(file->needsSave());
        ::testing::internal::CaptureStdout();
        const bool saved = file->saveFile();
        const std::string out = ::testing::internal::GetCapturedStdout();
        ASSERT_TRUE(saved) << out;
        EXPECT_EQ(out, "DVDomainXmlFileManager::saveFile " + path + " is no document, kept as " + path + c.keptAs +
                           " \n");
        EXPECT_EQ(m_dir.readFile(path), "<RootNode />\n");
        EXPECT_EQ(m_dir.readFile(path + c.keptAs), c.damaged);
        EXPECT_EQ(m_dir.exists(path + ".kept.1"), std::string(c.keptAs) == ".kept.1");
        if (c.beside == "other") {
            EXPECT_EQ(m_dir.readFile(path + ".kept"), "other");
        }
        // Kept once: later saves only write the document.
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(file->saveFile());
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    }

    // An empty file has nothing to keep.
    m_dir.writeFile("/cfg/empty.xml", "");
    SafePointer<DVDomainXmlFileManager> empty = loaded("/cfg/empty.xml");
    EXPECT_TRUE(empty->saveFile());
    EXPECT_EQ(m_dir.readFile("/cfg/empty.xml"), "<RootNode />\n");
    EXPECT_FALSE(m_dir.exists("/cfg/empty.xml.kept"));
}

// The keep-aside of a damaged file meets a fault for a whole boot: links
// that fail write nothing (the next boot tries again); a link that the file
// system refuses renames the file to the free name instead; folder syncs
// that fail after the link write nothing, and the next boot finds the name
// made.
TEST_F(DVDomainXmlFileManagerTest, DamagedFileWhoseKeepAsideFails)
{
    const std::string damaged = "<Root><A value=\"1\" /></Ro";
    struct Case {
        const char* label;
        std::vector<std::string> settings;
        bool saved;
        bool keptFirst;  // the bytes are at ".kept" after the first save
    };
    const Case cases[] = {
        {"every link EIO",
         {"FW_SHIM_FAIL_CALLS=link", "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1", "FW_SHIM_FAIL_ERRNO=5"},
         false,
         false},
        {"link refused (EPERM)", {"FW_SHIM_FAIL_CALLS=link", "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_ERRNO=1"}, true, true},
        {"link refused, no room (ENOSPC)",
         {"FW_SHIM_FAIL_CALLS=link", "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_ERRNO=28"},
         true,
         true},
        {"every folder sync EIO",
         {"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1", "FW_SHIM_FAIL_ERRNO=5"},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = "/cfg/" + std::to_string(&c - cases) + "/d.xml";
        m_dir.writeFile(path, damaged);
        EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_DOMAIN_SAVE, {path}, c.settings), c.saved ? 0 : 1);
        EXPECT_EQ(m_dir.readFile(path), c.saved ? "<RootNode />\n" : damaged);
        EXPECT_EQ(m_dir.exists(path + ".kept"), c.keptFirst);
        if (c.keptFirst) {
            EXPECT_EQ(m_dir.readFile(path + ".kept"), damaged);
        }
        // The next boot, without the fault.
        EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_DOMAIN_SAVE, {path}, {}), 0);
        EXPECT_EQ(m_dir.readFile(path + ".kept"), damaged);
        EXPECT_FALSE(m_dir.exists(path + ".kept.1"));
        EXPECT_EQ(m_dir.readFile(path), "<RootNode />\n");
    }
}

// A file that is there but cannot be read (its open or a read fails) is
// never written: its bytes stay. Reads that come back short are read on.
TEST_F(DVDomainXmlFileManagerTest, FileThatCannotBeReadIsNeverWritten)
{
    const std::string written = "<Config>\n\t<A value=\"1\" />\n</Config>\n";
    struct Case {
        const char* label;
        std::vector<std::string> settings;
        bool saved;
    };
    const Case cases[] = {
        {"open EIO", {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_ERRNO=5"}, false},
        {"open EACCES", {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_ERRNO=13"}, false},
        {"open EMFILE", {"FW_SHIM_READ_FAIL_CALLS=readopen", "FW_SHIM_READ_FAIL_ERRNO=24"}, false},
        {"read EIO", {"FW_SHIM_READ_FAIL_CALLS=read", "FW_SHIM_READ_FAIL_ERRNO=5"}, false},
        {"short reads", {"FW_SHIM_READ_FAIL_CALLS=read", "FW_SHIM_READ_SHORT=1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = "/cfg/" + std::to_string(&c - cases) + "/u.xml";
        m_dir.writeFile(path, written);
        std::vector<std::string> settings = c.settings;
        settings.insert(settings.end(), {"FW_SHIM_READ_FAIL_AT=1", "FW_SHIM_READ_FAIL_LATER=1",
                                         "FW_SHIM_READ_FAIL_PATH=/u.xml"});
        EXPECT_EQ(runChildUnderShim(FW_FILE_SHIM, m_dir.path(), FW_DOMAIN_SAVE, {path}, settings), c.saved ? 0 : 1);
        EXPECT_EQ(m_dir.readFile(path), written);
        EXPECT_FALSE(m_dir.exists(path + ".kept"));
    }
}

TEST_F(DVDomainXmlFileManagerTest, LastHandleSavesTheFile)
{
    {
        SafePointer<DVDomainXmlFileManager> file = loaded("/cfg/last.xml");
        SafePointer<DVDomainXmlFileManager> shared(file);
        ASSERT_TRUE(file->setDomainNode("Kept", FileTestParam{"1", true}));
    }
    EXPECT_EQ(m_dir.readFile("/cfg/last.xml"), "<RootNode>\n\t<Kept value=\"1\" />\n</RootNode>\n");
}

}  // namespace
