#include "commonservice/DVDeviceFileManager.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A parameter type of this test with its writer facade: one attribute
// "value"; ok false makes the facade fail.
struct ManagerTestParam {
    std::string value;
    bool ok;
};

bool buildDomainXmlNode(const std::string& nodeName, const ManagerTestParam& param, SafePointer<DomainXmlNode>& out)
{
    out = SafePointer<DomainXmlNode>(new DomainXmlNode(nodeName));
    out->setProperty("value", param.value);
    return param.ok;
}

namespace {

// Counts the files renamed into place in one directory (every save of a
// configuration file ends in such a rename).
class SaveCounter {
public:
    explicit SaveCounter(const std::string& directory)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0) {
            // The moves out of the temporary names keep two saves of one file
            // from being merged into one event.
            inotify_add_watch(m_fd, directory.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
        }
    }
    ~SaveCounter()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // Saves of name seen so far.
    int count(const std::string& name)
    {
        char buffer[8192];
        ssize_t length;
        while ((length = ::read(m_fd, buffer, sizeof(buffer))) > 0) {
            for (char* p = buffer; p < buffer + length;) {
                const inotify_event* event = reinterpret_cast<const inotify_event*>(p);
                if (event->len > 0 && (event->mask & IN_MOVED_TO) != 0) {
                    ++m_counts[event->name];
                }
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_counts[name];
    }

    // True once name was saved at least n times, false after seconds.
    bool waitForCount(const std::string& name, int n, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (count(name) < n && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return count(name) >= n;
    }

private:
    int m_fd;
    std::map<std::string, int> m_counts;
};

bool write(DVDeviceFileManager& manager, const char* area, const char* value)
{
    const ManagerTestParam param{value, true};
    return manager.writeDomainParam(area, &param);
}

const double kInterval = 0.6;
const double kSleep = 0.02;

class DVDeviceFileManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir.setAsFirmwareRoot();
        ::mkdir(m_dir.under("/cfg").c_str(), 0755);
        // c.xml's directory cannot be made: its name is taken by a file.
        m_dir.writeFile("/blocker", "a file");
    }

    // A node table over a.xml and b.xml in /cfg and c.xml in a directory that
    // cannot be made; the element "Shared" is named under two files.
    std::string nodeTable()
    {
        m_dir.writeFile("/table.xml",
                        "<Root><DeviceNodeInfoList>"
                        "<DeviceNodeInfo DomainName=\"AreaA\" DomainNode=\"NodeA\" DeviceNodeFilePath=\"/cfg/a.xml\"/>"
                        "<DeviceNodeInfo DomainName=\"AreaB\" DomainNode=\"NodeB\" DeviceNodeFilePath=\"/cfg/b.xml\"/>"
                        "<DeviceNodeInfo DomainName=\"AreaS\" DomainNode=\"Shared\" DeviceNodeFilePath=\"/cfg/a.xml\"/>"
                        "<DeviceNodeInfo DomainName=\"AreaS2\" DomainNode=\"Shared\" DeviceNodeFilePath=\"/cfg/b.xml\"/>"
                        "<DeviceNodeInfo DomainName=\"AreaC\" DomainNode=\"NodeC\" DeviceNodeFilePath=\"/blocker/c.xml\"/>"
                        "<DeviceNodeInfo DomainName=\"AreaX\" DomainNode=\"NodeX\" DeviceNodeFilePath=\"/cfg/x.xml\"/>"
                        "</DeviceNodeInfoList></Root>");
        return m_dir.under("/table.xml");
    }

    TempDir m_dir;
};

TEST_F(DVDeviceFileManagerTest, InitResults)
{
    struct Case {
        const char* label;
        const char* table;  // null: no file
        int result;
    };
    const Case cases[] = {
        {"missing node table", nullptr, -101},
        {"empty node table", "", -101},
        {"not xml", "DomainName=x", -6},
        {"no entries", "<Root><DeviceNodeInfoList/></Root>", -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.table != nullptr) {
            m_dir.writeFile("/bad.xml", c.table);
        }
        DVDeviceFileManager manager(kInterval, kSleep);
        EXPECT_EQ(manager.init(m_dir.under("/bad.xml")), c.result);
        ::remove(m_dir.under("/bad.xml").c_str());
    }

    // Files that do not exist are started empty and written when the manager
    // stops, whether a handler wrote to them or not; a file whose directory
    // cannot be made cannot be written.
    {
        DVDeviceFileManager manager(kInterval, kSleep);
        ASSERT_EQ(manager.init(nodeTable()), 0);
        EXPECT_FALSE(m_dir.exists("/cfg/a.xml"));
    }
    EXPECT_EQ(m_dir.readFile("/cfg/a.xml"), "<RootNode />\n");
    EXPECT_EQ(m_dir.readFile("/cfg/b.xml"), "<RootNode />\n");
    EXPECT_EQ(m_dir.readFile("/cfg/x.xml"), "<RootNode />\n");
    EXPECT_EQ(m_dir.readFile("/blocker"), "a file");
}

// A node table read already is taken as it is: its file is not read again
// (it may be gone), and a table without entries is refused.
TEST_F(DVDeviceFileManagerTest, InitOnATableReadAlready)
{
    {
        DVDeviceFileManager manager(kInterval, kSleep);
        EXPECT_EQ(manager.init(DomainNodeFileManager()), -6);
    }
    DomainNodeFileManager table;
    ASSERT_EQ(table.load(nodeTable()), 0);
    ASSERT_EQ(::remove(m_dir.under("/table.xml").c_str()), 0);
    {
        DVDeviceFileManager manager(60.0, kSleep);
        ASSERT_EQ(manager.init(table), 0);
        EXPECT_TRUE(write(manager, "AreaB", "b"));
        // Every file of the table but the one under the blocker is written.
        EXPECT_FALSE(manager.saveAllXmlFile());
        DomainNodeFileManager copy;
        manager.getDomainNodeFileManager(copy);
        EXPECT_EQ(copy.getCount(), table.getCount());
    }
    EXPECT_EQ(m_dir.readFile("/cfg/b.xml"), "<RootNode>\n\t<NodeB value=\"b\" />\n</RootNode>\n");
    EXPECT_EQ(m_dir.readFile("/cfg/a.xml"), "<RootNode />\n");
}

TEST_F(DVDeviceFileManagerTest, WritesReachTheirFile)
{
    m_dir.writeFile("/cfg/b.xml", "<Config>\n\t<NodeB value=\"old\" />\n\t<Other />\n</Config>\n");
    DVDeviceFileManager manager(60.0, kSleep);
    ASSERT_EQ(manager.init(nodeTable()), 0);

    const ManagerTestParam good{"v", true};
    const ManagerTestParam failing{"f", false};
    struct Case {
        const char* area;
        const ManagerTestParam* param;
        bool result;
    };
    const Case cases[] = {
        {"AreaB", &good, true},       {"AreaS2", &good, true},   {"AreaUnknown", &good, false},
        {"areab", &good, false},      {"AreaB", nullptr, false}, {"AreaA", &failing, false},
        {"AreaC", &good, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        EXPECT_EQ(manager.writeDomainParam(c.area, c.param), c.result);
    }
    // Nothing is on disk before a save.
    EXPECT_FALSE(m_dir.exists("/cfg/a.xml"));
    EXPECT_EQ(m_dir.readFile("/cfg/b.xml"), "<Config>\n\t<NodeB value=\"old\" />\n\t<Other />\n</Config>\n");

    testing::internal::CaptureStdout();
    EXPECT_FALSE(manager.saveAllXmlFile());
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "DVDeviceFileManager::saveAllXmlFile saveFile failed \n");
    // "Shared" is written to the first file that names it.
    EXPECT_EQ(m_dir.readFile("/cfg/a.xml"), "<RootNode>\n\t<Shared value=\"v\" />\n</RootNode>\n");
    EXPECT_EQ(m_dir.readFile("/cfg/b.xml"), "<Config>\n\t<Other />\n\t<NodeB value=\"v\" />\n</Config>\n");

    SafePointer<DVDomainXmlFileManager> file;
    EXPECT_TRUE(manager.getDomainXmlFileManager("Shared", file));
    EXPECT_EQ(file->getFilePath(), "/cfg/a.xml");
    EXPECT_FALSE(manager.getDomainXmlFileManager("AreaA", file));
    EXPECT_EQ(file->getFilePath(), "/cfg/a.xml");

    DomainNodeFileManager table;
    manager.getDomainNodeFileManager(table);
    EXPECT_EQ(table.getCount(), 6u);
    testing::internal::CaptureStdout();
    manager.stop();
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DVDeviceFileManagerTest, SaveCycleWritesEachMarkOnce)
{
    SaveCounter saves(m_dir.under("/cfg"));
    DVDeviceFileManager manager(kInterval, kSleep);
    ASSERT_EQ(manager.init(nodeTable()), 0);

    ASSERT_TRUE(write(manager, "AreaA", "1"));
    ASSERT_TRUE(write(manager, "AreaS", "2"));
    EXPECT_EQ(saves.count("a.xml"), 0);
    // Two marks of one file: the next cycle writes it once (the second mark
    // finds its document on the disk already); b.xml was not marked.
    ASSERT_TRUE(saves.waitForCount("a.xml", 1, 5.0));
    EXPECT_EQ(m_dir.readFile("/cfg/a.xml"), "<RootNode>\n\t<NodeA value=\"1\" />\n\t<Shared value=\"2\" />\n</RootNode>\n");
    EXPECT_EQ(saves.count("b.xml"), 0);

    // The next mark is written by a later cycle, once; a.xml is not written again.
    ASSERT_TRUE(write(manager, "AreaB", "3"));
    ASSERT_TRUE(saves.waitForCount("b.xml", 1, 5.0));
    EXPECT_EQ(m_dir.readFile("/cfg/b.xml"), "<RootNode>\n\t<NodeB value=\"3\" />\n</RootNode>\n");
    std::this_thread::sleep_for(std::chrono::duration<double>(kInterval * 1.5));
    EXPECT_EQ(saves.count("b.xml"), 1);
    EXPECT_EQ(saves.count("a.xml"), 1);

    // stop: the thread ends; only what the disk does not hold yet is
    // written: x.xml, which did not exist. a.xml and b.xml are unchanged
    // since their cycles and are not written again.
    manager.stop();
    EXPECT_EQ(saves.count("a.xml"), 1);
    EXPECT_EQ(saves.count("b.xml"), 1);
    EXPECT_EQ(saves.count("x.xml"), 1);
    // Stopping again, and the destruction, write nothing more; nothing can be
    // written after the stop.
    manager.stop();
    EXPECT_FALSE(write(manager, "AreaA", "late"));
    EXPECT_EQ(saves.count("a.xml"), 1);
}

// A file marked many times whose save fails (a folder with a file in it has
// its name) is saved once per save of the manager, not once per mark: every
// save of it is made three times before it counts as failed, and a save per
// mark would write the flash over and over on every boot while the fault
// stays.
TEST_F(DVDeviceFileManagerTest, FailingFileIsNotSavedOncePerMark)
{
    DVDeviceFileManager manager(60.0, kSleep);
    ASSERT_EQ(manager.init(nodeTable()), 0);
    m_dir.writeFile("/cfg/a.xml/inside", "x");
    const int marks = 20;
    for (int i = 0; i < marks; ++i) {
        ASSERT_TRUE(write(manager, "AreaA", std::to_string(i).c_str()));
    }
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    inotify_add_watch(watch, m_dir.under("/cfg").c_str(), IN_CREATE);
    manager.stop();
    int made = 0;
    char buffer[65536];
    ssize_t length;
    while ((length = ::read(watch, buffer, sizeof(buffer))) > 0) {
        for (char* p = buffer; p < buffer + length;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(p);
            if (event->len > 0 && std::string(event->name).compare(0, 10, "a.xml.tmp.") == 0) {
                ++made;
            }
            p += sizeof(inotify_event) + event->len;
        }
    }
    ::close(watch);
    EXPECT_GT(made, 0);
    EXPECT_LT(made, marks);
    EXPECT_EQ(m_dir.readFile("/cfg/a.xml/inside"), "x");
}

TEST_F(DVDeviceFileManagerTest, NoCycleWithinTheInterval)
{
    m_dir.writeFile("/cfg/b.xml", "<Config>\n    <Old/>\n</Config>\n");
    SaveCounter saves(m_dir.under("/cfg"));
    {
        DVDeviceFileManager manager(30.0, kSleep);
        ASSERT_EQ(manager.init(nodeTable()), 0);
        ASSERT_TRUE(write(manager, "AreaA", "1"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(saves.count("a.xml"), 0);
    }
    // The destruction stops the manager: the changed file is written once;
    // b.xml, read at the start and never changed, is left as it is.
    EXPECT_EQ(saves.count("a.xml"), 1);
    EXPECT_EQ(saves.count("b.xml"), 0);
    EXPECT_EQ(m_dir.readFile("/cfg/a.xml"), "<RootNode>\n\t<NodeA value=\"1\" />\n</RootNode>\n");
    EXPECT_EQ(m_dir.readFile("/cfg/b.xml"), "<Config>\n    <Old/>\n</Config>\n");
}

TEST_F(DVDeviceFileManagerTest, SavesTheFilesAHandlerChanged)
{
    SaveCounter saves(m_dir.under("/cfg"));
    DVDeviceFileManager manager(60.0, kSleep);
    ASSERT_EQ(manager.init(nodeTable()), 0);

    std::vector<unsigned long> before;
    manager.getChangeCounts(before);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_TRUE(write(manager, "AreaB", "1"));
    ASSERT_TRUE(write(manager, "AreaB", "2"));
    std::vector<std::string> failed;
    EXPECT_TRUE(manager.saveChangedXmlFiles(before, failed));
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(m_dir.readFile("/cfg/b.xml"), "<RootNode>\n\t<NodeB value=\"2\" />\n</RootNode>\n");
    EXPECT_EQ(saves.count("b.xml"), 1);
    EXPECT_EQ(saves.count("a.xml"), 0);

    // Nothing changed since the counts: nothing is written.
    manager.getChangeCounts(before);
    EXPECT_TRUE(manager.saveChangedXmlFiles(before, failed));
    EXPECT_EQ(saves.count("b.xml"), 1);

    // A file that cannot be written is named.
    ASSERT_TRUE(write(manager, "AreaC", "3"));
    ASSERT_TRUE(write(manager, "AreaA", "4"));
    EXPECT_FALSE(manager.saveChangedXmlFiles(before, failed));
    EXPECT_EQ(failed, std::vector<std::string>{"/blocker/c.xml"});
    EXPECT_EQ(m_dir.readFile("/cfg/a.xml"), "<RootNode>\n\t<NodeA value=\"4\" />\n</RootNode>\n");
    manager.stop();
}

}  // namespace
