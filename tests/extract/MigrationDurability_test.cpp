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
#include "tests/extract/SampleCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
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

class Sample {
public:
    Sample()
    {
        m_root.setAsFirmwareRoot();
        std::filesystem::copy(pristineSampleTree(), m_root.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

    RunResult run(const std::vector<std::string>& extraEnv = std::vector<std::string>(), int timeoutSeconds = 0)
    {
        return runConfextract({m_root.under(kList), m_root.under(kNodes)}, m_scratch.under("/out.txt"), extraEnv,
                              timeoutSeconds);
    }

    // The shim's settings for a run on this tree ("NAME=value" each).
    std::vector<std::string> shim(const std::vector<std::string>& settings)
    {
        std::vector<std::string> env = childPreloadEnvironment(FW_FILE_SHIM);
        env.push_back("FW_SHIM_ROOT=" + m_root.path());
        env.insert(env.end(), settings.begin(), settings.end());
        return env;
    }
    std::string countFile() const { return m_scratch.under("/count.txt"); }
    // The shim's record of the file-changing calls (FW_SHIM_LOG_FILE).
    std::string callLog() const { return m_scratch.under("/calls.txt"); }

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
        const std::map<std::string, std::string> before = snapshot(pristineSampleTree());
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
    for (const auto& entry : snapshot(pristineSampleTree())) {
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

// The kill points are dealt out over this many tests, which ctest runs side
// by side: each takes every kCrashShards-th point of the same spread.
const int kCrashShards = 6;

class KilledAnywhere : public ::testing::TestWithParam<int> {};

TEST_P(KilledAnywhere, ThenRunAgainEndsAsOneCleanRun)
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
    int index = 0;
    for (long at : killAt) {
        if (index++ % kCrashShards != GetParam()) {
            continue;
        }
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

INSTANTIATE_TEST_SUITE_P(MigrationDurabilityTest, KilledAnywhere, ::testing::Range(0, kCrashShards),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param + 1) + "Of" + std::to_string(kCrashShards);
                         });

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
                // Either the run could not save a new file and kept every
                // old item, or the failed write was not one the migration
                // needed (a reader's write-back of an old file, the commit
                // record, which the run goes on without) and the run
                // completed.
                const bool kept = full.out.find("FileExtractCentre::finish keep ") != std::string::npos;
                if (kept) {
                    expectOldItemsKept(sample.tree());
                } else {
                    EXPECT_EQ(sample.tree(), clean) << full.out;
                }
                // Every new file on the disk is whole (beside them, the
                // run's lock).
                for (const auto& entry : sample.tree()) {
                    if (entry.first.find("/domain/") != std::string::npos && entry.first.back() != '/' &&
                        entry.first.find("/confextract.lock") == std::string::npos) {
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
    const std::map<std::string, std::string> before = snapshot(pristineSampleTree());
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

// 1 KiB of the database from its middle on overwritten.
void damagePage(const std::string& path)
{
    std::string bytes = readWholeFile(path);
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 1024 && i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(0xA5);
    }
    FILE* file = fopen(path.c_str(), "wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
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
        {"one damaged page", damagePage},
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
        EXPECT_EQ(after.count("/mnt/mtd/code/config_file/domain/confextract.commit"), 0u);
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
// goes. So has a table that an older schema lacks; a missing auxiliary table
// of the alarm events leaves what the other tables hold. A table that cannot
// be read for another reason has the database kept aside, and a line names
// the table; the old files go either way.
TEST(MigrationDurabilityTest, TableWithoutRowsAgainstTableThatFails)
{
    struct Case {
        const char* label;
        const char* sql;
        const char* item;
        int result;
        bool databaseKept;
        const char* migrated;  // a text that the alarm file must hold, or null
    };
    const Case cases[] = {
        {"no row for the device", "DELETE FROM pppoe_param;", "pppoe_param", -1, false, nullptr},
        {"table missing", "DROP TABLE pppoe_param;", "pppoe_param", -1, false, nullptr},
        {"tone arm table missing", "DROP TABLE tone_arm_param;", "tone_arm_param", -1, false, nullptr},
        {"schedule table of the alarm events missing", "DROP TABLE alarm_schedule_time;", "alarm_input_event", 0,
         false, "<AlarmRecordAction CameraId=\"1\" DeviceId=\"\" IsEnableRecordAudio=\"true\" EventTypeId=\"1\""
                  " PreRecordTime=\"10\" RecordTime=\"60\" />"},
        {"table that fails",
         "ALTER TABLE pppoe_param RENAME TO pppoe_rows;"
         "CREATE VIEW pppoe_param AS SELECT *, abs(-9223372036854775807 - 1) AS boom FROM pppoe_rows;",
         "pppoe_param", -1, true, nullptr},
        {"password that does not decode", "UPDATE pppoe_param SET pppoe_password = '~dev-encoded-value~:!!';",
         "pppoe_param", -1, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(sample.root().under(kDatabase).c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        const RunResult result = sample.run();
        const std::string nRet = " nRet:" + std::to_string(c.result) + " \n";
        EXPECT_NE(result.out.find("handle /mnt/mtd/code/data/config.db " + std::string(c.item) + nRet),
                  std::string::npos)
            << result.out;
        EXPECT_FALSE(sample.root().exists(kDatabase)) << result.out;
        EXPECT_EQ(sample.root().exists(std::string(kDatabase) + ".kept"), c.databaseKept) << result.out;
        EXPECT_FALSE(sample.root().exists("/mnt/mtd/code/config_file/WebConfigure.xml"));
        EXPECT_EQ(result.out.find("FileExtractCentre::finish keep /mnt/mtd/code/data/config.db, " + std::string(c.item) +
                                  nRet) != std::string::npos,
                  c.databaseKept);
        if (c.migrated != nullptr) {
            const std::string alarms = sample.root().readFile("/mnt/mtd/code/config_file/domain/AlarmConfig.xml");
            EXPECT_NE(alarms.find(c.migrated), std::string::npos) << alarms;
            EXPECT_NE(alarms.find("<ScheduleWeekList />"), std::string::npos) << alarms;
        }
        if (!c.databaseKept) {
            EXPECT_EQ(result.out.find("FileExtractCentre::finish keep "), std::string::npos) << result.out;
        }
    }
}

}  // namespace

namespace {

const char* const kDomainDir = "/mnt/mtd/code/config_file/domain";

void execSql(Sample& sample, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(sample.root().under(kDatabase).c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Moves an old item elsewhere in the tree and leaves a symbolic link to it
// at its own path.
void linkElsewhere(Sample& sample, const std::string& devicePath)
{
    const std::string target = "/mnt/mtd/store" + devicePath.substr(devicePath.rfind('/'));
    std::filesystem::create_directories(sample.root().under("/mnt/mtd/store"));
    std::filesystem::rename(sample.root().under(devicePath), sample.root().under(target));
    std::filesystem::create_symlink(sample.root().under(target), sample.root().under(devicePath));
}

// One permanent fault of a camera's old configuration, or of its flash.
struct LifeCase {
    const char* label;
    std::function<void(Sample&)> fault;
    // The shim's settings for the first run and for the two later ones
    // (none: no shim).
    std::vector<std::string> firstRun;
    std::vector<std::string> laterRuns;
    // The source that could not be migrated (or is reached through a link):
    // its bytes must stay on the disk. Empty: none to check.
    std::string source;
    // A line the first run prints (the fault was met).
    std::string firstRunLine;
};

// Migrates the sample with the fault, changes every node as the application
// would, boots twice more: every change stays, nothing is migrated again,
// the administrator's password stays as changed and the source's bytes are
// still on the disk.
void liveThrough(const LifeCase& c)
{
    SCOPED_TRACE(c.label);
    Sample sample;
    c.fault(sample);
    const std::string sourceBytes = c.source.empty() ? std::string() : readWholeFile(sample.root().under(c.source));
    const auto shimmed = [&sample](const std::vector<std::string>& settings) {
        return settings.empty() ? std::vector<std::string>() : sample.shim(settings);
    };
    const RunResult first = sample.run(shimmed(c.firstRun));
    ASSERT_EQ(first.exitStatus, 0) << first.out;
    ASSERT_NE(first.out.find(" nRet:0 "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find(c.firstRunLine), std::string::npos) << first.out;
    EXPECT_GE(changeEveryNode(sample.root()), 50) << first.out;
    std::map<std::string, std::string> changed;
    for (const auto& entry : sample.tree()) {
        if (entry.first.compare(0, std::string(kDomainDir).size(), kDomainDir) == 0 &&
            entry.first.find(".xml") == entry.first.size() - 4) {
            changed.insert(entry);
        }
    }
    const std::string users = changed.at(std::string(kDomainDir) + "/UserConfig.xml");
    const std::string::size_type admin = users.find("<DV_PrivilegeUser DV_UserId=\"1\" ");
    ASSERT_NE(admin, std::string::npos) << users;
    ASSERT_NE(users.find("-user\"", admin), std::string::npos);
    ASSERT_LT(users.find("-user\"", admin), users.find('\n', admin));
    for (int boot = 2; boot <= 3; ++boot) {
        SCOPED_TRACE("boot " + std::to_string(boot));
        const RunResult again = sample.run(shimmed(c.laterRuns));
        EXPECT_EQ(again.exitStatus, 0);
        EXPECT_EQ(again.out.find(" nRet:"), std::string::npos) << again.out;
        const std::map<std::string, std::string> tree = sample.tree();
        for (const auto& entry : changed) {
            ASSERT_EQ(tree.count(entry.first), 1u) << entry.first;
            EXPECT_EQ(tree.at(entry.first), entry.second) << entry.first << "\n" << again.out;
        }
        if (!c.source.empty()) {
            bool found = false;
            for (const auto& entry : tree) {
                found = found || (entry.first.find("/domain/") == std::string::npos && entry.second == sourceBytes);
            }
            EXPECT_TRUE(found) << "the bytes of " << c.source << " are gone";
        }
    }
}

TEST(MigrationDurabilityTest, CameraLifeWithAFaultyOldDatabase)
{
    const LifeCase cases[] = {
        {"one damaged database page", [](Sample& s) { damagePage(s.root().under(kDatabase)); }, {}, {}, kDatabase,
         "keep /mnt/mtd/code/data/config.db, database unreadable ("},
        {"a stored password that does not decode",
         [](Sample& s) { execSql(s, "UPDATE pppoe_param SET pppoe_password = '~dev-encoded-value~:!!';"); }, {}, {},
         kDatabase, "keep /mnt/mtd/code/data/config.db, pppoe_param nRet:-1 \n"},
        {"a user name of 33 characters",
         [](Sample& s) {
             execSql(s, "UPDATE privilege_user SET user_name = '" + std::string(33, 'u') + "' WHERE id = 2;");
         },
         {}, {}, kDatabase, "keep /mnt/mtd/code/data/config.db, privilege_user nRet:-1 \n"},
        {"a listed table missing", [](Sample& s) { execSql(s, "DROP TABLE tone_arm_param;"); }, {}, {}, "",
         "tone_arm_param nRet:"},
        {"an auxiliary alarm table missing", [](Sample& s) { execSql(s, "DROP TABLE alarm_schedule_time;"); }, {}, {},
         "", "alarm_input_event nRet:"},
        {"the database reached through a symbolic link", [](Sample& s) { linkElsewhere(s, kDatabase); }, {}, {},
         kDatabase, "handle /mnt/mtd/code/data/config.db video_system nRet:0 \n"},
    };
    for (const LifeCase& c : cases) {
        liveThrough(c);
    }
}

TEST(MigrationDurabilityTest, CameraLifeWithFaultyOldFilesAndRemovals)
{
    const std::string web = "/mnt/mtd/code/config_file/WebConfigure.xml";
    const std::string timeZone = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";
    const std::vector<std::string> eio = {"FW_SHIM_FAIL_CALLS=unlink", "FW_SHIM_FAIL_ERRNO=5", "FW_SHIM_FAIL_AT=1"};
    std::vector<std::string> eioAlways = eio;
    eioAlways.push_back("FW_SHIM_FAIL_LATER=1");
    const LifeCase cases[] = {
        {"an old file that cannot be parsed",
         [web](Sample& s) {
             s.root().writeFile(web, "<?xml version=\"1.0\"?>\n<Configure name=\"WebConfigure\"><Con");
         },
         {}, {}, web, "kept as " + web + ".kept \n"},
        {"a damaged time-zone file",
         [timeZone](Sample& s) { s.root().writeFile(timeZone, "<Configure name=\"TimeZoneSettingConfig\"><Con"); }, {},
         {}, timeZone, "kept as " + timeZone + ".kept \n"},
        {"an old file reached through a symbolic link", [web](Sample& s) { linkElsewhere(s, web); }, {}, {}, web,
         "handle " + web + " WebConfigure.xml nRet:0 \n"},
        {"the first removal fails once (EIO)", [](Sample&) {}, eio, {}, "", "rm /mnt/mtd/code/data/config.db failed\n"},
        {"every removal fails (EIO)", [](Sample&) {}, eioAlways, eioAlways, kDatabase,
         "delete file  " + web + " failed\n"},
    };
    for (const LifeCase& c : cases) {
        liveThrough(c);
    }
}

// DDNSParamConfig.xml that cannot be parsed: the table that gave way to it is
// read after all, and the device's DDNS row reaches the new files as when
// the file is not there.
TEST(MigrationDurabilityTest, TableReadWhenTheFileItGaveWayToFails)
{
    const std::string ddns = "/mnt/mtd/code/config_file/DDNSParamConfig.xml";
    const auto ddnsNode = [](const std::string& text) {
        const std::string::size_type start = text.find("<DDNSParamV2 ");
        return start == std::string::npos ? std::string() : text.substr(start, text.find('\n', start) - start);
    };
    const std::string network = std::string(kDomainDir) + "/NetworkConfig.xml";
    Sample absent;
    std::filesystem::remove(absent.root().under(ddns));
    absent.run();
    const std::string fromTable = ddnsNode(absent.root().readFile(network));
    ASSERT_NE(fromTable, "");
    // The file's values differ from the table's.
    ASSERT_NE(fromTable, ddnsNode(cleanTree().at(network)));

    Sample broken;
    broken.root().writeFile(ddns, "<?xml version=\"1.0\"?>\n<Configure name=\"DDNSParamConfig\"><Con");
    const RunResult result = broken.run();
    EXPECT_NE(result.out.find("handle " + ddns + " DDNSParamConfig.xml nRet:-1 \n"), std::string::npos) << result.out;
    EXPECT_EQ(ddnsNode(broken.root().readFile(network)), fromTable) << result.out;
    EXPECT_FALSE(broken.root().exists(kDatabase));
    EXPECT_TRUE(broken.root().exists(ddns + ".kept"));
}

// Killed at each step that keeps a failed source aside (and at the syncs of
// their folders and the removal of the commit record), then run again: the
// end is that of one run with the same faults.
TEST(MigrationDurabilityTest, KilledWhileKeepingAsideThenRunAgain)
{
    const std::string timeZone = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";
    const auto faults = [&timeZone](Sample& sample) {
        sample.root().writeFile(timeZone, "<Configure name=\"TimeZoneSettingConfig\"><Con");
        execSql(sample, "UPDATE pppoe_param SET pppoe_password = '~dev-encoded-value~:!!';");
    };
    Sample reference;
    faults(reference);
    const RunResult counted = reference.run(
        reference.shim({"FW_SHIM_COUNT_FILE=" + reference.countFile(), "FW_SHIM_LOG_FILE=" + reference.callLog()}));
    const std::map<std::string, std::string> expected = reference.tree();
    long calls = 0;
    std::istringstream(readWholeFile(reference.countFile())) >> calls;
    const std::vector<ShimCall> log = readCallLog(reference.callLog());
    const long firstLink = findCall(log, "link", ".kept");
    const long recordRemoved = findCall(log, "unlink", "/confextract.commit");
    ASSERT_GT(firstLink, 0L) << readWholeFile(reference.callLog());
    ASSERT_GT(recordRemoved, firstLink);
    long kept = 0;
    for (std::string::size_type at = counted.out.find(" kept as "); at != std::string::npos;
         at = counted.out.find(" kept as ", at + 1)) {
        ++kept;
    }
    ASSERT_EQ(kept, 3) << counted.out;  // the database, its backup, the time-zone file
    // The keep-asides are the last steps: a link and a removal each, then the
    // syncs of the folders, the commit record's removal and its folder's sync.
    EXPECT_GE(calls - firstLink, 2 * kept + 1);
    for (long at = firstLink; at <= calls; ++at) {
        SCOPED_TRACE("killed at file-changing call " + std::to_string(at) + " of " + std::to_string(calls));
        Sample sample;
        faults(sample);
        const RunResult killed = sample.run(sample.shim({"FW_SHIM_KILL_AT=" + std::to_string(at)}));
        EXPECT_EQ(killed.exitStatus, -1);
        EXPECT_EQ(sample.root().exists("/mnt/mtd/code/config_file/domain/confextract.commit"), at <= recordRemoved);
        const RunResult again = sample.run(sample.shim({}));
        EXPECT_EQ(again.exitStatus, 0);
        EXPECT_EQ(again.out.find(" nRet:"), std::string::npos) << again.out;
        EXPECT_EQ(sample.tree(), expected) << again.out;
    }
}

}  // namespace

namespace {

// Empties every table of the old database; the tables stay.
void emptyEveryTable(Sample& sample)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(sample.root().under(kDatabase).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* names = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &names, nullptr),
              SQLITE_OK);
    std::string sql;
    while (sqlite3_step(names) == SQLITE_ROW) {
        sql += "DELETE FROM \"" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(names, 0))) + "\";";
    }
    sqlite3_finalize(names);
    ASSERT_FALSE(sql.empty());
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Empties every table of the old database that is read by the device id
// (those with a device_id column); the privilege and dictionary tables keep
// their rows.
void emptyDeviceTables(Sample& sample)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(sample.root().under(kDatabase).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* names = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT m.name FROM sqlite_master m WHERE m.type = 'table' AND EXISTS"
                                 " (SELECT 1 FROM pragma_table_info(m.name) WHERE name = 'device_id')",
                                 -1, &names, nullptr),
              SQLITE_OK);
    std::string sql;
    while (sqlite3_step(names) == SQLITE_ROW) {
        sql += "DELETE FROM \"" + std::string(reinterpret_cast<const char*>(sqlite3_column_text(names, 0))) + "\";";
    }
    sqlite3_finalize(names);
    ASSERT_NE(sql.find("ddns_param"), std::string::npos) << sql;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// An old database from which no row could be read, its backup whole: a
// file cut to nothing (what a power cut in the old firmware's rewrite
// leaves), one whose tables lost their rows, one that holds tables but none
// of those the list reads; or one that gave no row of this camera, while
// its privilege and dictionary tables, read without the device id, still
// gave theirs: its rows are under another device id, or its device tables
// lost their rows. Neither it nor its backup is removed: both are kept aside
// as they are; the old files go, and the next boot migrates nothing.
TEST(MigrationDurabilityTest, DatabaseWithoutRowsKeepsItsBackup)
{
    struct Case {
        const char* label;
        std::function<void(Sample&)> fault;
        const char* line;
        bool tablesReadWhole;  // the privilege and dictionary tables still give rows
    };
    const Case cases[] = {
        {"cut to 0 bytes", [](Sample& s) { std::filesystem::resize_file(s.root().under(kDatabase), 0); },
         "database unreadable (database holds no tables)", false},
        {"every table empty", emptyEveryTable, "no row read", false},
        {"none of the tables the list reads",
         [](Sample& s) {
             std::filesystem::remove(s.root().under(kDatabase));
             execSql(s, "CREATE TABLE settings (name TEXT, value TEXT); INSERT INTO settings VALUES ('a', 'b');");
         },
         "no row read", false},
        {"rows under another device id",
         [](Sample& s) {
             std::string info = s.root().readFile(kMachineInfo);
             const std::string::size_type at = info.find("BarCode=");
             ASSERT_NE(at, std::string::npos);
             info.insert(at + std::string("BarCode=").size(), "X");
             s.root().writeFile(kMachineInfo, info);
         },
         "no row of the device read", true},
        {"device tables empty", emptyDeviceTables, "no row of the device read", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        c.fault(sample);
        const std::map<std::string, std::string> before = sample.tree();
        const std::string backup = std::string(kDatabase) + ".bak";
        ASSERT_EQ(before.at(backup), snapshot(pristineSampleTree()).at(backup));
        const RunResult result = sample.run();
        EXPECT_EQ(result.exitStatus, 0);
        const std::string line = "FileExtractCentre::finish keep /mnt/mtd/code/data/config.db, " + std::string(c.line);
        EXPECT_NE(result.out.find(line + " \n"), std::string::npos) << result.out;
        for (const char* table : {"privilege_user", "device_type"}) {
            const std::string read = "handle /mnt/mtd/code/data/config.db " + std::string(table) + " nRet:0 \n";
            EXPECT_EQ(result.out.find(read) != std::string::npos, c.tablesReadWhole) << table << "\n" << result.out;
        }
        const std::map<std::string, std::string> after = sample.tree();
        EXPECT_EQ(after.count(kDatabase), 0u);
        EXPECT_EQ(after.count(backup), 0u);
        ASSERT_EQ(after.count(std::string(kDatabase) + ".kept"), 1u) << result.out;
        ASSERT_EQ(after.count(backup + ".kept"), 1u) << result.out;
        EXPECT_EQ(after.at(std::string(kDatabase) + ".kept"), before.at(kDatabase));
        EXPECT_EQ(after.at(backup + ".kept"), before.at(backup));
        EXPECT_EQ(after.count("/mnt/mtd/code/config_file/WebConfigure.xml"), 0u);
        EXPECT_EQ(after.count(std::string(kDomainDir) + "/confextract.commit"), 0u);
        // Kept aside, they are not migrated again over the settings that the
        // camera's application changes.
        EXPECT_GT(changeEveryNode(sample.root()), 0);
        const std::map<std::string, std::string> changed = sample.tree();
        const RunResult again = sample.run();
        EXPECT_EQ(again.out.find(" nRet:"), std::string::npos) << again.out;
        EXPECT_EQ(sample.tree(), changed);
    }
}

// A named pipe at an old item's place, or a link to one: the item is never
// opened (a read would wait for a writer for ever), so the run ends; the item
// fails with a line naming it, and the pipe stays where it is, as does the
// link. A backup beside it is kept aside whole. The next boot ends the same
// way and changes nothing. Each run is watched: one that does not end in
// 30 s is killed.
TEST(MigrationDurabilityTest, PipeAtAnOldItemsPlaceIsNeverOpened)
{
    const std::string ddns = "/mnt/mtd/code/config_file/DDNSParamConfig.xml";
    const std::string smtp = "/mnt/mtd/code/config_file/SMTPParamConfig.xml";
    const std::string storedPipe = "/mnt/mtd/store/SMTPParamConfig.xml";
    const auto pipeAt = [](Sample& s, const std::string& path) {
        std::filesystem::remove(s.root().under(path));
        std::filesystem::create_directories(std::filesystem::path(s.root().under(path)).parent_path());
        ASSERT_EQ(::mkfifo(s.root().under(path).c_str(), 0644), 0) << path;
    };
    struct Case {
        const char* label;
        std::string path;    // the old item
        std::string result;  // the result line of (one of) its items
        std::function<void(Sample&)> fault;
        std::string pipe;    // where the pipe is (the path itself, or what its link names)
        std::string backup;  // a backup beside it, kept aside whole; empty: none
    };
    const Case cases[] = {
        {"a pipe at an old file", ddns, "handle " + ddns + " DDNSParamConfig.xml nRet:-1 \n",
         [&](Sample& s) { pipeAt(s, ddns); }, ddns, ddns + ".bak"},
        {"a link to a pipe", smtp, "handle " + smtp + " SMTPParamConfig.xml nRet:-1 \n",
         [&](Sample& s) {
             pipeAt(s, storedPipe);
             std::filesystem::remove(s.root().under(smtp));
             std::filesystem::create_symlink(s.root().under(storedPipe), s.root().under(smtp));
         },
         storedPipe, ""},
        {"a pipe at the database", kDatabase, "handle " + std::string(kDatabase) + " ddns_param nRet:-1 \n",
         [&](Sample& s) { pipeAt(s, kDatabase); }, kDatabase, std::string(kDatabase) + ".bak"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        c.fault(sample);
        const std::string backupBytes = c.backup.empty() ? std::string() : sample.root().readFile(c.backup);
        const RunResult first = sample.run(std::vector<std::string>(), 30);
        ASSERT_EQ(first.exitStatus, 0) << "the run did not end\n" << first.out;
        EXPECT_NE(first.out.find("handle " + c.path + " neither a file nor a folder \n"), std::string::npos)
            << first.out;
        EXPECT_NE(first.out.find(c.result), std::string::npos) << first.out;
        EXPECT_NE(first.out.find("FileExtractCentre::finish leave " + c.path + ", neither a file nor a folder \n"),
                  std::string::npos)
            << first.out;
        struct stat info;
        ASSERT_EQ(::lstat(sample.root().under(c.pipe).c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        ASSERT_EQ(::lstat(sample.root().under(c.path).c_str(), &info), 0);
        EXPECT_EQ(S_ISLNK(info.st_mode), c.pipe != c.path);
        if (!c.backup.empty()) {
            EXPECT_FALSE(sample.root().exists(c.backup));
            EXPECT_EQ(sample.root().readFile(c.backup + ".kept"), backupBytes);
        }
        EXPECT_FALSE(sample.root().exists(std::string(kDomainDir) + "/confextract.commit"));
        EXPECT_FALSE(sample.root().exists("/mnt/mtd/code/config_file/WebConfigure.xml")) << "the rest ended";

        const std::map<std::string, std::string> ended = sample.tree();
        const RunResult again = sample.run(std::vector<std::string>(), 30);
        ASSERT_EQ(again.exitStatus, 0) << "the next boot did not end\n" << again.out;
        EXPECT_NE(again.out.find("handle " + c.path + " neither a file nor a folder \n"), std::string::npos)
            << again.out;
        EXPECT_EQ(sample.tree(), ended);
        ASSERT_EQ(::lstat(sample.root().under(c.pipe).c_str(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
}

// NTPConfigV2.xml not migrated (unparsable, or listed to be removed only):
// the NTP table that gave way to it is read in its place, so the older
// NTPParamConfig.xml, later in the list, still writes the node last, as in
// a clean run.
TEST(MigrationDurabilityTest, TableReadInThePlaceOfTheFileItGaveWayTo)
{
    const std::string v2 = "/mnt/mtd/code/config_file/NTPConfigV2.xml";
    const std::string network = std::string(kDomainDir) + "/NetworkConfig.xml";
    const auto ntpNode = [](const std::string& text) {
        const std::string::size_type start = text.find("<NTPParamV2 ");
        return start == std::string::npos ? std::string() : text.substr(start, text.find('\n', start) - start);
    };
    const std::string clean = ntpNode(cleanTree().at(network));
    ASSERT_NE(clean.find("NTPIp=\"pool.ntp.org\""), std::string::npos) << clean;
    struct Case {
        const char* label;
        std::function<void(Sample&)> fault;
        std::string fileLine;  // what the item of NTPConfigV2.xml prints
        bool fileKept;
    };
    const Case cases[] = {
        {"unparsable",
         [v2](Sample& s) {
             s.root().writeFile(v2, "<?xml version=\"1.0\"?>\n<Configure name=\"NTPConfigV2\"><Con");
         },
         "handle " + v2 + " NTPConfigV2.xml nRet:-1 \n", true},
        {"listed with isUpdata false",
         [](Sample& s) {
             std::string list = s.root().readFile(kList);
             const std::string item = "<ConfigFile name=\"NTPConfigV2.xml\" mode=\"1\" isUpdata=\"true\" />";
             ASSERT_NE(list.find(item), std::string::npos);
             list.replace(list.find(item), item.size(),
                          "<ConfigFile name=\"NTPConfigV2.xml\" mode=\"1\" isUpdata=\"false\" />");
             s.root().writeFile(kList, list);
         },
         "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        c.fault(sample);
        const RunResult result = sample.run();
        EXPECT_EQ(result.exitStatus, 0);
        const std::string table = "handle /mnt/mtd/code/data/config.db ntp_param nRet:0 \n";
        const std::string::size_type first = result.out.find(table);
        ASSERT_NE(first, std::string::npos) << result.out;
        const std::string::size_type again = result.out.find(table, first + 1);
        ASSERT_NE(again, std::string::npos) << result.out;
        const std::string::size_type file = c.fileLine.empty() ? first : result.out.find(c.fileLine);
        ASSERT_NE(file, std::string::npos) << result.out;
        const std::string::size_type later = result.out.find("handle /mnt/mtd/code/config_file/NTPParamConfig.xml ");
        EXPECT_LT(file, again) << result.out;
        EXPECT_LT(again, later) << result.out;
        EXPECT_EQ(ntpNode(sample.root().readFile(network)), clean) << result.out;
        EXPECT_FALSE(sample.root().exists(kDatabase)) << result.out;
        EXPECT_FALSE(sample.root().exists(std::string(kDatabase) + ".kept")) << result.out;
        EXPECT_FALSE(sample.root().exists(v2));
        EXPECT_EQ(sample.root().exists(v2 + ".kept"), c.fileKept);
    }
}

}  // namespace

namespace {

const char* const kRecord = "/mnt/mtd/code/config_file/domain/confextract.commit";
const char* const kWifi = "/mnt/mtd/code/config_file/WifiParamConfig.xml";

// The folders of the steps of a commit record ("<kind> <length> <path>", a
// keep-aside with "<length> <target>" behind), as device paths.
std::set<std::string> recordFolders(const std::string& text)
{
    std::set<std::string> folders;
    std::istringstream in(text);
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line) && line != "end") {
        std::string::size_type pos = 2;
        while (pos < line.size()) {
            const std::string::size_type space = line.find(' ', pos);
            const std::size_t length = std::stoul(line.substr(pos, space - pos));
            const std::string path = line.substr(space + 1, length);
            folders.insert(path.substr(0, path.rfind('/')));
            pos = space + 1 + length + 1;
        }
    }
    return folders;
}

// Killed after the last step of the end and before the first folder sync,
// then run again: the re-run finds every step done, and still syncs the
// folder of each before the record goes.
TEST(MigrationDurabilityTest, KilledBeforeTheFolderSyncsThenRunAgain)
{
    const std::string timeZone = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";
    Sample reference;
    reference.root().writeFile(timeZone, "<Configure name=\"TimeZoneSettingConfig\"><Con");
    reference.run(reference.shim({"FW_SHIM_LOG_FILE=" + reference.callLog()}));
    const std::vector<ShimCall> log = readCallLog(reference.callLog());
    const std::string root = reference.root().path();
    const long recordWritten = findCall(log, "rename", std::string(kRecord));
    const long recordRemoved = findCall(log, "unlink", std::string(kRecord));
    ASSERT_GT(recordWritten, 0L);
    ASSERT_GT(recordRemoved, recordWritten);
    long lastStep = 0;
    for (const ShimCall& c : log) {
        if (c.n > recordWritten && c.n < recordRemoved && (c.call == "unlink" || c.call == "link")) {
            lastStep = c.n;
        }
    }
    ASSERT_GT(lastStep, recordWritten);
    ASSERT_EQ(log.at(static_cast<std::size_t>(lastStep)).call, "syncdir");  // log[n] is call n + 1

    Sample sample;
    sample.root().writeFile(timeZone, "<Configure name=\"TimeZoneSettingConfig\"><Con");
    const RunResult killed = sample.run(sample.shim({"FW_SHIM_KILL_AT=" + std::to_string(lastStep + 1)}));
    ASSERT_EQ(killed.exitStatus, -1);
    const std::set<std::string> folders = recordFolders(sample.root().readFile(kRecord));
    // The database's, the old files' of both modes, the kept file's.
    for (const char* folder : {"/mnt/mtd/code/data", "/mnt/mtd/code/config_file", "/hd1/program/config"}) {
        EXPECT_EQ(folders.count(folder), 1u) << folder;
    }
    const RunResult again = sample.run(sample.shim({"FW_SHIM_LOG_FILE=" + sample.callLog()}));
    EXPECT_NE(again.out.find("completing the removals of an earlier run"), std::string::npos) << again.out;
    const std::vector<ShimCall> rerun = readCallLog(sample.callLog());
    const long removed = findCall(rerun, "unlink", std::string(kRecord));
    ASSERT_GT(removed, 0L) << again.out;
    for (const std::string& folder : folders) {
        bool synced = false;
        for (const ShimCall& c : rerun) {
            synced = synced || (c.n < removed && c.call == "syncdir" && c.paths == sample.root().under(folder));
        }
        EXPECT_TRUE(synced) << folder << " not synced before the record's removal\n"
                            << readWholeFile(sample.callLog());
    }
    EXPECT_EQ(sample.tree(), reference.tree()) << again.out;
}

// A folder that the run makes reaches the disk with its parent: the parent's
// sync is the call right after the folder's creation, before the first file
// in it.
TEST(MigrationDurabilityTest, NewFolderSyncedWithItsParent)
{
    Sample sample;
    const std::string domain = kDomainDir;
    ASSERT_FALSE(sample.root().exists(domain));
    sample.run(sample.shim({"FW_SHIM_LOG_FILE=" + sample.callLog()}));
    const std::vector<ShimCall> log = readCallLog(sample.callLog());
    const long made = findCall(log, "mkdir", domain);
    ASSERT_GT(made, 0L) << readWholeFile(sample.callLog());
    long firstFile = 0;
    for (const ShimCall& c : log) {
        if (firstFile == 0 && c.call == "open" && c.paths.find(sample.root().under(domain) + "/") == 0) {
            firstFile = c.n;
        }
    }
    ASSERT_GT(firstFile, made + 1);
    const ShimCall& next = log.at(static_cast<std::size_t>(made));  // log[n] is call n + 1
    EXPECT_EQ(next.call, "syncdir") << readWholeFile(sample.callLog());
    EXPECT_EQ(next.paths, sample.root().under("/mnt/mtd/code/config_file"));
}

// A folder that the run makes, whose parent's sync fails: its entry may be
// gone after a power cut, with every new file saved in it, so the run
// migrates nothing into it and every old item stays. The next boot finds the
// folder on the flash and migrates as one clean run.
TEST(MigrationDurabilityTest, NewFolderWhoseParentSyncFailsHoldsNoMigration)
{
    Sample sample;
    const RunResult failed = sample.run(sample.shim({"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_AT=1",
                                                     "FW_SHIM_FAIL_ERRNO=" + std::to_string(EIO),
                                                     "FW_SHIM_LOG_FILE=" + sample.callLog()}));
    EXPECT_EQ(failed.exitStatus, 0);
    const std::vector<ShimCall> log = readCallLog(sample.callLog());
    const long made = findCall(log, "mkdir", kDomainDir);
    ASSERT_GT(made, 0L) << readWholeFile(sample.callLog());
    // The failing sync is the first folder sync of the run: the new folder's.
    EXPECT_EQ(findCall(log, "syncdir", ""), made + 1) << readWholeFile(sample.callLog());
    EXPECT_NE(failed.out.find("create new dir failed :/mnt/mtd/code/config_file/domain/"), std::string::npos)
        << failed.out;
    expectOldItemsKept(sample.tree());
    const RunResult again = sample.run(sample.shim({}));
    EXPECT_EQ(again.exitStatus, 0);
    EXPECT_EQ(sample.tree(), cleanTree()) << again.out;
}

// The sample's migration list without its last item (the Wi-Fi file), as a
// firmware before the one that adds it has it.
void dropWifiFromTheList(Sample& sample)
{
    std::string list = sample.root().readFile(kList);
    const std::string::size_type at = list.find("\t\t<ConfigFile name=\"WifiParamConfig.xml\"");
    ASSERT_NE(at, std::string::npos);
    list.erase(at, list.find('\n', at) + 1 - at);
    sample.root().writeFile(kList, list);
}

// Steps that can never succeed leave no commit record behind: a folder in
// place of an old item or its backup is left where it is, a keep-aside where
// the file system refuses hard links is a rename. A later firmware whose list
// adds an item then migrates it. A keep-aside that fails for a fault of the
// disk (EIO) stays recorded, as the next run must try it again.
TEST(MigrationDurabilityTest, StepsThatCanNeverSucceedLeaveNoRecord)
{
    const std::string smtpBackup = "/mnt/mtd/code/config_file/SMTPParamConfig.xml.bak";
    const std::string web = "/mnt/mtd/code/config_file/WebConfigure.xml";
    const std::string webBytes = "<?xml version=\"1.0\"?>\n<Configure name=\"WebConfigure\"><Con";
    const auto linkFails = [](int error) {
        return std::vector<std::string>{"FW_SHIM_FAIL_CALLS=link", "FW_SHIM_FAIL_PATH=/mnt/mtd/code/config_file/",
                                        "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1",
                                        "FW_SHIM_FAIL_ERRNO=" + std::to_string(error)};
    };
    struct Case {
        const char* label;
        std::function<void(Sample&)> fault;
        std::vector<std::string> shim;
        std::string line;   // a line of the first run
        std::string kept;   // a path that must hold what it held before the run (a folder: "<path>/inside")
        bool recordKept;
    };
    const auto brokenWeb = [web, webBytes](Sample& s) { s.root().writeFile(web, webBytes); };
    const Case cases[] = {
        {"a folder at an old file's backup", [smtpBackup](Sample& s) { s.root().writeFile(smtpBackup + "/inside", "x"); },
         {}, "FileExtractCentre::finish leave " + smtpBackup + ", neither a file nor a link \n",
         smtpBackup + "/inside", false},
        {"a folder named by an entry that is not migrated",
         [](Sample& s) {
             s.root().writeFile("/mnt/mtd/code/config_file/OldFolder/inside", "x");
             std::string list = s.root().readFile(kList);
             const std::string entry = "\t\t<ConfigFile name=\"OldFolder\" mode=\"1\" isUpdata=\"false\" />\n";
             list.insert(list.find("\t</ConfigFileXmlList>"), entry);
             s.root().writeFile(kList, list);
         },
         {}, "FileExtractCentre::finish leave /mnt/mtd/code/config_file/OldFolder, neither a file nor a link \n",
         "/mnt/mtd/code/config_file/OldFolder/inside", false},
        {"hard links refused (EPERM)", brokenWeb, linkFails(EPERM), "kept as " + web + ".kept \n", web + ".kept",
         false},
        {"hard links refused (EOPNOTSUPP)", brokenWeb, linkFails(EOPNOTSUPP), "kept as " + web + ".kept \n",
         web + ".kept", false},
        {"hard links refused (EXDEV)", brokenWeb, linkFails(EXDEV), "kept as " + web + ".kept \n", web + ".kept",
         false},
        {"too many links (EMLINK)", brokenWeb, linkFails(EMLINK), "kept as " + web + ".kept \n", web + ".kept", false},
        {"a link that fails on the disk (EIO)", brokenWeb, linkFails(EIO), web + " not kept aside as " + web + ".kept \n",
         web, true},
        {"an earlier run's record of a folder's removal",
         [smtpBackup](Sample& s) {
             s.root().writeFile(smtpBackup + "/inside", "x");
             s.root().writeFile(kRecord, "confextract commit\nF " + std::to_string(smtpBackup.size()) + " " +
                                             smtpBackup + "\nend\n");
         },
         {}, "FileExtractCentre::finish leave " + smtpBackup + ", neither a file nor a link \n",
         smtpBackup + "/inside", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        dropWifiFromTheList(sample);
        c.fault(sample);
        const std::string keptBytes = c.kept == web + ".kept" ? webBytes : sample.root().readFile(c.kept);
        const RunResult first = sample.run(c.shim.empty() ? std::vector<std::string>() : sample.shim(c.shim));
        EXPECT_EQ(first.exitStatus, 0);
        EXPECT_NE(first.out.find(c.line), std::string::npos) << first.out;
        EXPECT_EQ(sample.root().exists(kRecord), c.recordKept) << first.out;
        EXPECT_EQ(sample.root().readFile(c.kept), keptBytes);
        ASSERT_TRUE(sample.root().exists(kWifi));

        // The next firmware's list adds the Wi-Fi file.
        std::filesystem::copy_file(pristineSampleTree() + kList, sample.root().under(kList),
                                   std::filesystem::copy_options::overwrite_existing);
        const RunResult second = sample.run();
        EXPECT_EQ(second.exitStatus, 0);
        const bool wifiMigrated = second.out.find("handle " + std::string(kWifi) + " WifiParamConfig.xml nRet:0 \n") !=
                                  std::string::npos;
        EXPECT_EQ(wifiMigrated, !c.recordKept) << second.out;
        EXPECT_EQ(sample.root().exists(kWifi), c.recordKept);
        // A recorded keep-aside is done by the next run.
        EXPECT_EQ(sample.root().readFile(c.recordKept ? c.kept + ".kept" : c.kept), keptBytes);
        EXPECT_EQ(second.out.find(" nRet:-"), std::string::npos) << second.out;
    }
}

// A folder in place of an old file is kept aside by a rename that never
// replaces an entry; where the kernel or the file system has no such rename
// (ENOSYS, EINVAL), by a plain rename to the name found free.
TEST(MigrationDurabilityTest, FolderKeptAsideWhereNoRenameRefusesToReplace)
{
    const std::string web = "/mnt/mtd/code/config_file/WebConfigure.xml";
    for (int error : {0, ENOSYS, EINVAL}) {
        SCOPED_TRACE(error);
        Sample sample;
        std::filesystem::remove(sample.root().under(web));
        sample.root().writeFile(web + "/inside", "x");
        const RunResult first = sample.run(sample.shim({"FW_SHIM_FAIL_CALLS=rename", "FW_SHIM_FAIL_PATH=WebConfigure.xml.kept",
                                                        error == 0 ? "FW_SHIM_FAIL_AT=0" : "FW_SHIM_FAIL_AT=1",
                                                        "FW_SHIM_FAIL_ERRNO=" + std::to_string(error)}));
        EXPECT_EQ(first.exitStatus, 0);
        EXPECT_NE(first.out.find("FileExtractCentre::finish " + web + " kept as " + web + ".kept \n"), std::string::npos)
            << first.out;
        EXPECT_FALSE(sample.root().exists(web));
        EXPECT_EQ(sample.root().readFile(web + ".kept/inside"), "x");
        EXPECT_FALSE(sample.root().exists(kRecord));
    }
}

// A commit record whose length field is longer than what is left of its
// text, a number past the size type included: the run names the record
// unreadable at once, changes nothing and neither crashes nor grows.
TEST(MigrationDurabilityTest, RecordWithALengthPastItsTextIsUnreadable)
{
    const std::string web = "/mnt/mtd/code/config_file/WebConfigure.xml";
    const char* const lengths[] = {
        "18446744073709551592",  // 2^64 - 24: wraps to 24 before the path
        "18446744073709551615",  // 2^64 - 1
        "18446744073709551616",  // 2^64
        "4294967272",            // 2^32 - 24: ten digits
        "4294967295",
        "99999999999999999999999999",
        "61",                    // one past the end
    };
    for (const char* length : lengths) {
        for (const char* kind : {"F", "K"}) {
            const std::string text = std::string("confextract commit\n") + kind + " " +
                                     (std::string(kind) == "K" ? std::to_string(web.size()) + " " + web + " " : "") +
                                     length + " " + web + "\nF 3 /xy\nend\n";
            SCOPED_TRACE(text);
            Sample sample;
            sample.root().writeFile(kRecord, text);
            const RunResult result = sample.run(std::vector<std::string>(), 20);
            EXPECT_EQ(result.exitStatus, 0) << result.out;
            EXPECT_NE(result.out.find("FileExtractCentre::init commit record " + std::string(kRecord) +
                                      " unreadable \n"),
                      std::string::npos)
                << result.out;
            EXPECT_NE(result.out.find("init failed "), std::string::npos) << result.out;
            expectOldItemsKept(sample.tree());
            EXPECT_EQ(sample.root().readFile(kRecord), text);
        }
    }
}

// The commit record cannot be written (the disk full for it, or its sync
// fails) once every new file is saved: the run goes on without it and ends
// every old item, so later boots migrate nothing over the user's changes.
TEST(MigrationDurabilityTest, CameraLifeWithACommitRecordThatCannotBeWritten)
{
    const auto recordFails = [](const char* kind, int error) {
        return std::vector<std::string>{std::string("FW_SHIM_FAIL_CALLS=") + kind, "FW_SHIM_FAIL_PATH=confextract.commit",
                                        "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1",
                                        "FW_SHIM_FAIL_ERRNO=" + std::to_string(error)};
    };
    const std::string line = "FileExtractCentre::finish commit record " + std::string(kRecord) +
                             " not written, going on without it \n";
    const std::string timeZone = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";
    const auto brokenTimeZone = [timeZone](Sample& s) {
        s.root().writeFile(timeZone, "<Configure name=\"TimeZoneSettingConfig\"><Con");
    };
    const LifeCase cases[] = {
        {"the record's write meets a full disk (ENOSPC)", [](Sample&) {}, recordFails("write", ENOSPC), {}, "", line},
        {"the record's sync fails (EIO)", [](Sample&) {}, recordFails("fsync", EIO), {}, "", line},
        {"no record, and a file kept aside", brokenTimeZone, recordFails("write", ENOSPC), {}, timeZone, line},
    };
    for (const LifeCase& c : cases) {
        liveThrough(c);
    }
}

// The flash full from the commit record's first write on (a full flash
// refuses new data and new entries alike: the record's writes and the hard
// links of the database's keep-aside fail with ENOSPC) while the database
// must be kept aside: its keep-aside is a rename, so no boot after it
// migrates the database over the user's changes, whether the flash stays
// full or not, and its bytes stay kept aside.
TEST(MigrationDurabilityTest, CameraLifeWithAFlashFullFromTheCommitRecordOn)
{
    const auto fault = [](Sample& s) { execSql(s, "UPDATE pppoe_param SET pppoe_password = '~dev-encoded-value~:!!';"); };
    Sample logged;
    fault(logged);
    logged.run(logged.shim({"FW_SHIM_LOG_FILE=" + logged.callLog()}));
    long writesAndLinks = 0;
    long full = 0;
    for (const ShimCall& c : readCallLog(logged.callLog())) {
        if (c.call == "write" || c.call == "link") {
            ++writesAndLinks;
            if (full == 0 && c.call == "write" && c.paths.find("confextract.commit") != std::string::npos) {
                full = writesAndLinks;
            }
        }
    }
    ASSERT_GT(full, 0L) << readWholeFile(logged.callLog());
    const auto fullFrom = [](long at) {
        return std::vector<std::string>{"FW_SHIM_FAIL_CALLS=write,link", "FW_SHIM_FAIL_AT=" + std::to_string(at),
                                        "FW_SHIM_FAIL_LATER=1", "FW_SHIM_FAIL_ERRNO=" + std::to_string(ENOSPC)};
    };
    const std::string kept = std::string(kDatabase) + " kept as " + kDatabase + ".kept \n";
    const LifeCase cases[] = {
        {"the flash stays full", fault, fullFrom(full), fullFrom(1), kDatabase, kept},
        {"the flash has room again", fault, fullFrom(full), {}, kDatabase, kept},
    };
    for (const LifeCase& c : cases) {
        liveThrough(c);
    }
}

// The number of the calls of a shim call log up to call n that are folder
// syncs or removals (the kinds "syncdir,unlink" fail).
long syncsAndRemovalsUpTo(const std::vector<ShimCall>& log, long n)
{
    long count = 0;
    for (const ShimCall& c : log) {
        count += c.n <= n && (c.call == "syncdir" || c.call == "unlink" || c.call == "remove") ? 1 : 0;
    }
    return count;
}

// An end without a record (its folder's sync fails) that does not end every
// old item: the removal of WebConfigure.xml fails (EIO), or the sync of the
// database's folder before the files' steps fails, so that the end stops
// there. A line names each item that the next boot migrates again, and the
// next boot does migrate it, unless the record of what is left is written:
// the next boot then only removes it.
TEST(MigrationDurabilityTest, LineNamesEveryItemThatTheNextBootMigratesAgain)
{
    const std::string web = "/mnt/mtd/code/config_file/WebConfigure.xml";
    const std::string smtp = "/mnt/mtd/code/config_file/SMTPParamConfig.xml";
    const auto again = [](const std::string& path) {
        return "FileExtractCentre::finish " + path + " left in place, the next boot migrates it again \n";
    };
    // Whether a run's output shows that it migrated the item at path.
    const auto migrates = [](const std::string& out, const std::string& path) {
        const std::string handle = "handle " + path + " ";
        for (std::string::size_type at = out.find(handle); at != std::string::npos; at = out.find(handle, at + 1)) {
            if (out.compare(at + handle.size(), 9, "no exist ") != 0) {
                return true;
            }
        }
        return false;
    };
    // Runs the sample with the calls of these counts (among the folder syncs
    // and removals) failing with EIO; its call log.
    const auto logged = [](const std::vector<long>& counts) {
        Sample sample;
        std::string list;
        for (long count : counts) {
            list += (list.empty() ? "" : ",") + std::to_string(count);
        }
        sample.run(sample.shim({"FW_SHIM_FAIL_CALLS=syncdir,unlink", "FW_SHIM_FAIL_ERRNO=" + std::to_string(EIO),
                                "FW_SHIM_FAIL_AT=" + list, "FW_SHIM_LOG_FILE=" + sample.callLog()}));
        return readCallLog(sample.callLog());
    };
    std::vector<ShimCall> log = logged({});
    const long recordRenamed = findCall(log, "rename", "/confextract.commit");
    const long recordSynced = syncsAndRemovalsUpTo(log, findCall(log, "syncdir", kDomainDir, recordRenamed));
    ASSERT_GT(recordRenamed, 0L);
    log = logged({recordSynced});
    const long webCall = findCall(log, "unlink", web);
    const long webRemoved = syncsAndRemovalsUpTo(log, webCall);
    const long databaseSynced = syncsAndRemovalsUpTo(log, findCall(log, "syncdir", "/mnt/mtd/code/data", recordRenamed));
    log = logged({recordSynced, webRemoved});
    const long leftRecordSynced = syncsAndRemovalsUpTo(
        log, findCall(log, "syncdir", kDomainDir, findCall(log, "rename", "/confextract.commit", webCall)));
    const long webFolderSynced = syncsAndRemovalsUpTo(log, findCall(log, "syncdir", "/mnt/mtd/code/config_file", webCall));
    ASSERT_GT(webRemoved, recordSynced);
    ASSERT_GT(databaseSynced, recordSynced);
    ASSERT_GT(leftRecordSynced, webRemoved);
    ASSERT_GT(webFolderSynced, webRemoved);
    struct Case {
        const char* label;
        std::vector<long> failing;
        std::vector<std::string> lines;   // lines of the first boot
        std::vector<std::string> migrated;  // items the next boot migrates again
        bool onlyThese;                     // whether no other item is named
    };
    const std::string notWritten = "commit record " + std::string(kRecord) + " not written, going on without it \n";
    const Case cases[] = {
        {"a removal fails, and the record of what is left cannot be written",
         {recordSynced, webRemoved, leftRecordSynced},
         {notWritten, "delete file  " + web + " failed\n", again(web)},
         {web},
         true},
        {"a removal fails, and the record of what is left is written",
         {recordSynced, webRemoved},
         {notWritten, "delete file  " + web + " failed\n", "commit record " + std::string(kRecord) + " kept \n"},
         {},
         true},
        {"a removal fails, and the sync of its folder after it",
         {recordSynced, webRemoved, webFolderSynced},
         {notWritten, "delete file  " + web + " failed\n",
          "FileExtractCentre::finish folder /mnt/mtd/code/config_file not synced \n", again(web)},
         {web},
         true},
        {"the sync before the files' steps fails",
         {recordSynced, databaseSynced},
         {notWritten, "folder /mnt/mtd/code/data not synced, the end stops before ", again(web), again(smtp)},
         {web, smtp},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        std::string list;
        for (long count : c.failing) {
            list += (list.empty() ? "" : ",") + std::to_string(count);
        }
        const RunResult first = sample.run(sample.shim({"FW_SHIM_FAIL_CALLS=syncdir,unlink", "FW_SHIM_FAIL_ERRNO=" +
                                                        std::to_string(EIO), "FW_SHIM_FAIL_AT=" + list}));
        EXPECT_EQ(first.exitStatus, 0);
        for (const std::string& line : c.lines) {
            EXPECT_NE(first.out.find(line), std::string::npos) << line << "\n" << first.out;
        }
        // Only those items are named: the database ended first.
        std::string::size_type named = 0;
        for (std::string::size_type at = first.out.find(" the next boot migrates it again \n"); at != std::string::npos;
             at = first.out.find(" the next boot migrates it again \n", at + 1)) {
            ++named;
        }
        if (c.onlyThese) {
            EXPECT_EQ(named, c.migrated.size()) << first.out;
        }
        EXPECT_EQ(first.out.find(again(kDatabase)), std::string::npos) << first.out;
        const RunResult second = sample.run();
        EXPECT_EQ(second.exitStatus, 0);
        for (const std::string& item : c.migrated) {
            EXPECT_TRUE(migrates(second.out, item)) << item << "\n" << second.out;
        }
        if (c.migrated.empty()) {
            EXPECT_EQ(second.out.find(" nRet:"), std::string::npos) << second.out;
        }
        EXPECT_FALSE(migrates(second.out, kDatabase)) << second.out;
        EXPECT_FALSE(sample.root().exists(kRecord));
        EXPECT_FALSE(sample.root().exists(web));
    }
}

// Without a record, a kill among the steps of the end leaves the rest in
// place: the next boot migrates those again, and the tree ends as one run
// that was not cut off (a kept copy is not made twice, an item's backup
// goes before the item).
TEST(MigrationDurabilityTest, KilledWithoutARecordThenRunAgain)
{
    const std::string timeZone = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";
    const std::vector<std::string> noRecord = {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=confextract.commit",
                                               "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1"};
    Sample reference;
    reference.root().writeFile(timeZone, "<Configure name=\"TimeZoneSettingConfig\"><Con");
    std::vector<std::string> logged = noRecord;
    logged.push_back("FW_SHIM_LOG_FILE=" + reference.callLog());
    const RunResult counted = reference.run(reference.shim(logged));
    ASSERT_NE(counted.out.find("not written, going on without it"), std::string::npos) << counted.out;
    const std::map<std::string, std::string> expected = reference.tree();
    EXPECT_EQ(expected.count(kRecord), 0u);
    const std::vector<ShimCall> log = readCallLog(reference.callLog());
    const long firstRemoval = findCall(log, "unlink", "/mnt/mtd/code/data/config.db");
    const long firstLink = findCall(log, "link", ".kept");
    ASSERT_GT(firstRemoval, 0L);
    ASSERT_GT(firstLink, firstRemoval);
    // A few removals, the database's first, then every call of the keep-aside
    // and the folder syncs.
    std::set<long> killAt = {firstRemoval, firstRemoval + 1, (firstRemoval + firstLink) / 2, firstLink - 1};
    for (long at = firstLink; at <= static_cast<long>(log.size()); ++at) {
        killAt.insert(at);
    }
    for (long at : killAt) {
        SCOPED_TRACE("killed at file-changing call " + std::to_string(at) + " of " + std::to_string(log.size()));
        Sample sample;
        sample.root().writeFile(timeZone, "<Configure name=\"TimeZoneSettingConfig\"><Con");
        std::vector<std::string> killed = noRecord;
        killed.push_back("FW_SHIM_KILL_AT=" + std::to_string(at));
        EXPECT_EQ(sample.run(sample.shim(killed)).exitStatus, -1);
        const RunResult again = sample.run();
        EXPECT_EQ(again.exitStatus, 0);
        EXPECT_EQ(sample.tree(), expected) << again.out;
    }
}

// The end without a record (the disk is full for the record's writes, in
// every run) with the old database kept aside (a stored password that does
// not decode) and an old file kept aside (SMTPParamConfig.xml unparsable).
const char* const kSmtp = "/mnt/mtd/code/config_file/SMTPParamConfig.xml";

void keepDatabaseAndFileAside(Sample& sample)
{
    execSql(sample, "UPDATE pppoe_param SET pppoe_password = '~dev-encoded-value~:!!';");
    sample.root().writeFile(kSmtp, "<?xml version=\"1.0\"?>\n<Configure name=\"SMTPParamConfig\"><Con");
}

std::vector<std::string> recordWritesFail(Sample& sample, const std::vector<std::string>& more)
{
    std::vector<std::string> settings = {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=confextract.commit",
                                         "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1"};
    settings.insert(settings.end(), more.begin(), more.end());
    return sample.shim(settings);
}

// One run of that end, not cut off: its tree, the old items it ends (those
// of the faulty tree that are gone after it), and the file calls of its end
// (from the first on the commit record to the last call of the run).
struct UncutEnd {
    std::map<std::string, std::string> tree;
    std::set<std::string> ended;
    long first;
    long last;
};

const UncutEnd& uncutEndWithoutARecord()
{
    static UncutEnd end;
    if (end.tree.empty()) {
        Sample reference;
        keepDatabaseAndFileAside(reference);
        const std::map<std::string, std::string> before = reference.tree();
        const RunResult result = reference.run(recordWritesFail(reference, {"FW_SHIM_LOG_FILE=" + reference.callLog()}));
        EXPECT_NE(result.out.find("not written, going on without it"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find(std::string(kDatabase) + " kept as "), std::string::npos) << result.out;
        EXPECT_NE(result.out.find(std::string(kSmtp) + " kept as "), std::string::npos) << result.out;
        end.tree = reference.tree();
        for (const auto& entry : before) {
            if (entry.first.back() != '/' && end.tree.count(entry.first) == 0) {
                end.ended.insert(entry.first);
            }
        }
        const std::vector<ShimCall> log = readCallLog(reference.callLog());
        end.first = 0;
        end.last = static_cast<long>(log.size());
        for (const ShimCall& c : log) {
            if (end.first == 0 && c.paths.find("confextract.commit") != std::string::npos) {
                end.first = c.n;
            }
        }
        EXPECT_GT(end.first, 0L) << readWholeFile(reference.callLog());
        EXPECT_GT(end.last, end.first);
    }
    return end;
}

// The kill points of the end are dealt out over this many tests, as those of
// the crash test are.
const int kEndShares = 6;

class KilledInAnEndWithoutARecord : public ::testing::TestWithParam<int> {};

// Killed at each file call of that end, then run again: what the kill leaves
// is a tail of the end (the database goes first, then the files in list
// order), so the re-run ends as the uncut run. Where the kill finds every old
// file ended, the user's edits made before the next boot all stay: nothing
// of the old items is migrated again.
TEST_P(KilledInAnEndWithoutARecord, ThenRunAgainEndsAsTheUncutRun)
{
    const UncutEnd& uncut = uncutEndWithoutARecord();
    ASSERT_GT(uncut.first, 0L);
    ASSERT_GE(uncut.ended.count(kDatabase), 1u);
    ASSERT_GE(uncut.ended.count(kSmtp), 1u);
    for (long at = uncut.first; at <= uncut.last; ++at) {
        if ((at - uncut.first) % kEndShares != GetParam()) {
            continue;
        }
        SCOPED_TRACE("killed at file call " + std::to_string(at) + " (the end: " + std::to_string(uncut.first) +
                     " to " + std::to_string(uncut.last) + ")");
        Sample sample;
        keepDatabaseAndFileAside(sample);
        const RunResult killed = sample.run(recordWritesFail(sample, {"FW_SHIM_KILL_AT=" + std::to_string(at)}));
        EXPECT_EQ(killed.exitStatus, -1);
        const std::map<std::string, std::string> left = sample.tree();
        bool fileLeft = false;
        for (const std::string& path : uncut.ended) {
            fileLeft = fileLeft || (left.count(path) != 0 && path.find("/data/") == std::string::npos);
        }
        std::map<std::string, std::string> expected = uncut.tree;
        if (!fileLeft) {
            EXPECT_GE(changeEveryNode(sample.root()), 50);
            for (auto& entry : sample.tree()) {
                if (entry.first.compare(0, std::string(kDomainDir).size(), kDomainDir) == 0) {
                    expected[entry.first] = entry.second;
                }
            }
        }
        const RunResult again = sample.run(recordWritesFail(sample, {}));
        EXPECT_EQ(again.exitStatus, 0);
        if (!fileLeft) {
            EXPECT_EQ(again.out.find(" nRet:"), std::string::npos) << again.out;
        }
        EXPECT_EQ(sample.tree(), expected) << again.out;
    }
}

INSTANTIATE_TEST_SUITE_P(MigrationDurabilityTest, KilledInAnEndWithoutARecord, ::testing::Range(0, kEndShares),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Share" + std::to_string(info.param + 1) + "Of" + std::to_string(kEndShares);
                         });

// An old item reached through a symbolic link: the link goes, what it points
// to stays as it was, and nothing stays recorded.
TEST(MigrationDurabilityTest, OldItemThroughALinkEndsWithTheLinkGone)
{
    for (const std::string& item : {std::string("/mnt/mtd/code/config_file/WebConfigure.xml"), std::string(kDatabase)}) {
        SCOPED_TRACE(item);
        Sample sample;
        const std::string bytes = sample.root().readFile(item);
        linkElsewhere(sample, item);
        const std::string target = "/mnt/mtd/store" + item.substr(item.rfind('/'));
        const RunResult result = sample.run();
        EXPECT_EQ(result.exitStatus, 0);
        struct stat info;
        EXPECT_NE(::lstat(sample.root().under(item).c_str(), &info), 0) << result.out;
        EXPECT_EQ(sample.root().readFile(target), bytes);
        EXPECT_FALSE(sample.root().exists(kRecord)) << result.out;
    }
}

// The count, among the calls of the kinds that fail (FW_SHIM_FAIL_CALLS=kind)
// on paths holding onPath, of every such call of a shim call log that is on
// a new configuration file, before the commit record's first call.
std::vector<long> saveCallsOf(const std::vector<ShimCall>& log, const std::string& kind, const std::string& onPath)
{
    const std::map<std::string, std::set<std::string>> names = {
        {"open", {"open"}},   {"write", {"write"}},           {"fsync", {"fsync", "syncdir"}},
        {"close", {"close"}}, {"rename", {"rename", "link"}}, {"syncdir", {"syncdir"}}};
    std::vector<long> counts;
    long count = 0;
    for (const ShimCall& c : log) {
        if (c.paths.find("confextract.commit") != std::string::npos) {
            break;
        }
        if (names.at(kind).count(c.call) == 0 || c.paths.find(onPath) == std::string::npos) {
            continue;
        }
        ++count;
        if (c.paths.find("/confextract.lock") == std::string::npos) {
            counts.push_back(count);
        }
    }
    return counts;
}

// One failed call in a save of a new configuration file (the new file's
// creation on a full or read-only flash, a write, its sync, its close, the
// rename, the folder's sync), in the first save of one and in the last save
// of the run: the save is made again, and the run ends as the run without
// the fault, every old item ended. The application then changes every node,
// and the next boot puts nothing back.
TEST(MigrationDurabilityTest, OneFailedCallInASaveEndsAsTheRunWithoutIt)
{
    const std::string files = std::string(kDomainDir) + "/";
    struct Step {
        const char* kind;
        std::string onPath;
        int error;
    };
    const Step steps[] = {
        {"open", files, ENOSPC}, {"open", files, EROFS}, {"write", files, ENOSPC}, {"fsync", files, EIO},
        {"close", files, EIO},   {"rename", files, EIO}, {"syncdir", kDomainDir, EIO},
    };
    for (const Step& step : steps) {
        const std::vector<std::string> kinds = {std::string("FW_SHIM_FAIL_CALLS=") + step.kind,
                                                "FW_SHIM_FAIL_PATH=" + step.onPath};
        Sample logged;
        std::vector<std::string> settings = kinds;
        settings.push_back("FW_SHIM_LOG_FILE=" + logged.callLog());
        logged.run(logged.shim(settings));
        const std::vector<long> counts = saveCallsOf(readCallLog(logged.callLog()), step.kind, step.onPath);
        ASSERT_GE(counts.size(), 7u) << step.kind << "\n" << readWholeFile(logged.callLog());
        for (long at : {counts.front(), counts.back()}) {
            SCOPED_TRACE(std::string(step.kind) + " " + std::to_string(at) + " fails (" + std::to_string(step.error) +
                         ")");
            Sample sample;
            settings = kinds;
            settings.push_back("FW_SHIM_FAIL_AT=" + std::to_string(at));
            settings.push_back("FW_SHIM_FAIL_ERRNO=" + std::to_string(step.error));
            const RunResult first = sample.run(sample.shim(settings));
            EXPECT_EQ(first.exitStatus, 0);
            EXPECT_EQ(sample.tree(), cleanTree()) << first.out;
            EXPECT_GT(changeEveryNode(sample.root()), 50);
            const std::map<std::string, std::string> changed = sample.tree();
            const RunResult next = sample.run();
            EXPECT_EQ(next.out.find(" nRet:"), std::string::npos) << next.out;
            EXPECT_EQ(sample.tree(), changed) << "a setting was put back\n" << next.out;
        }
    }
}

// A run that cannot start (no device id, no protocol version, the new
// configuration folder whose parent's sync fails) writes no configuration
// file, not even one that is not there: only the run's lock is in the new
// folder, and every old item is as it was. The next boot without the fault
// migrates as one clean run.
TEST(MigrationDurabilityTest, RunWhoseInitFailsWritesNoConfigurationFile)
{
    struct Case {
        const char* label;
        const char* missing;  // a factory file taken away for the first boot
        std::vector<std::string> shim;
        const char* line;
    };
    const Case cases[] = {
        {"no device id", kMachineInfo, {}, "FileExtractCentre::init getDeviceID  failed \n"},
        {"no protocol version", kIpSetting, {}, "FileExtractCentre::init getIPProtoVer  failed \n"},
        {"the new folder's parent is not synced", nullptr,
         {"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_ERRNO=" + std::to_string(EIO)},
         "create new dir failed :/mnt/mtd/code/config_file/domain/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Sample sample;
        std::string factory;
        if (c.missing != nullptr) {
            factory = sample.root().readFile(c.missing);
            ASSERT_EQ(::remove(sample.root().under(c.missing).c_str()), 0);
        }
        const RunResult failed = c.shim.empty() ? sample.run() : sample.run(sample.shim(c.shim));
        EXPECT_EQ(failed.exitStatus, 0);
        EXPECT_NE(failed.out.find(c.line), std::string::npos) << failed.out;
        EXPECT_NE(failed.out.find("init failed \n"), std::string::npos) << failed.out;
        for (const auto& entry : sample.tree()) {
            if (entry.first.compare(0, std::string(kDomainDir).size(), kDomainDir) == 0 && entry.first.back() != '/') {
                EXPECT_EQ(entry.first, std::string(kDomainDir) + "/confextract.lock");
            }
        }
        if (c.missing != nullptr) {
            sample.root().writeFile(c.missing, factory);
        }
        expectOldItemsKept(sample.tree());
        const RunResult again = sample.run();
        EXPECT_EQ(again.exitStatus, 0);
        EXPECT_EQ(sample.tree(), cleanTree()) << again.out;
    }
}

// The file that a program under the shim waits for at FW_SHIM_PAUSE_AT
// ("<file>.paused" is made once it waits): with it, the tests order two
// runs that would otherwise race.
struct Pause {
    std::string file;
    std::vector<std::string> settings(long at) const
    {
        return {"FW_SHIM_PAUSE_AT=" + std::to_string(at), "FW_SHIM_PAUSE_FILE=" + file};
    }
    // Whether the program waits there, looked at for up to `seconds`.
    bool reached(double seconds) const
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!std::filesystem::exists(file + ".paused")) {
            if (std::chrono::steady_clock::now() > until) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    void release() const { FILE* f = fopen(file.c_str(), "w"); if (f != nullptr) { fclose(f); } }
};

// A second run started while the first one runs on the same tree waits for
// it, and then runs as the next boot would: it migrates nothing, and the
// new files end as the first run's, nothing lost. The first run is held
// right before its first save, with the second started and left a second
// to load the new files and go on to its items (it is held at its first
// file call); then the first goes on to its end, then the second.
TEST(MigrationDurabilityTest, SecondRunWaitsForTheFirst)
{
    Sample logged;
    logged.run(logged.shim({"FW_SHIM_LOG_FILE=" + logged.callLog()}));
    long firstSave = 0;
    for (const ShimCall& c : readCallLog(logged.callLog())) {
        if (firstSave == 0 && c.call == "open" && c.paths.find(std::string(kDomainDir) + "/") != std::string::npos &&
            c.paths.find(".xml.tmp.") != std::string::npos) {
            firstSave = c.n;
        }
    }
    ASSERT_GT(firstSave, 0L) << readWholeFile(logged.callLog());
    Sample sample;
    TempDir scratch;
    const Pause holdFirst{scratch.under("/first")};
    const Pause holdSecond{scratch.under("/second")};
    const std::vector<std::string> args = {sample.root().under(kList), sample.root().under(kNodes)};
    RunResult first;
    RunResult second;
    std::thread firstRun([&]() {
        first = runConfextract(args, scratch.under("/first.txt"), sample.shim(holdFirst.settings(firstSave)), 60);
    });
    ASSERT_TRUE(holdFirst.reached(30));
    std::thread secondRun([&]() {
        second = runConfextract(args, scratch.under("/second.txt"), sample.shim(holdSecond.settings(1)), 60);
    });
    // Waiting for the lock, the second run reaches no file call (one that
    // loaded the new files and went on to its items would).
    EXPECT_FALSE(holdSecond.reached(1.0));
    holdFirst.release();
    firstRun.join();
    holdSecond.release();
    secondRun.join();
    EXPECT_EQ(first.exitStatus, 0);
    EXPECT_EQ(second.exitStatus, 0);
    EXPECT_NE(first.out.find(" nRet:0 "), std::string::npos) << first.out;
    EXPECT_EQ(second.out.find(" nRet:"), std::string::npos) << second.out;
    EXPECT_EQ(sample.tree(), cleanTree()) << first.out << second.out;
}

// Two runs started together on one tree, a few milliseconds to a third of
// a second apart: one of them migrates, the other then runs as the next
// boot, and the tree ends as one clean run.
TEST(MigrationDurabilityTest, TwoRunsStartedTogetherEndAsOneRun)
{
    for (int delayMs : {0, 0, 5, 20, 50, 100, 200, 350}) {
        SCOPED_TRACE("second run " + std::to_string(delayMs) + " ms after the first");
        Sample sample;
        TempDir scratch;
        const std::vector<std::string> args = {sample.root().under(kList), sample.root().under(kNodes)};
        RunResult runs[2];
        std::thread firstRun([&]() { runs[0] = runConfextract(args, scratch.under("/0.txt"), {}, 60); });
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        std::thread secondRun([&]() { runs[1] = runConfextract(args, scratch.under("/1.txt"), {}, 60); });
        firstRun.join();
        secondRun.join();
        int migrating = 0;
        for (const RunResult& run : runs) {
            EXPECT_EQ(run.exitStatus, 0);
            migrating += run.out.find(" nRet:") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(migrating, 1) << runs[0].out << runs[1].out;
        EXPECT_EQ(sample.tree(), cleanTree()) << runs[0].out << runs[1].out;
    }
}

// Without a record (its folder's sync fails), the end stops where the sync
// of the old files' folder fails before the step of cameraConfigure.xml,
// which could not be migrated (not well-formed) and has no backup: the tail
// starts with its keep-aside. A line names it and each item after it that
// is still there, and no backup: a backup goes with its item. The next boot
// migrates them again and keeps the camera file aside.
TEST(MigrationDurabilityTest, LineNamesAKeptAsideItemThatStartsTheTailAndNoBackup)
{
    const std::string camera = "/hd1/program/config/cameraConfigure.xml";
    const auto fault = [camera](Sample& s) { s.root().writeFile(camera, "<?xml version=\"1.0\"?>\n<Con"); };
    const auto failing = [](const std::vector<long>& counts, const std::string& log) {
        std::string list;
        for (long count : counts) {
            list += (list.empty() ? "" : ",") + std::to_string(count);
        }
        std::vector<std::string> settings = {"FW_SHIM_FAIL_CALLS=syncdir", "FW_SHIM_FAIL_ERRNO=" + std::to_string(EIO),
                                             "FW_SHIM_FAIL_AT=" + list};
        if (!log.empty()) {
            settings.push_back("FW_SHIM_LOG_FILE=" + log);
        }
        return settings;
    };
    const auto syncsUpTo = [](const std::vector<ShimCall>& log, long n) {
        long count = 0;
        for (const ShimCall& c : log) {
            count += c.n <= n && c.call == "syncdir" ? 1 : 0;
        }
        return count;
    };
    Sample first;
    fault(first);
    first.run(first.shim(failing({}, first.callLog())));
    std::vector<ShimCall> log = readCallLog(first.callLog());
    const long recordRenamed = findCall(log, "rename", "/confextract.commit");
    ASSERT_GT(recordRenamed, 0L) << readWholeFile(first.callLog());
    const long recordSynced = syncsUpTo(log, findCall(log, "syncdir", kDomainDir, recordRenamed));
    Sample second;
    fault(second);
    second.run(second.shim(failing({recordSynced}, second.callLog())));
    log = readCallLog(second.callLog());
    const long cameraKept = findCall(log, "link", camera + ".kept");
    long before = 0;
    for (const ShimCall& c : log) {
        if (c.n < cameraKept && c.call == "syncdir" && c.paths == second.root().under("/mnt/mtd/code/config_file")) {
            before = c.n;
        }
    }
    ASSERT_GT(cameraKept, 0L) << readWholeFile(second.callLog());
    ASSERT_GT(before, recordRenamed) << readWholeFile(second.callLog());

    Sample sample;
    fault(sample);
    const RunResult stopped = sample.run(sample.shim(failing({recordSynced, syncsUpTo(log, before)}, "")));
    EXPECT_EQ(stopped.exitStatus, 0);
    EXPECT_NE(stopped.out.find("folder /mnt/mtd/code/config_file not synced, the end stops before " + camera + " \n"),
              std::string::npos)
        << stopped.out;
    const std::string again = " left in place, the next boot migrates it again \n";
    for (const std::string& item : {camera, std::string("/hd1/program/config/DeviceType.xml"),
                                    std::string("/mnt/mtd/code/config_file/WebConfigure.xml")}) {
        EXPECT_NE(stopped.out.find("FileExtractCentre::finish " + item + again), std::string::npos) << item << "\n"
                                                                                                  << stopped.out;
    }
    EXPECT_EQ(stopped.out.find(".bak" + again), std::string::npos) << stopped.out;
    EXPECT_EQ(stopped.out.find("/mnt/mtd/code/config_file/BlindAreaParamConfig.xml" + again), std::string::npos)
        << stopped.out;
    EXPECT_TRUE(sample.root().exists(camera));
    EXPECT_TRUE(sample.root().exists("/mnt/mtd/code/config_file/DDNSParamConfig.xml.bak"));
    const RunResult next = sample.run();
    EXPECT_NE(next.out.find("handle " + camera + " cameraConfigure.xml nRet:"), std::string::npos) << next.out;
    EXPECT_FALSE(sample.root().exists(camera));
    EXPECT_TRUE(sample.root().exists(camera + ".kept"));
    EXPECT_FALSE(sample.root().exists("/mnt/mtd/code/config_file/DDNSParamConfig.xml.bak"));
}

// A lock file that cannot be made (a read-only flash, a full one) stops no
// boot: a line names it, and the run goes on without the lock and ends as
// one clean run. The next boot makes it and migrates nothing.
TEST(MigrationDurabilityTest, LockFileThatCannotBeMadeStopsNoBoot)
{
    const std::string lock = std::string(kDomainDir) + "/confextract.lock";
    for (int error : {EROFS, ENOSPC}) {
        SCOPED_TRACE(std::strerror(error));
        Sample sample;
        const RunResult first = sample.run(sample.shim({"FW_SHIM_FAIL_CALLS=open", "FW_SHIM_FAIL_PATH=confextract.lock",
                                                        "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1",
                                                        "FW_SHIM_FAIL_ERRNO=" + std::to_string(error)}));
        EXPECT_EQ(first.exitStatus, 0);
        EXPECT_NE(first.out.find("FileExtractCentre::init lock " + lock + " not made (" + std::strerror(error) +
                                 "), going on without it \n"),
                  std::string::npos)
            << first.out;
        std::map<std::string, std::string> expected = cleanTree();
        expected.erase(lock);
        EXPECT_EQ(sample.tree(), expected) << first.out;
        const RunResult next = sample.run();
        EXPECT_EQ(next.out.find(" nRet:"), std::string::npos) << next.out;
        EXPECT_EQ(sample.tree(), cleanTree()) << next.out;
    }
}

}  // namespace
