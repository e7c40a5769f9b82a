// The sample migration under kills and faults: killed at points spread over
// its file-changing calls and run again, with a full disk at several points,
// with the old database locked by another process, damaged, and with an old
// file that cannot be parsed. Whatever happens, no configuration is lost: a
// re-run ends with the same tree as one clean run, and an old item goes only
// once its data is on the disk. The kills and failures come from the
// file-call shim (tests/support/FileCallShim.c) preloaded into confextract.

#include "commonservice/DVDeviceFileManager.h"
#include "extract/FileExtractCentre.h"
#include "technic/SqliteConnectionManager.h"
#include "tests/extract/ExtractHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sqlite3.h>
#include <sstream>
#include <thread>

using namespace harness;

namespace {

const char* const kList = "/mnt/mtd/code/extract/ConfigFileXmlList.xml";
const char* const kNodes = "/mnt/mtd/code/extract/DeviceNodeInfo.xml";
const char* const kDatabase = "/mnt/mtd/code/data/config.db";
const char* const kFinish = "---------- Finish ----------";

// Number of kill points of the crash test; FW_CRASH_POINTS sets another.
int crashPoints()
{
    const char* text = getenv("FW_CRASH_POINTS");
    const int points = text != nullptr ? atoi(text) : 0;
    return points > 0 ? points : 60;
}

// The sample camera tree with its old database (and the database's backup),
// built once; every run works on a fresh copy.
const std::string& pristineTree()
{
    static TempDir tree;
    static bool built = false;
    if (!built) {
        built = true;
        std::filesystem::copy(FW_SOURCE_DIR "/examples/device", tree.path(), std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(tree.under("/mnt/mtd/code/data"));
        sqlite3* db = nullptr;
        sqlite3_open(tree.under(kDatabase).c_str(), &db);
        sqlite3_exec(db, readWholeFile(FW_SOURCE_DIR "/examples/olddb/config.sql").c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_close(db);
        std::filesystem::copy_file(tree.under(kDatabase), tree.under(std::string(kDatabase) + ".bak"));
    }
    return tree.path();
}

class Sample {
public:
    Sample()
    {
        m_root.setAsFirmwareRoot();
        std::filesystem::copy(pristineTree(), m_root.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    RunResult run(const std::vector<std::string>& extraEnv = std::vector<std::string>())
    {
        return runConfextract({m_root.under(kList), m_root.under(kNodes)}, m_scratch.under("/out.txt"), extraEnv);
    }

    // The shim's settings for a run on this tree ("NAME=value" each).
    std::vector<std::string> shim(const std::vector<std::string>& settings)
    {
        std::vector<std::string> env = preloadEnvironment(FW_FILE_SHIM);
        env.push_back("FW_SHIM_ROOT=" + m_root.path());
        env.insert(env.end(), settings.begin(), settings.end());
        return env;
    }
    std::string countFile() const { return m_scratch.under("/count.txt"); }

    // Runs the migration in a child process with a busy time-out of its own.
    std::string runInProcess(int busyTimeoutMs)
    {
        const std::string outPath = m_scratch.under("/inprocess.txt");
        fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            if (freopen(outPath.c_str(), "w", stdout) == nullptr) {
                _exit(2);
            }
            Singlton<SqliteConnectionManager>::getInstance()->setBusyTimeout(busyTimeoutMs);
            {
                FileExtractCentre centre;
                if (!centre.init(m_root.under(kList), m_root.under(kNodes))) {
                    puts("init failed ");
                } else {
                    centre.run();
                    puts(kFinish);
                }
            }
            DVDeviceFileManager::stopInstance();
            fflush(stdout);
            _exit(0);
        }
        int status = -1;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        return readWholeFile(outPath);
    }

    std::map<std::string, std::string> tree() const { return snapshot(m_root.path()); }
    TempDir& root() { return m_root; }

private:
    TempDir m_root;
    TempDir m_scratch;
};

// The tree of one clean run, checked once: no old item, no temporary file,
// no commit record left.
const std::map<std::string, std::string>& cleanTree()
{
    static std::map<std::string, std::string> tree;
    if (tree.empty()) {
        Sample sample;
        const RunResult result = sample.run();
        EXPECT_EQ(result.out.substr(result.out.size() - std::string(kFinish).size() - 1), std::string(kFinish) + "\n");
        EXPECT_EQ(result.out.find("nRet:-"), std::string::npos) << result.out;
        tree = sample.tree();
        const std::map<std::string, std::string> before = snapshot(pristineTree());
        for (const auto& entry : before) {
            const std::string& path = entry.first;
            const bool old = path.find("/config_file/") != std::string::npos || path.find("/data/") != std::string::npos ||
                             path.find("/hd1/program/config/") == 0;
            if (old && path.back() != '/' && path.find("AVAbility") == std::string::npos &&
                path.find("resolution") == std::string::npos) {
                EXPECT_EQ(tree.count(path), 0u) << "old item left: " << path;
            }
        }
        for (const auto& entry : tree) {
            EXPECT_EQ(entry.first.find(".tmp."), std::string::npos) << entry.first;
            EXPECT_EQ(entry.first.find("confextract.commit"), std::string::npos) << entry.first;
        }
    }
    return tree;
}

// Every file of the sample tree before the run is still there, unchanged:
// no old item was removed.
void expectOldItemsKept(const std::map<std::string, std::string>& after)
{
    for (const auto& entry : snapshot(pristineTree())) {
        if (entry.first.back() == '/') {
            continue;
        }
        const auto found = after.find(entry.first);
        ASSERT_NE(found, after.end()) << "removed: " << entry.first;
        EXPECT_EQ(found->second, entry.second) << "changed: " << entry.first;
    }
}

// Counts of the file-changing calls of one run: all of them, and those of the
// kinds in `kinds`.
std::pair<long, long> countCalls(const std::string& kinds)
{
    Sample sample;
    const RunResult result = sample.run(sample.shim({"FW_SHIM_COUNT_FILE=" + sample.countFile(),
                                                     "FW_SHIM_FAIL_CALLS=" + kinds}));
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(sample.tree(), cleanTree());
    std::istringstream counts(readWholeFile(sample.countFile()));
    long all = 0;
    long ofKinds = 0;
    counts >> all >> ofKinds;
    return {all, ofKinds};
}

TEST(MigrationDurabilityTest, KilledAnywhereThenRunAgainEndsAsOneCleanRun)
{
    const std::map<std::string, std::string>& clean = cleanTree();
    const long calls = countCalls("write").first;
    const int points = crashPoints();
    ASSERT_GE(calls, static_cast<long>(points)) << "too few file-changing calls to spread the kills over";
    std::set<long> killAt;
    for (int i = 0; i < points; ++i) {
        killAt.insert(1 + (calls - 1) * i / (points - 1));
    }
    ASSERT_GE(static_cast<int>(killAt.size()), points);
    for (long at : killAt) {
        SCOPED_TRACE("killed at file-changing call " + std::to_string(at) + " of " + std::to_string(calls));
        Sample sample;
        const RunResult killed = sample.run(sample.shim({"FW_SHIM_KILL_AT=" + std::to_string(at)}));
        EXPECT_EQ(killed.exitStatus, -1);
        // The re-run goes through the shim too (no kill): its syncs cost nothing.
        const RunResult again = sample.run(sample.shim({}));
        EXPECT_EQ(again.exitStatus, 0);
        EXPECT_EQ(sample.tree(), clean) << again.out;
    }
}

TEST(MigrationDurabilityTest, FullDiskKeepsEveryOldItemUntilARunSucceeds)
{
    const std::map<std::string, std::string>& clean = cleanTree();
    for (const char* kind : {"write", "rename"}) {
        const long calls = countCalls(kind).second;
        ASSERT_GT(calls, 3L) << kind;
        for (long at : {1L, calls / 2, calls}) {
            for (bool stays : {true, false}) {
                SCOPED_TRACE(std::string(kind) + " " + std::to_string(at) + " of " + std::to_string(calls) +
                             (stays ? ", disk stays full" : ", once"));
                Sample sample;
                const RunResult full = sample.run(sample.shim({"FW_SHIM_FAIL_CALLS=" + std::string(kind),
                                                               "FW_SHIM_FAIL_AT=" + std::to_string(at),
                                                               std::string("FW_SHIM_FAIL_LATER=") + (stays ? "1" : "0")}));
                EXPECT_EQ(full.exitStatus, 0);
                // Either the run could not save (a new file or the commit
                // record) and kept every old item, or the failed write was
                // not one the migration needed (a reader's write-back of an
                // old file) and the run completed.
                const bool kept = full.out.find("FileExtractCentre::finish keep ") != std::string::npos ||
                                  full.out.find("not written, old items kept") != std::string::npos;
                if (kept) {
                    expectOldItemsKept(sample.tree());
                } else {
                    EXPECT_EQ(sample.tree(), clean) << full.out;
                }
                // Every new file on the disk is whole.
                for (const auto& entry : sample.tree()) {
                    if (entry.first.find("/domain/") != std::string::npos && entry.first.back() != '/') {
                        SafePointer<DomainXmlNode> parsed;
                        EXPECT_TRUE(DomainXmlNode::parseXmlString(entry.second, parsed)) << entry.first;
                    }
                }
                const RunResult again = sample.run(sample.shim({}));
                EXPECT_EQ(again.exitStatus, 0);
                EXPECT_EQ(sample.tree(), clean) << again.out;
            }
        }
    }
}

// A database that another process keeps under an exclusive lock for the
// whole run: after the busy time-out its reads fail, and it is kept aside
// whole; the old files migrated go, and a later run migrates nothing again.
TEST(MigrationDurabilityTest, DatabaseLockedForTheWholeRun)
{
    const std::map<std::string, std::string>& clean = cleanTree();
    Sample sample;
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(sample.root().under(kDatabase).c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto start = std::chrono::steady_clock::now();
    const std::string out = sample.runInProcess(200);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_NE(out.find("FileExtractCentre::finish keep /mnt/mtd/code/data/config.db, database unreadable (database is "
                       "locked) \n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FileExtractCentre::finish /mnt/mtd/code/data/config.db kept as "
                       "/mnt/mtd/code/data/config.db.kept \n"),
              std::string::npos)
        << out;
    const std::map<std::string, std::string> after = sample.tree();
    const std::map<std::string, std::string> before = snapshot(pristineTree());
    EXPECT_EQ(after.count(kDatabase), 0u);
    EXPECT_EQ(after.at(std::string(kDatabase) + ".kept"), before.at(kDatabase));
    EXPECT_EQ(after.at(std::string(kDatabase) + ".bak.kept"), before.at(std::string(kDatabase) + ".bak"));
    EXPECT_EQ(after.count("/mnt/mtd/code/config_file/WebConfigure.xml"), 0u);
    EXPECT_EQ(after.at("/mnt/mtd/code/config_file/domain/SystemConfig.xml"),
              clean.at("/mnt/mtd/code/config_file/domain/SystemConfig.xml"));
    // Only the first read waited for the lock.
    EXPECT_LT(seconds, 3.0);
    const RunResult again = sample.run();
    EXPECT_EQ(again.out.find(" nRet:"), std::string::npos) << again.out;
    EXPECT_EQ(sample.tree(), after) << again.out;
}

// A lock held for one second is waited for (default busy time-out): the run
// migrates everything.
TEST(MigrationDurabilityTest, DatabaseLockedForOneSecond)
{
    const std::map<std::string, std::string>& clean = cleanTree();
    Sample sample;
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(sample.root().under(kDatabase).c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread release([holder]() {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    });
    const RunResult result = sample.run();
    release.join();
    sqlite3_close(holder);
    EXPECT_EQ(result.out.find("nRet:-"), std::string::npos) << result.out;
    EXPECT_EQ(sample.tree(), clean) << result.out;
}

// A database cut short or with a damaged page: the reads that meet it fail,
// and it is kept aside as it is (with its backup); the old files go.
TEST(MigrationDurabilityTest, DamagedDatabaseIsKeptAside)
{
    struct Case {
        const char* label;
        std::function<void(const std::string&)> damage;
    };
    const Case cases[] = {
        {"truncated", [](const std::string& path) {
             std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
         }},
        {"one damaged page", [](const std::string& path) {
             std::string bytes = readWholeFile(path);
             for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 1024 && i < bytes.size(); ++i) {
                 bytes[i] = static_cast<char>(0xA5);
             }
             FILE* file = fopen(path.c_str(), "wb");
             fwrite(bytes.data(), 1, bytes.size(), file);
             fclose(file);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        c.damage(sample.root().under(kDatabase));
        const std::map<std::string, std::string> damaged = sample.tree();
        const RunResult result = sample.run();
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_NE(result.out.find("FileExtractCentre::finish keep /mnt/mtd/code/data/config.db, database unreadable ("),
                  std::string::npos)
            << result.out;
        const std::map<std::string, std::string> after = sample.tree();
        EXPECT_EQ(after.count(kDatabase), 0u);
        ASSERT_EQ(after.count(std::string(kDatabase) + ".kept"), 1u);
        EXPECT_EQ(after.at(std::string(kDatabase) + ".kept"), damaged.at(kDatabase));
        EXPECT_EQ(after.at(std::string(kDatabase) + ".bak.kept"), damaged.at(std::string(kDatabase) + ".bak"));
        EXPECT_EQ(after.count("/mnt/mtd/code/config_file/WebConfigure.xml"), 0u);
        EXPECT_EQ(after.count("/mnt/mtd/code/config_file/confextract.commit"), 0u);
    }
}

// An old file that cannot be parsed is kept aside as it is; the rest goes.
TEST(MigrationDurabilityTest, UnparsableOldFileStays)
{
    Sample sample;
    const std::string broken = "/mnt/mtd/code/config_file/MotionDetectionEventV2.xml";
    sample.root().writeFile(broken, "<?xml version=\"1.0\"?>\n<Configure name=\"MotionDetectionEventV2\"><Con");
    const RunResult result = sample.run();
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(result.out.find("handle " + std::string(broken) + " MotionDetectionEventV2.xml nRet:-1 \n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("FileExtractCentre::finish keep " + std::string(broken) + ", nRet:-1 \n"),
              std::string::npos);
    EXPECT_FALSE(sample.root().exists(broken));
    EXPECT_EQ(sample.root().readFile(broken + std::string(".kept")),
              "<?xml version=\"1.0\"?>\n<Configure name=\"MotionDetectionEventV2\"><Con");
    EXPECT_FALSE(sample.root().exists("/mnt/mtd/code/config_file/WebConfigure.xml"));
    EXPECT_FALSE(sample.root().exists(kDatabase));
}

}  // namespace

namespace {

// A table without a row for this device has nothing to lose: the database
// goes. A table that cannot be read for another reason has the database kept
// aside, and a line names the table; the old files go either way.
TEST(MigrationDurabilityTest, TableWithoutRowsAgainstTableThatFails)
{
    struct Case {
        const char* label;
        const char* sql;
        const char* item;
        bool databaseKept;
    };
    const Case cases[] = {
        {"no row for the device", "DELETE FROM pppoe_param;", "pppoe_param", false},
        {"table missing", "DROP TABLE pppoe_param;", "pppoe_param", true},
        {"password that does not decode", "UPDATE pppoe_param SET pppoe_password = '~dev-encoded-value~:!!';",
         "pppoe_param", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(sample.root().under(kDatabase).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const RunResult result = sample.run();
        EXPECT_NE(result.out.find("handle /mnt/mtd/code/data/config.db " + std::string(c.item) + " nRet:-1 \n"),
                  std::string::npos)
            << result.out;
        EXPECT_FALSE(sample.root().exists(kDatabase)) << result.out;
        EXPECT_EQ(sample.root().exists(std::string(kDatabase) + ".kept"), c.databaseKept) << result.out;
        EXPECT_FALSE(sample.root().exists("/mnt/mtd/code/config_file/WebConfigure.xml"));
        EXPECT_EQ(result.out.find("FileExtractCentre::finish keep /mnt/mtd/code/data/config.db, " + std::string(c.item) +
                                  " nRet:-1 \n") != std::string::npos,
                  c.databaseKept);
    }
}

}  // namespace
