// The migration through a power cut at each of its file-changing calls: the
// flash is laid anew as a power loss there leaves it (tests/support/
// PowerCutFlash.h, the worst a journaling flash file system allows), and the
// next boot runs with power on. It must end as the run that was not cut
// off: the same new files, every old source's bytes migrated or kept aside,
// no commit record and no temporary file left; and in the camera's life
// (every node changed before the boot after) nothing is put back.

#include "tests/extract/ExtractHarness.h"
#include "tests/extract/SampleCamera.h"
#include "tests/support/PowerCutFlash.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sqlite3.h>
#include <set>
#include <sstream>
#include <thread>

using namespace harness;

namespace {

const char* const kList = "/mnt/mtd/code/extract/ConfigFileXmlList.xml";
const char* const kNodes = "/mnt/mtd/code/extract/DeviceNodeInfo.xml";
const char* const kDatabase = "/mnt/mtd/code/data/config.db";
const char* const kDomainDir = "/mnt/mtd/code/config_file/domain";
const char* const kRecord = "/mnt/mtd/code/config_file/domain/confextract.commit";
const char* const kTimeZone = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";

// The trials of one test run side by side, each in folders of its own: a run
// mostly waits (for the save thread to stop), so this many share the cores.
const int kTrialsAtOnce = 4;
// The cut points of a run are dealt out over this many tests.
const int kShares = 4;

// Every entry under root: "path" -> bytes for files, "path/" -> mode for
// folders, "path@" -> target for symbolic links.
std::map<std::string, std::string> treeOf(const std::string& root)
{
    std::map<std::string, std::string> tree;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::end(it); ++it) {
        const std::string relative = it->path().string().substr(root.size());
        const std::filesystem::file_status status = it->symlink_status();
        if (std::filesystem::is_symlink(status)) {
            tree[relative + "@"] = std::filesystem::read_symlink(it->path()).string();
        } else if (std::filesystem::is_directory(status)) {
            tree[relative + "/"] = std::to_string(static_cast<int>(status.permissions()));
        } else if (std::filesystem::is_regular_file(status)) {
            tree[relative] = readWholeFile(it->path().string());
        }
    }
    return tree;
}

// The entries in which two trees differ, one line each ("" when none).
std::string treeDifference(const std::map<std::string, std::string>& got,
                           const std::map<std::string, std::string>& expected)
{
    std::string lines;
    for (const auto& entry : expected) {
        const auto found = got.find(entry.first);
        if (found == got.end()) {
            lines += "missing: " + entry.first + "\n";
        } else if (found->second != entry.second) {
            lines += "changed: " + entry.first + " (" + std::to_string(found->second.size()) + " bytes, " +
                     std::to_string(entry.second.size()) + " expected)\n";
        }
    }
    for (const auto& entry : got) {
        if (expected.count(entry.first) == 0) {
            lines += "left: " + entry.first + "\n";
        }
    }
    return lines;
}

void execSql(const std::string& root, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((root + kDatabase).c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// One camera: its flash (the root), a scratch folder and the journal of the
// power-cut model.
class Camera {
public:
    explicit Camera(const std::string& start) : m_flash(m_root.path(), m_journal.path())
    {
        std::filesystem::copy(start, m_root.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing |
                                  std::filesystem::copy_options::copy_symlinks);
    }

    // One boot: confextract with the shim's settings (none: without the
    // shim). A run cut off at FW_SHIM_KILL_AT leaves the flash as a power
    // cut there does; with cutAfter, so does one that ended.
    RunResult boot(const std::vector<std::string>& settings, bool cutAfter = false)
    {
        std::vector<std::string> env = {"FIRMWARE_ROOT=" + m_root.path()};
        if (!settings.empty()) {
            const std::vector<std::string> preload = childPreloadEnvironment(FW_FILE_SHIM);
            env.insert(env.end(), preload.begin(), preload.end());
            env.push_back("FW_SHIM_ROOT=" + m_root.path());
            env.push_back(m_flash.journalSetting());
            env.insert(env.end(), settings.begin(), settings.end());
        }
        m_flash.recordStart();
        const RunResult result =
            runConfextract({m_root.under(kList), m_root.under(kNodes)}, m_scratch.under("/out.txt"), env);
        if (result.exitStatus == -1 || cutAfter) {
            EXPECT_EQ(m_flash.cut(), "");
        }
        return result;
    }

    const TempDir& root() const { return m_root; }
    std::string scratch(const std::string& name) const { return m_scratch.under(name); }
    std::map<std::string, std::string> tree() const { return treeOf(m_root.path()); }

private:
    TempDir m_root;
    TempDir m_scratch;
    TempDir m_journal;
    PowerCutFlash m_flash;
};

// The count of the call of a shim call log ("<n> <call> <path>...") at which
// a call of the first boot (a folder sync, or of the scenario's failing
// kind) is to fail; 0 when none is.
typedef long (*SyncFinder)(const std::vector<ShimCall>& log);

// One kind of run whose every file-changing call the power is cut at.
struct Scenario {
    const char* name;
    // Done to a fresh copy of the sample.
    std::function<void(const std::string& root)> fault;
    // The shim's settings of a fault of the flash that every boot meets
    // (none: no such fault).
    std::vector<std::string> flashFault;
    // The sources that the run keeps aside (device paths).
    std::vector<std::string> keptAside;
    // The run starts from the record of an earlier run cut off after it:
    // the cut comes at this call of that run, found in its call log.
    const char* startCutAfterRecord;
    // The calls that fail (EIO) in the run that the power is cut in, and not
    // in the boots after it, one after the other (folder syncs, or the kind
    // failingKind): each found in the call log of a run in which those before
    // it fail. The power is cut at each call after the first of them.
    std::vector<SyncFinder> failingSyncs;
    // Every folder sync after the last of them fails as well.
    bool laterSyncsFail;
    // The kind of the failing calls (FW_SHIM_FAIL_CALLS): folder syncs, or
    // another step of a save.
    const char* failingKind;
    // The run with those failures ends as the sample run without them.
    bool endsAsTheRunWithoutThem;
};

void damageTimeZone(const std::string& root)
{
    std::ofstream(root + kTimeZone, std::ios::trunc) << "<Configure name=\"TimeZoneSettingConfig\"><Con";
}

void keepAsideFaults(const std::string& root)
{
    damageTimeZone(root);
    execSql(root, "UPDATE pppoe_param SET pppoe_password = '~dev-encoded-value~:!!';");
}

// Without the two old files of the configuration folder that their readers
// write back, nothing syncs that folder before the end: the new files'
// folder reaches the flash only through its parent's sync when it is made.
void withoutRewrittenOldFiles(const std::string& root)
{
    for (const char* name : {"ProtocolSecurityConfig.xml", "TimeRebootParamConfig.xml"}) {
        std::filesystem::remove(root + "/mnt/mtd/code/config_file/" + name);
    }
}

const std::vector<std::string> kRecordUnwritable = {"FW_SHIM_FAIL_CALLS=write", "FW_SHIM_FAIL_PATH=confextract.commit",
                                                    "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1"};

// The count of the first call of a shim call log that is `call` (on a path
// ending in `suffix`) after the commit record's rename; 0 when none is.
long firstCallAfterRecord(const std::vector<ShimCall>& log, const std::string& call,
                          const std::string& suffix = std::string())
{
    const long recorded = findCall(log, "rename", kRecord);
    return recorded > 0 ? findCall(log, call, suffix, recorded + 1) : 0;
}

// The commit record's folder sync.
long recordFolderSync(const std::vector<ShimCall>& log)
{
    return firstCallAfterRecord(log, "syncdir");
}

// The first sync of the database's folder after the record: with a record,
// a closing sync of the end; without one, the sync between the database's
// steps and those of the files.
long databaseFolderSync(const std::vector<ShimCall>& log)
{
    return firstCallAfterRecord(log, "syncdir", "/mnt/mtd/code/data");
}

// The first closing sync of an end with a record: the first folder sync
// after the record's own.
long firstClosingSync(const std::vector<ShimCall>& log)
{
    const long recordSynced = recordFolderSync(log);
    return recordSynced > 0 ? findCall(log, "syncdir", "", recordSynced + 1) : 0;
}

// The last folder sync of a run: without a record, the end's closing sync.
long lastFolderSync(const std::vector<ShimCall>& log)
{
    long last = 0;
    for (const ShimCall& c : log) {
        last = c.call == "syncdir" ? c.n : last;
    }
    return last;
}

// The last call of a kind (a call of the shim's log) in the saves of the new
// configuration files: before the commit record's first call.
long lastSaveCall(const std::vector<ShimCall>& log, const std::string& call)
{
    long last = 0;
    for (const ShimCall& c : log) {
        if (c.paths.find("confextract.commit") != std::string::npos) {
            break;
        }
        const bool onFile = c.paths.find(std::string(kDomainDir) + "/") != std::string::npos &&
                            c.paths.find(".xml.tmp.") != std::string::npos;
        const bool onFolder = c.paths.size() >= std::strlen(kDomainDir) &&
                              c.paths.compare(c.paths.size() - std::strlen(kDomainDir), std::string::npos, kDomainDir) == 0;
        if (c.call == call && (call == "syncdir" ? onFolder : onFile)) {
            last = c.n;
        }
    }
    return last;
}

const Scenario kScenarios[] = {
    {"SampleRun", [](const std::string&) {}, {}, {}, nullptr, {}, false, "syncdir", false},
    {"KeepAsideRun", keepAsideFaults, {}, {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"}, nullptr, {}, false,
     "syncdir", false},
    {"RunWithoutCommitRecord", keepAsideFaults, kRecordUnwritable, {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"},
     nullptr, {}, false, "syncdir", false},
    {"RunCompletingARecord", keepAsideFaults, {}, {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"}, "unlink", {},
     false, "syncdir", false},
    {"RunWithoutRewrittenOldFiles", withoutRewrittenOldFiles, {}, {}, nullptr, {}, false, "syncdir", false},
    {"RecordFolderSyncFails", keepAsideFaults, {}, {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"}, nullptr,
     {recordFolderSync}, false, "syncdir", false},
    {"DatabaseFolderClosingSyncFails", keepAsideFaults, {}, {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"},
     nullptr, {databaseFolderSync}, false, "syncdir", false},
    {"EveryClosingSyncFails", keepAsideFaults, {}, {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"}, nullptr,
     {firstClosingSync}, true, "syncdir", false},
    {"SyncBetweenFoldersFailsWithoutARecord", keepAsideFaults, {},
     {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"}, nullptr, {recordFolderSync, databaseFolderSync}, false,
     "syncdir", false},
    {"ClosingSyncFailsWithoutARecord", keepAsideFaults, {}, {kTimeZone, kDatabase, std::string(kDatabase) + ".bak"},
     nullptr, {recordFolderSync, lastFolderSync}, false, "syncdir", false},
    // One failed call in the last save of a new configuration file: the save
    // is made again, and the run ends as the sample run.
    {"LastSaveOpenFails", [](const std::string&) {}, {}, {}, nullptr,
     {[](const std::vector<ShimCall>& log) { return lastSaveCall(log, "open"); }}, false, "open", true},
    {"LastSaveWriteFails", [](const std::string&) {}, {}, {}, nullptr,
     {[](const std::vector<ShimCall>& log) { return lastSaveCall(log, "write"); }}, false, "write", true},
    {"LastSaveFileSyncFails", [](const std::string&) {}, {}, {}, nullptr,
     {[](const std::vector<ShimCall>& log) { return lastSaveCall(log, "fsync"); }}, false, "fsync", true},
    {"LastSaveRenameFails", [](const std::string&) {}, {}, {}, nullptr,
     {[](const std::vector<ShimCall>& log) { return lastSaveCall(log, "rename"); }}, false, "rename", true},
    {"LastSaveFolderSyncFails", [](const std::string&) {}, {}, {}, nullptr,
     {[](const std::vector<ShimCall>& log) { return lastSaveCall(log, "syncdir"); }}, false, "syncdir", true},
};


// The start of a scenario's runs, made once: the faulty sample, or the
// flash that a cut right after the commit record's sync leaves.
struct Start {
    TempDir tree;
    std::map<std::string, std::string> uncut;    // the tree after one run with power on
    std::map<std::string, std::string> changed;  // that tree with every node changed
    long calls = 0;                              // the file-changing calls of that run
    // The shim's settings of the calls that fail in the run that is cut
    // (none: none fail), and the first call the power is cut at.
    std::vector<std::string> failingSyncs;
    long firstCut = 1;
};

// The shim's settings that fail the calls of a kind (FW_SHIM_FAIL_CALLS) of
// these counts (among the calls of that kind) with EIO.
std::vector<std::string> callsFail(const char* kind, const std::vector<long>& counts, bool later)
{
    std::string list;
    for (long count : counts) {
        list += (list.empty() ? "" : ",") + std::to_string(count);
    }
    std::vector<std::string> settings = {std::string("FW_SHIM_FAIL_CALLS=") + kind,
                                         "FW_SHIM_FAIL_ERRNO=" + std::to_string(EIO), "FW_SHIM_FAIL_AT=" + list};
    if (later) {
        settings.push_back("FW_SHIM_FAIL_LATER=1");
    }
    return settings;
}

// The number of the calls of a kind (FW_SHIM_FAIL_CALLS) of a shim call log
// up to call n.
long callsOfKindUpTo(const std::vector<ShimCall>& log, const std::string& kind, long n)
{
    const std::map<std::string, std::set<std::string>> names = {{"open", {"open"}},
                                                                {"write", {"write"}},
                                                                {"fsync", {"fsync", "syncdir"}},
                                                                {"rename", {"rename", "link"}},
                                                                {"syncdir", {"syncdir"}}};
    long count = 0;
    for (const ShimCall& c : log) {
        count += c.n <= n && names.at(kind).count(c.call) != 0 ? 1 : 0;
    }
    return count;
}

const Start& startOf(const Scenario& s)
{
    static std::map<std::string, std::unique_ptr<Start>> starts;
    std::unique_ptr<Start>& start = starts[s.name];
    if (start) {
        return *start;
    }
    start.reset(new Start);
    std::filesystem::copy(pristineSampleTree(), start->tree.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    s.fault(start->tree.path());
    const std::vector<std::string> fault = s.flashFault.empty() ? std::vector<std::string>{"FW_SHIM_FAIL_CALLS="}
                                                                : s.flashFault;
    if (s.startCutAfterRecord != nullptr) {
        Camera logged(start->tree.path());
        std::vector<std::string> settings = fault;
        settings.push_back("FW_SHIM_LOG_FILE=" + logged.scratch("/calls.txt"));
        logged.boot(settings);
        const long at = firstCallAfterRecord(readCallLog(logged.scratch("/calls.txt")), s.startCutAfterRecord);
        EXPECT_GT(at, 0L) << readWholeFile(logged.scratch("/calls.txt"));
        Camera cut(start->tree.path());
        settings = fault;
        settings.push_back("FW_SHIM_KILL_AT=" + std::to_string(at));
        EXPECT_EQ(cut.boot(settings).exitStatus, -1);
        EXPECT_TRUE(cut.root().exists(kRecord));
        std::filesystem::remove_all(start->tree.path());
        std::filesystem::create_directory(start->tree.path());
        std::filesystem::copy(cut.root().path(), start->tree.path(), std::filesystem::copy_options::recursive);
    }
    std::vector<long> failing;
    for (SyncFinder find : s.failingSyncs) {
        EXPECT_TRUE(s.flashFault.empty()) << s.name;
        Camera logged(start->tree.path());
        std::vector<std::string> settings =
            failing.empty() ? fault : callsFail(s.failingKind, failing, false);
        settings.push_back("FW_SHIM_LOG_FILE=" + logged.scratch("/calls.txt"));
        logged.boot(settings);
        const std::vector<ShimCall> log = readCallLog(logged.scratch("/calls.txt"));
        const long at = find(log);
        EXPECT_GT(at, 0L) << readWholeFile(logged.scratch("/calls.txt"));
        if (failing.empty()) {
            start->firstCut = at + 1;
        }
        failing.push_back(callsOfKindUpTo(log, s.failingKind, at));
    }
    if (!failing.empty()) {
        start->failingSyncs = callsFail(s.failingKind, failing, s.laterSyncsFail);
    }
    Camera reference(start->tree.path());
    std::vector<std::string> settings = failing.empty() ? fault : start->failingSyncs;
    settings.push_back("FW_SHIM_COUNT_FILE=" + reference.scratch("/count.txt"));
    const RunResult result = reference.boot(settings);
    EXPECT_EQ(result.exitStatus, 0);
    std::istringstream(readWholeFile(reference.scratch("/count.txt"))) >> start->calls;
    if (s.endsAsTheRunWithoutThem) {
        EXPECT_EQ(treeDifference(reference.tree(), startOf(kScenarios[0]).uncut), "") << result.out;
    }
    if (!failing.empty()) {
        // The boot after the one whose syncs failed, with power on.
        EXPECT_EQ(reference.boot(fault).exitStatus, 0);
    }
    start->uncut = reference.tree();
    changeEveryNode(reference.root());
    start->changed = reference.tree();
    // The run that was not cut off ends every old item: what it migrated is
    // gone, what it could not is kept aside whole.
    const std::map<std::string, std::string> before = treeOf(start->tree.path());
    for (const std::string& kept : s.keptAside) {
        EXPECT_EQ(start->uncut.count(kept), 0u) << kept;
        if (before.count(kept) != 0) {
            EXPECT_EQ(start->uncut.at(kept + ".kept"), before.at(kept)) << kept;
        }
    }
    EXPECT_EQ(start->uncut.count(kDatabase), 0u);
    EXPECT_EQ(start->uncut.count("/mnt/mtd/code/config_file/WebConfigure.xml"), 0u);
    for (const auto& entry : start->uncut) {
        EXPECT_EQ(entry.first.find(".tmp."), std::string::npos) << entry.first;
        EXPECT_EQ(entry.first.find("confextract.commit"), std::string::npos) << entry.first;
    }
    return *start;
}

// Cut at call `at`, then a boot with power on and one more after the
// application changed every node. At the call after the last, the run ends
// and the power goes after the application changed every node (its changes
// are on the flash): the next boot puts none back. A run whose folder syncs
// fail leaves that to the boot after it: the power goes right after it
// ends, then come the boot with power on and the one after the changes.
void trial(const Scenario& s, const Start& start, long at)
{
    const std::string where = std::string(s.name) + ", power cut at file-changing call " + std::to_string(at) + " of " +
                              std::to_string(start.calls);
    Camera camera(start.tree.path());
    std::vector<std::string> settings = s.flashFault;
    settings.insert(settings.end(), start.failingSyncs.begin(), start.failingSyncs.end());
    settings.push_back("FW_SHIM_KILL_AT=" + std::to_string(at));
    const bool ended = at > start.calls;
    EXPECT_EQ(camera.boot(settings, ended).exitStatus, ended ? 0 : -1) << where;
    const bool afterTheEnd = ended && start.failingSyncs.empty();
    std::map<std::string, std::string> expected = start.changed;
    if (!afterTheEnd) {
        const RunResult again = camera.boot(s.flashFault);
        EXPECT_EQ(again.exitStatus, 0) << where;
        const std::map<std::string, std::string> tree = camera.tree();
        EXPECT_EQ(treeDifference(tree, start.uncut), "")
            << where << "\n"
            << again.out;
        for (const auto& entry : tree) {
            EXPECT_EQ(entry.first.find(".tmp."), std::string::npos) << where << ": " << entry.first;
            EXPECT_EQ(entry.first.find("confextract.commit"), std::string::npos) << where << ": " << entry.first;
        }
    }
    EXPECT_GT(changeEveryNode(camera.root()), 50) << where;
    if (!afterTheEnd) {
        expected = camera.tree();
    }
    const RunResult later = camera.boot(s.flashFault);
    EXPECT_EQ(later.exitStatus, 0) << where;
    EXPECT_EQ(later.out.find(" nRet:"), std::string::npos) << where << "\n" << later.out;
    const std::map<std::string, std::string> tree = camera.tree();
    EXPECT_EQ(treeDifference(tree, expected), "")
        << where << ": a setting was put back\n"
        << later.out;
}

class PowerCut : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PowerCut, AtEveryFileCallThenBootsAsTheUncutRun)
{
    const Scenario& s = kScenarios[std::get<0>(GetParam())];
    const int share = std::get<1>(GetParam());
    const Start& start = startOf(s);
    ASSERT_GT(start.calls, 10L);
    std::atomic<long> next(1 + share);
    std::vector<std::thread> workers;
    for (int i = 0; i < kTrialsAtOnce; ++i) {
        workers.emplace_back([&]() {
            for (long at = start.firstCut + next.fetch_add(kShares) - 1; at <= start.calls + 1;
                 at = start.firstCut + next.fetch_add(kShares) - 1) {
                trial(s, start, at);
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
}

INSTANTIATE_TEST_SUITE_P(PowerCutTest, PowerCut,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(sizeof(kScenarios) / sizeof(kScenarios[0]))),
                                            ::testing::Range(0, kShares)),
                         [](const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return std::string(kScenarios[std::get<0>(info.param)].name) + "Share" +
                                    std::to_string(std::get<1>(info.param) + 1) + "Of" + std::to_string(kShares);
                         });

}  // namespace
