// The handler frame in process: the write step on the process-wide file
// manager (replacement, refusals, the lock positions it reports), the
// one-record lists and the database road.

#include "handlers/HandlerFrame.h"
#include "handlers/IConfiguerHandler.h"

#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/MTUParam.h"
#include "records/NTPParam.h"
#include "records/NTPParamV2.h"
#include "technic/IDVMutexChecker.h"
#include "technic/MutexChecker.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Records the locks and unlocks of this thread that carry a position of the
// write step ("../<folder>/<file>").
class PositionRecorder : public IDVMutexChecker {
public:
    PositionRecorder() : IDVMutexChecker(0), m_thread(std::this_thread::get_id()) {}

    void onLock(DVMutex*, const char* p_szFile, int p_nLine, unsigned int) override { add("lock", p_szFile, p_nLine); }
    void onUnlock(DVMutex*, const char* p_szFile, int p_nLine, unsigned int) override
    {
        add("unlock", p_szFile, p_nLine);
    }

    std::vector<std::string> take()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::vector<std::string> events;
        events.swap(m_events);
        return events;
    }

private:
    void add(const char* p_szWhat, const char* p_szFile, int p_nLine)
    {
        if (std::this_thread::get_id() != m_thread || p_szFile == nullptr || std::string(p_szFile).rfind("../", 0) != 0) {
            return;
        }
        std::lock_guard<std::mutex> guard(m_mutex);
        m_events.push_back(std::string(p_szWhat) + " " + p_szFile + ":" + std::to_string(p_nLine));
    }

    std::thread::id m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_events;
};

// The process-wide file manager can be started once per process: one test
// holds every write-step case.
TEST(HandlerFrameTest, WriteStep)
{
    TempDir root;
    root.setAsFirmwareRoot();
    root.writeFile("/cfg/net.xml", "<RootNode>\n\t<MTUParam MTUValue=\"1\" />\n\t<Other A=\"1\" />\n"
                                   "\t<MTUParam MTUValue=\"2\" />\n\t<Last />\n</RootNode>\n");
    root.writeFile("/table.xml",
                   "<DeviceNodeConfig><DeviceNodeInfoList>"
                   "<DeviceNodeInfo DomainName=\"MTUParam\" DomainNode=\"MTUParam\" DeviceNodeFilePath=\"/cfg/net.xml\"/>"
                   "<DeviceNodeInfo DomainName=\"NTPParamV2\" DomainNode=\"NTPList\" DeviceNodeFilePath=\"/cfg/net.xml\"/>"
                   "</DeviceNodeInfoList></DeviceNodeConfig>");
    DVDeviceFileManager* pManager = DVDeviceFileManager::getInstance();
    ASSERT_EQ(pManager->init(root.under("/table.xml")), 0);

    {
        SCOPED_TRACE("replacement under both locks, one after the other");
        PositionRecorder recorder;
        setMutexChecker(&recorder);
        MTUParam oParam;
        oParam.setMTUValue(1400);
        const int nWritten = HandlerFrame::write("MTUParam", oParam);
        // Not in the node table (the case counts): nothing is locked.
        const int nUnknown = HandlerFrame::write("mtuparam", oParam);
        setMutexChecker(nullptr);
        EXPECT_EQ(nWritten, HandlerFrame::kDone);
        EXPECT_EQ(nUnknown, HandlerFrame::kNotWritten);
        const std::vector<std::string> expected = {
            "lock ../commonservice/DVDomainXmlFileManager.h:25", "unlock ../technic/DVMutex.h:71",
            "lock ../commonservice/DVDeviceFileManager.h:104", "unlock ../technic/DVMutex.h:71"};
        EXPECT_EQ(recorder.take(), expected);
        ASSERT_TRUE(pManager->saveAllXmlFile());
        // Both old nodes are gone, the new one is last, the others keep their order.
        EXPECT_EQ(root.readFile("/cfg/net.xml"),
                  "<RootNode>\n\t<Other A=\"1\" />\n\t<Last />\n\t<MTUParam MTUValue=\"1400\" />\n</RootNode>\n");
    }
    {
        SCOPED_TRACE("one-record lists; every write counts");
        std::vector<unsigned long> before;
        pManager->getChangeCounts(before);
        NTPParamV2 oParam;
        oParam.setNTPIp("ntp.example.org");
        EXPECT_EQ(HandlerFrame::writeAsList("NTPParamV2", oParam), HandlerFrame::kDone);
        EXPECT_EQ(HandlerFrame::writeAsList("NTPParamV2", oParam), HandlerFrame::kDone);
        std::vector<unsigned long> after;
        pManager->getChangeCounts(after);
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0], before[0] + 2);
        std::vector<std::string> failed;
        EXPECT_TRUE(pManager->saveChangedXmlFiles(before, failed));
        EXPECT_EQ(root.readFile("/cfg/net.xml"),
                  "<RootNode>\n\t<Other A=\"1\" />\n\t<Last />\n\t<MTUParam MTUValue=\"1400\" />\n"
                  "\t<NTPList>\n\t\t<NTPParamV2 NTPEnableFlag=\"false\" NTPIp=\"ntp.example.org\""
                  " NTPPort=\"123\" RunTime=\"12\" IPProtoVer=\"1\" />\n\t</NTPList>\n</RootNode>\n");
    }
    DVDeviceFileManager::stopInstance();
}

TEST(HandlerFrameTest, DatabaseRoad)
{
    TempDir root;
    root.setAsFirmwareRoot();
    const std::string strDB = root.under("/old.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(strDB.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE ntp_param (device_id TEXT, ntp_enable_flag INTEGER, ntp_ip TEXT,"
                           " ntp_port INTEGER, ip_proto_ver INTEGER);"
                           "INSERT INTO ntp_param VALUES ('dev', 1, 'a.example.org', 123, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    struct Case {
        std::string path;
        const char* deviceId;
        int result;
    } cases[] = {
        {"/old.db", "dev", HandlerFrame::kDone},
        {"/old.db", "none", HandlerFrame::kUnreadable},           // no row
        {"/missing/old.db", "dev", HandlerFrame::kUnreadable},    // cannot be opened
        {std::string(300, 'x'), "dev", HandlerFrame::kUnreadable},  // path too long
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 20) + " " + c.deviceId);
        MediaDeviceDBConfig oDB;
        NTPParam oParam;
        bool bQueried = false;
        EXPECT_EQ(HandlerFrame::readDatabase(oDB, c.path, [&](MediaDeviceDBConfig& reader) {
                      bQueried = true;
                      return reader.getNTPParam(c.deviceId, 1, oParam);
                  }),
                  c.result);
        EXPECT_EQ(bQueried, c.path == "/old.db");
        if (c.result == HandlerFrame::kDone) {
            EXPECT_STREQ(oParam.getNTPIp(), "a.example.org");
        }
    }
}

TEST(HandlerFrameFileTest, FixedPathsUnderTheFirmwareRoot)
{
    TempDir root;
    root.setAsFirmwareRoot();
    EXPECT_FALSE(HandlerFrame::isFileExist("/mnt/mtd/code/config_file/NTPConfigV2.xml"));
    root.writeFile("/mnt/mtd/code/config_file/NTPConfigV2.xml", "x");
    EXPECT_TRUE(HandlerFrame::isFileExist("/mnt/mtd/code/config_file/NTPConfigV2.xml"));
}

// An item gives way to an old file that is there, or whose lookup fails for
// another reason than ENOENT (the file's own item then decides); only a file
// that is not there, or whose item was passed, takes nothing from it.
TEST(HandlerFrameFileTest, GivesWayUnlessTheFileIsAbsent)
{
    const std::string file = "/mnt/mtd/code/config_file/NTPConfigV2.xml";
    struct Case {
        const char* label;
        std::function<void(TempDir&)> lay;
        bool givesWay;
    };
    const Case cases[] = {
        {"not there", [](TempDir&) {}, false},
        {"there", [&file](TempDir& root) { root.writeFile(file, "x"); }, true},
        {"its folder a link to itself (ELOOP)",
         [](TempDir& root) {
             root.writeFile("/mnt/mtd/code/placeholder", "");
             ASSERT_EQ(::symlink("config_file", root.under("/mnt/mtd/code/config_file").c_str()), 0);
         },
         true},
        {"there, its item passed",
         [&file](TempDir& root) {
             root.writeFile(file, "x");
             IConfiguerHandler::passOldFile(file);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir root;
        root.setAsFirmwareRoot();
        IConfiguerHandler::clearPassedOldFiles();
        c.lay(root);
        EXPECT_EQ(HandlerFrame::givesWayTo(file.c_str()), c.givesWay);
        EXPECT_EQ(IConfiguerHandler::takeGivenWay(), c.givesWay ? std::vector<std::string>{file}
                                                                 : std::vector<std::string>());
    }
    IConfiguerHandler::clearPassedOldFiles();
}

}  // namespace
