// Boots whose configuration files, or the camera's resolution table, cannot
// be read: the open or a read fails (EIO, EACCES, EMFILE), reads come back
// short, the file is cut or empty. A file that cannot be read is never
// written, a damaged one keeps its bytes aside before it is replaced, and a
// table that cannot be read fails the camera item instead of storing -1 fps
// and size 0. The read failures come from the file-call shim
// (tests/support/FileCallShim.c) preloaded into confextract.

#include "tests/extract/BootedCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sqlite3.h>
#include <sstream>

using namespace harness;

namespace {

const char* const kResolution = "/mnt/mtd/hd1/program/config/resolution.xml";
const char* const kCameraItem = "/hd1/program/config/cameraConfigure.xml";
const char* const kNewFiles[] = {"AlarmConfig.xml",  "NetworkConfig.xml", "CameraConfig.xml", "PTZConfig.xml",
                                 "UserConfig.xml",   "SystemConfig.xml",  "StorageConfig.xml"};

using Camera = BootedCamera;

// The sample after one clean boot: every old item migrated, nothing left.
const std::string& migratedTree()
{
    static TempDir tree;
    static bool built = false;
    if (!built) {
        built = true;
        Camera camera(pristineSampleTree());
        const RunResult result = camera.boot();
        EXPECT_EQ(result.out.find("nRet:-"), std::string::npos) << result.out;
        std::filesystem::copy(camera.root().path(), tree.path(), std::filesystem::copy_options::recursive);
    }
    return tree.path();
}

// The shim's settings that make every read-kind call of `kinds` on a path
// holding `path` fail with errno (or come back short).
std::vector<std::string> failing(const std::string& kinds, const std::string& path, int error, bool shortReads = false)
{
    std::vector<std::string> settings = {"FW_SHIM_READ_FAIL_CALLS=" + kinds, "FW_SHIM_READ_FAIL_AT=1",
                                         "FW_SHIM_READ_FAIL_LATER=1", "FW_SHIM_READ_FAIL_PATH=" + path,
                                         "FW_SHIM_READ_FAIL_ERRNO=" + std::to_string(error)};
    if (shortReads) {
        settings.push_back("FW_SHIM_READ_SHORT=1");
    }
    return settings;
}

// What a boot meets at one file and how the file must end.
enum class Outcome {
    Unchanged,   // could not be read: its bytes stay, nothing is written over it
    Read,        // read whole (short reads read on): the boot is as without the fault
    KeptAside,   // no document: its bytes are kept aside, the file starts anew
    Replaced     // empty: it starts anew, nothing to keep
};

struct ReadFault {
    const char* label;
    // The shim's settings for a file (empty: no shim).
    std::function<std::vector<std::string>(const std::string&)> shim;
    // What is done to the file's bytes before the boot (null: nothing).
    std::function<std::string(const std::string&)> damage;
    Outcome outcome;
};

const std::vector<ReadFault>& readFaults()
{
    static const std::vector<ReadFault> faults = {
        {"open EIO", [](const std::string& p) { return failing("readopen", p, EIO); }, nullptr, Outcome::Unchanged},
        {"open EACCES", [](const std::string& p) { return failing("readopen", p, EACCES); }, nullptr,
         Outcome::Unchanged},
        {"open EMFILE", [](const std::string& p) { return failing("readopen", p, EMFILE); }, nullptr,
         Outcome::Unchanged},
        {"read EIO", [](const std::string& p) { return failing("read", p, EIO); }, nullptr, Outcome::Unchanged},
        {"short reads", [](const std::string& p) { return failing("read", p, EIO, true); }, nullptr, Outcome::Read},
        {"cut in half", nullptr, [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
         Outcome::KeptAside},
        {"empty", nullptr, [](const std::string&) { return std::string(); }, Outcome::Replaced},
    };
    return faults;
}

// Lays the fault on the file of camera; the shim's settings of the boot.
std::vector<std::string> layFault(const ReadFault& fault, Camera& camera, const std::string& devicePath)
{
    if (fault.damage) {
        camera.root().writeFile(devicePath, fault.damage(camera.root().readFile(devicePath)));
    }
    return fault.shim ? fault.shim(devicePath) : std::vector<std::string>();
}

class EachNewFile : public ::testing::TestWithParam<const char*> {
protected:
    std::string devicePath() const { return std::string(kDomainDir) + "/" + GetParam(); }
};

// A camera that has migrated boots with one new file that cannot be read,
// is cut or is empty: the file that cannot be read keeps its bytes, a cut
// one is kept aside whole, and every other file is byte for byte as before.
TEST_P(EachNewFile, OnAMigratedCameraOnlyADamagedFileIsReplaced)
{
    const std::string path = devicePath();
    for (const ReadFault& fault : readFaults()) {
        SCOPED_TRACE(fault.label);
        Camera camera(migratedTree());
        const std::vector<std::string> settings = layFault(fault, camera, path);
        std::map<std::string, std::string> expected = camera.tree();
        const std::string bytes = expected.at(path);
        const RunResult result = camera.boot(settings);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_NE(result.out.find("---------- Finish ----------"), std::string::npos) << result.out;
        const bool unreadable = fault.outcome == Outcome::Unchanged;
        EXPECT_EQ(result.out.find("DVDomainXmlFileManager::load " + path + " cannot be read (") != std::string::npos,
                  unreadable)
            << result.out;
        if (fault.outcome == Outcome::KeptAside || fault.outcome == Outcome::Replaced) {
            expected[path] = "<RootNode />\n";
        }
        if (fault.outcome == Outcome::KeptAside) {
            expected[path + ".kept"] = bytes;
            EXPECT_NE(result.out.find("DVDomainXmlFileManager::saveFile " + path + " is no document, kept as " +
                                      path + ".kept \n"),
                      std::string::npos)
                << result.out;
        }
        EXPECT_EQ(camera.tree(), expected) << result.out;
    }
}

// The same with every old item still to migrate, the new file already there
// from an earlier boot: a file that cannot be read is not written, so the
// run's saves are not all done and every old item stays; the next boot, the
// file readable, migrates as one clean boot does. Short reads are read on:
// the first boot is that clean boot.
TEST_P(EachNewFile, OldItemsStayUntilTheFileCanBeRead)
{
    const std::string path = devicePath();
    const std::string earlier = readWholeFile(migratedTree() + path);
    Camera reference(pristineSampleTree());
    reference.root().writeFile(path, earlier);
    ASSERT_EQ(reference.boot().exitStatus, 0);
    const std::map<std::string, std::string> clean = reference.tree();
    const std::map<std::string, std::string> pristine = snapshot(pristineSampleTree());
    for (const ReadFault& fault : readFaults()) {
        if (fault.damage) {
            continue;
        }
        SCOPED_TRACE(fault.label);
        Camera camera(pristineSampleTree());
        camera.root().writeFile(path, earlier);
        const RunResult first = camera.boot(fault.shim(path));
        EXPECT_EQ(first.exitStatus, 0);
        if (fault.outcome == Outcome::Read) {
            EXPECT_EQ(first.out.find("nRet:-"), std::string::npos) << first.out;
            EXPECT_EQ(camera.tree(), clean) << first.out;
            continue;
        }
        EXPECT_NE(first.out.find("DVDeviceFileManager::saveAllXmlFile saveFile failed \n"), std::string::npos)
            << first.out;
        const std::map<std::string, std::string> after = camera.tree();
        EXPECT_EQ(after.at(path), earlier);
        for (const auto& entry : pristine) {
            if (entry.first.back() != '/') {
                ASSERT_EQ(after.count(entry.first), 1u) << "removed: " << entry.first << "\n" << first.out;
                EXPECT_EQ(after.at(entry.first), entry.second) << "changed: " << entry.first;
            }
        }
        const RunResult second = camera.boot();
        EXPECT_EQ(second.exitStatus, 0);
        EXPECT_EQ(second.out.find("nRet:-"), std::string::npos) << second.out;
        EXPECT_EQ(camera.tree(), clean) << second.out;
    }
}

INSTANTIATE_TEST_SUITE_P(UnreadableConfigurationTest, EachNewFile, ::testing::ValuesIn(kNewFiles),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// The camera's resolution table cannot be opened or read, is cut or empty:
// the camera item fails, its old file is kept aside, the table stays as it
// is, and nothing of -1 fps or size 0 reaches the new files. A camera
// without a table (nothing at its path) migrates the item as before.
TEST(UnreadableConfigurationTest, ResolutionTableThatCannotBeReadFailsTheCameraItem)
{
    const ReadFault faults[] = {
        {"open EIO", [](const std::string& p) { return failing("readopen", p, EIO); }, nullptr, Outcome::Unchanged},
        // Neither the open nor the lookup says that the table is missing.
        {"open and lookup EIO", [](const std::string& p) { return failing("readopen,lookup", p, EIO); }, nullptr,
         Outcome::Unchanged},
        {"read EIO", [](const std::string& p) { return failing("read", p, EIO); }, nullptr, Outcome::Unchanged},
        {"cut in half", nullptr, [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
         Outcome::Unchanged},
        {"empty", nullptr, [](const std::string&) { return std::string(); }, Outcome::Unchanged},
    };
    const std::string camera = std::string(kDomainDir) + "/CameraConfig.xml";
    for (const ReadFault& fault : faults) {
        SCOPED_TRACE(fault.label);
        Camera sample(pristineSampleTree());
        const std::vector<std::string> settings = layFault(fault, sample, kResolution);
        const std::string table = sample.root().readFile(kResolution);
        const std::string item = sample.root().readFile(kCameraItem);
        const RunResult result = sample.boot(settings);
        EXPECT_EQ(result.exitStatus, 0);
        EXPECT_NE(result.out.find("handle " + std::string(kCameraItem) + " cameraConfigure.xml nRet:-1 \n"),
                  std::string::npos)
            << result.out;
        EXPECT_NE(result.out.find(std::string(kCameraItem) + " kept as " + kCameraItem + ".kept \n"),
                  std::string::npos)
            << result.out;
        EXPECT_EQ(sample.root().readFile(kResolution), table);
        EXPECT_EQ(sample.root().readFile(std::string(kCameraItem) + ".kept"), item);
        const std::string written = sample.root().readFile(camera);
        EXPECT_NE(written.find("<CameraDeviceList"), std::string::npos) << written;
        EXPECT_EQ(written.find("CameraConfigureEx"), std::string::npos) << written;
        EXPECT_EQ(written.find("=\"-1"), std::string::npos) << written;
        for (const char* size : {"Width=\"0\"", "Height=\"0\"", "videoWidth=\"0\"", "videoHeight=\"0\""}) {
            EXPECT_EQ(written.find(size), std::string::npos) << size << "\n" << written;
        }
    }

    Camera without(pristineSampleTree());
    ASSERT_EQ(::unlink(without.root().under(kResolution).c_str()), 0);
    const RunResult result = without.boot();
    EXPECT_NE(result.out.find("handle " + std::string(kCameraItem) + " cameraConfigure.xml nRet:0 \n"),
              std::string::npos)
        << result.out;
}

// The count of the first call of the read record (FW_SHIM_READ_LOG_FILE:
// "<n> <kind> <path>") that is of `kind` on a path ending with `suffix`,
// after the call `after`; 0 when none is.
long findRead(const std::string& log, const std::string& kind, const std::string& suffix, long after = 0)
{
    for (const ShimCall& call : parseCallLog(log)) {
        if (call.n > after && call.call == kind && call.paths.size() >= suffix.size() &&
            call.paths.compare(call.paths.size() - suffix.size(), suffix.size(), suffix) == 0) {
            return call.n;
        }
    }
    return 0;
}

// The read-kind calls of one boot of the sample on paths holding `path`.
std::string readRecordOfABoot(const std::string& kinds, const std::string& path)
{
    Camera camera(pristineSampleTree());
    TempDir scratch;
    const std::string log = scratch.under("/reads.txt");
    camera.boot({"FW_SHIM_READ_FAIL_CALLS=" + kinds, "FW_SHIM_READ_FAIL_PATH=" + path,
                 "FW_SHIM_READ_LOG_FILE=" + log});
    return readWholeFile(log);
}

// The start reads the node table once, and the folders, the lock and the
// new files all come from that read: a node table whose first read fails
// fails the start, leaving the tree as it was (no run goes on without its
// lock or its folders on a later read that succeeds), and the next boot
// migrates; short reads are read on, and the boot is a clean one.
TEST(UnreadableConfigurationTest, NodeTableIsReadOnceAtTheStart)
{
    const std::string reads = readRecordOfABoot("readopen,read", "DeviceNodeInfo.xml");
    EXPECT_GT(findRead(reads, "readopen", kNodes), 0) << reads;
    EXPECT_EQ(findRead(reads, "readopen", kNodes, findRead(reads, "readopen", kNodes)), 0) << reads;

    const std::map<std::string, std::string> clean = snapshot(migratedTree());
    const auto first = [](const std::string& kinds, int error, bool shortReads) {
        std::vector<std::string> settings = {"FW_SHIM_READ_FAIL_CALLS=" + kinds, "FW_SHIM_READ_FAIL_AT=1",
                                             std::string("FW_SHIM_READ_FAIL_PATH=") + kNodes,
                                             "FW_SHIM_READ_FAIL_ERRNO=" + std::to_string(error)};
        if (shortReads) {
            settings.push_back("FW_SHIM_READ_SHORT=1");
        }
        return settings;
    };
    struct Case {
        const char* label;
        std::vector<std::string> settings;
        bool started;
        // The error its line names.
        const char* error;
    };
    const Case cases[] = {
        {"its first open fails (EIO)", first("readopen", EIO, false), false, "Input/output error"},
        {"its first open fails (EMFILE)", first("readopen", EMFILE, false), false, "Too many open files"},
        {"its first read fails (EIO)", first("read", EIO, false), false, "Input/output error"},
        {"its first read comes back short", first("read", EIO, true), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Camera camera(pristineSampleTree());
        const std::map<std::string, std::string> before = camera.tree();
        const RunResult result = camera.boot(c.settings);
        EXPECT_EQ(result.exitStatus, 0);
        if (!c.started) {
            EXPECT_EQ(result.out, "FileExtractCentre::init node table " + camera.root().under(kNodes) +
                                      " cannot be read (" + c.error +
                                      ") \nFileExtractCentre::init DVDeviceFileManager init failed \ninit failed \n");
            EXPECT_EQ(camera.tree(), before);
            camera.boot();
        }
        EXPECT_EQ(camera.tree(), clean) << result.out;
    }
}

// A lookup that fails for another reason than ENOENT is never taken for a
// missing file: a table whose database cannot be looked up keeps the
// database; an old file that cannot be looked up is left for the next boot;
// a database whose lookup fails when the end is planned is planned as one
// that is there (never left to be migrated again); a removal whose lookup
// fails is done or stays recorded, never dropped as done; an old file that
// cannot be read and whose lookup fails is never written over by its
// reader.
TEST(UnreadableConfigurationTest, FailedLookupIsNoMissingFile)
{
    const std::string database = "/mnt/mtd/code/data/config.db";
    const std::string web = "/mnt/mtd/code/config_file/WebConfigure.xml";
    const std::string timeZone = "/mnt/mtd/code/config_file/TimeZoneSettingConfig.xml";
    const std::string webReads = readRecordOfABoot("lookup", "WebConfigure.xml");
    // The end's first look at the item comes after its plan looked at its backup.
    const long webEnd = findRead(webReads, "lookup", "/WebConfigure.xml", findRead(webReads, "lookup", ".xml.bak"));
    ASSERT_GT(webEnd, 0) << webReads;
    const long timeZoneRead = findRead(readRecordOfABoot("readopen,lookup", "TimeZoneSettingConfig.xml"), "readopen",
                                       "/TimeZoneSettingConfig.xml");
    ASSERT_GT(timeZoneRead, 0);
    // The end's plan looks at the database right before it looks at the
    // first old file (AlarmSettingConfig.xml), after the last item of the
    // list (WifiParamConfig.xml) was handled.
    const std::string treeReads = readRecordOfABoot("lookup", "/mnt/mtd/code/");
    const long lastItem = findRead(treeReads, "lookup", "/WifiParamConfig.xml");
    const long firstFilePlanned = findRead(treeReads, "lookup", "/AlarmSettingConfig.xml", lastItem);
    long databasePlan = 0;
    for (long n = findRead(treeReads, "lookup", "/config.db", lastItem); n > 0 && n < firstFilePlanned;
         n = findRead(treeReads, "lookup", "/config.db", n)) {
        databasePlan = n;
    }
    ASSERT_GT(databasePlan, 0) << treeReads;
    const auto at = [](const std::string& kinds, const std::string& path, long n, bool later) {
        std::vector<std::string> settings = {"FW_SHIM_READ_FAIL_CALLS=" + kinds, "FW_SHIM_READ_FAIL_PATH=" + path,
                                             "FW_SHIM_READ_FAIL_AT=" + std::to_string(n)};
        if (later) {
            settings.push_back("FW_SHIM_READ_FAIL_LATER=1");
        }
        return settings;
    };
    struct Case {
        const char* label;
        std::vector<std::string> settings;
        std::string line;     // printed by the first boot
        std::string source;   // whose bytes must still be on the flash after it
        bool migratedAgain;   // the second boot migrates the source
    };
    const Case cases[] = {
        {"the database's lookup before its first table", at("lookup", "config.db", 1, false),
         "handle " + database + " alarm_in_device cannot be looked up (Input/output error) \n", database, false},
        {"an old file's lookup before its item", at("lookup", "WebConfigure.xml", 1, false),
         "handle " + web + " cannot be looked up (Input/output error), left for the next boot \n", web, true},
        {"the database's lookup when the end is planned", at("lookup", "/mnt/mtd/code/", databasePlan, false),
         "handle " + database + " video_system nRet:0 \n", "", false},
        {"the lookup of a removal at the end", at("lookup", "WebConfigure.xml", webEnd, false),
         "handle " + web + " WebConfigure.xml nRet:0 \n", "", false},
        {"every lookup from the removal at the end on", at("lookup", "WebConfigure.xml", webEnd, true),
         "delete file  " + web + " failed\n", "", false},
        {"an old file that cannot be read and whose lookups fail",
         at("readopen,lookup", "TimeZoneSettingConfig.xml", timeZoneRead, true),
         "FileExtractCentre::finish leave " + timeZone + ", no free name beside it can be looked up \n", timeZone,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Camera camera(pristineSampleTree());
        const std::string bytes = c.source.empty() ? std::string() : camera.root().readFile(c.source);
        const RunResult first = camera.boot(c.settings);
        EXPECT_EQ(first.exitStatus, 0);
        EXPECT_NE(first.out.find(c.line), std::string::npos) << first.out;
        if (!c.source.empty()) {
            bool found = false;
            for (const auto& entry : camera.tree()) {
                found = found || (entry.first.find("/domain/") == std::string::npos && entry.second == bytes);
            }
            EXPECT_TRUE(found) << "the bytes of " << c.source << " are gone\n" << first.out;
        }
        const RunResult second = camera.boot();
        EXPECT_EQ(second.exitStatus, 0);
        EXPECT_EQ(second.out.find(" nRet:") != std::string::npos, c.migratedAgain) << second.out;
        EXPECT_FALSE(camera.root().exists(web)) << second.out;
        EXPECT_FALSE(camera.root().exists(std::string(kDomainDir) + "/confextract.commit"));
        const RunResult third = camera.boot();
        EXPECT_EQ(third.out.find(" nRet:"), std::string::npos) << third.out;
    }
}

// The sample tree with the entries of these items moved, in this order, to
// the head of its migration list.
std::string sampleListWithFirst(const std::vector<std::string>& names)
{
    std::string list = sampleList();
    std::string moved;
    for (const std::string& name : names) {
        const std::string::size_type start = list.find("\t\t<ConfigFile name=\"" + name + "\"");
        const std::string::size_type end = list.find('\n', start) + 1;
        moved += list.substr(start, end - start);
        list.erase(start, end - start);
    }
    const std::string head = "<ConfigFileXmlList>\n";
    return list.insert(list.find(head) + head.size(), moved);
}

// The tree of the sample after one clean boot on a migration list.
std::map<std::string, std::string> cleanTreeOf(const std::string& list)
{
    static std::map<std::string, std::map<std::string, std::string>> trees;
    if (trees.count(list) == 0) {
        Camera camera(pristineSampleTree());
        camera.root().writeFile(kList, list);
        const RunResult result = camera.boot();
        EXPECT_EQ(result.out.find("nRet:-"), std::string::npos) << result.out;
        trees[list] = camera.tree();
    }
    return trees.at(list);
}

// A tree whose new configuration files hold their top-level nodes in one
// order: a boot writes a node last in its file, so two boots that wrote the
// same nodes in another order hold them in another order.
std::map<std::string, std::string> nodesInOrder(std::map<std::string, std::string> tree)
{
    for (auto& entry : tree) {
        if (!isNewConfigFile(entry.first)) {
            continue;
        }
        std::vector<std::string> nodes;
        std::istringstream in(entry.second);
        std::string line;
        std::string outside;
        while (std::getline(in, line)) {
            if (line.size() > 2 && line[0] == '\t' && line[1] == '<' && line[2] != '/') {
                nodes.push_back(std::string());
            }
            if (line.size() > 1 && line[0] == '\t' && !nodes.empty()) {
                nodes.back() += line + "\n";
            } else {
                outside += line + "\n";
            }
        }
        std::sort(nodes.begin(), nodes.end());
        for (const std::string& node : nodes) {
            outside += node;
        }
        entry.second = outside;
    }
    return tree;
}

// The lines of a boot that leave a migrated old file (or the database) in
// place because an item left for the next boot gave way to it.
std::set<std::string> leftWithOthers(const std::string& out)
{
    std::set<std::string> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(" gave way to ") != std::string::npos &&
            line.find(" is left for the next boot") != std::string::npos) {
            lines.insert(line.substr(0, line.find_last_not_of(' ') + 1));
        }
    }
    return lines;
}

// An old item left in place for the next boot (its lookups fail: the
// database's, kept aside for want of a name that can be looked up, or an
// old file's) keeps in place every migrated old file that one of its items
// gave way to: a later item of the list writing one of its areas, or the
// file its table leaves its data to. The next boot, the fault gone, ends as
// one clean boot on the same tree: new files and old items alike; the boot
// after it migrates nothing. A database kept aside is only there to be
// looked at.
TEST(UnreadableConfigurationTest, ItemLeftForTheNextBootKeepsWhatItGaveWayTo)
{
    const std::string database = "/mnt/mtd/code/data/config.db";
    const std::string tables = " of " + database + " gave way to it and is left for the next boot";
    const auto oldFile = [](const std::string& name) {
        const std::string dir = name == "DeviceType.xml" || name.compare(0, 9, "Privilege") == 0
                                    ? "/hd1/program/config/"
                                    : "/mnt/mtd/code/config_file/";
        return "FileExtractCentre::finish leave " + dir + name + ", ";
    };
    // The line of each old file a table of the database gave way to, but
    // those of the files named.
    const auto tablesLeft = [&](const std::set<std::string>& p_without) {
        const std::pair<const char*, const char*> gaveWay[] = {
            {"DDNSParamConfig.xml", "ddns_param"}, {"DeviceType.xml", "device_type"},
            {"NTPConfigV2.xml", "ntp_param"}, {"NTPParamConfig.xml", "ntp_param"},
            {"Privilege.xml", "privilege"}, {"PrivilegeGroup.xml", "privilege_group"},
            {"PrivilegeUser.xml", "privilege_user"}, {"SMTPParamConfig.xml", "smtp_param"},
            {"VideoOSDInfoExConfigure.xml", "video_osd"}};
        std::set<std::string> lines;
        for (const auto& file : gaveWay) {
            if (p_without.count(file.first) == 0) {
                lines.insert(oldFile(file.first) + file.second + tables);
            }
        }
        return lines;
    };
    const std::string sample = sampleList();
    const std::string reordered = sampleListWithFirst({"SMTPParamConfig.xml", "DDNSParamConfig.xml"});
    // The database stays for smtp_param alone: its other tables are held
    // back with it and never migrated again, so nothing they gave way to
    // stays.
    const std::set<std::string> smtpKept = {"FileExtractCentre::finish leave " + database + ", " + kConfigDir +
                                            "/SMTPParamConfig.xml gave way to its smtp_param and is left for the "
                                            "next boot"};
    struct Case {
        const char* label;
        std::string list;
        std::string failingPath;
        std::set<std::string> lines;
        // The database is kept aside (a table gave way to a file never passed).
        bool databaseKeptAside;
    };
    const Case cases[] = {
        {"the database's lookups", sample, "config.db", tablesLeft({}), false},
        {"NTPConfigV2.xml's lookups", sample, "NTPConfigV2.xml",
         {oldFile("NTPParamConfig.xml") + std::string(kConfigDir) +
          "/NTPConfigV2.xml gave way to it and is left for the next boot"},
         true},
        {"DDNSParamConfig.xml's lookups", sample, "DDNSParamConfig.xml", {}, true},
        // The table leaves its data to the file listed before it.
        {"the database's lookups, files listed before the tables", reordered, "config.db",
         tablesLeft({"SMTPParamConfig.xml"}), false},
        // A table listed after the file writes over it: the database stays.
        {"SMTPParamConfig.xml's lookups, files listed before the tables", reordered, "SMTPParamConfig.xml", smtpKept,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::map<std::string, std::string> expected = cleanTreeOf(c.list);
        Camera camera(pristineSampleTree());
        camera.root().writeFile(kList, c.list);
        const RunResult first = camera.boot(failing("lookup", c.failingPath, EIO));
        EXPECT_EQ(first.exitStatus, 0);
        EXPECT_NE(first.out.find("cannot be looked up (Input/output error)"), std::string::npos) << first.out;
        EXPECT_EQ(leftWithOthers(first.out), c.lines) << first.out;
        const RunResult second = camera.boot();
        EXPECT_EQ(second.exitStatus, 0);
        EXPECT_EQ(second.out.find("nRet:-"), std::string::npos) << second.out;
        if (c.databaseKeptAside) {
            for (const std::string& kept : {database + ".kept", database + ".bak.kept"}) {
                const std::string original = kept.substr(0, kept.size() - 5);
                expected[kept] = readWholeFile(pristineSampleTree() + original);
            }
        }
        EXPECT_EQ(nodesInOrder(camera.tree()), nodesInOrder(expected)) << first.out << second.out;
        const std::map<std::string, std::string> migrated = camera.tree();
        const RunResult third = camera.boot();
        EXPECT_EQ(third.out.find(" nRet:"), std::string::npos) << third.out;
        EXPECT_EQ(camera.tree(), migrated);
    }
}

// The top-level nodes of the new configuration files, by element name.
std::map<std::string, std::string> newNodes(const std::map<std::string, std::string>& tree)
{
    std::map<std::string, std::string> nodes;
    for (const auto& entry : nodesInOrder(tree)) {
        if (entry.first.compare(0, std::string(kDomainDir).size(), kDomainDir) != 0 ||
            entry.first.find(".kept") != std::string::npos) {
            continue;
        }
        addTopLevelNodes(entry.second, nodes);
    }
    return nodes;
}

// The table items of the sample's list.
std::vector<std::string> sampleTables()
{
    std::vector<std::string> tables;
    const std::string list = sampleList();
    for (std::string::size_type at = list.find("<ConfigFile name=\""); at != std::string::npos;
         at = list.find("<ConfigFile name=\"", at + 1)) {
        const std::string::size_type from = at + 18;
        const std::string name = list.substr(from, list.find('"', from) - from);
        if (list.compare(list.find('"', from) + 1, 10, " mode=\"2\" ") == 0) {
            tables.push_back(name);
        }
    }
    return tables;
}

// An old item left in place for the next boot (its lookups fail), the
// camera's application changing every node between the first boot and the
// second: what the item kept in place with it is migrated again only on a
// boot that migrates the item too. A boot where the fault lasts, or where
// the item fails, writes nothing of the kept files over what the
// application changed; one that migrates the item changes only the nodes
// that the item's own areas hold, as a clean boot has them. The boot after
// that changes nothing.
TEST(UnreadableConfigurationTest, FileKeptForALeftItemIsMigratedAgainOnlyWithIt)
{
    const std::string ntpFile = std::string(kConfigDir) + "/NTPConfigV2.xml";
    const std::string ntpParam = std::string(kConfigDir) + "/NTPParamConfig.xml";
    const std::string database = "/mnt/mtd/code/data/config.db";
    const std::string users = "/hd1/program/config/PrivilegeUser.xml";
    std::vector<std::string> tablesAndFiles = sampleTables();
    for (const char* file : {"DDNSParamConfig.xml", "DeviceType.xml", "NTPConfigV2.xml", "NTPParamConfig.xml",
                             "Privilege.xml", "PrivilegeGroup.xml", "PrivilegeUser.xml", "SMTPParamConfig.xml",
                             "VideoOSDInfoExConfigure.xml"}) {
        tablesAndFiles.push_back(file);
    }
    std::vector<std::string> allButUsers;
    for (const std::string& item : tablesAndFiles) {
        if (item != "privilege_user" && item != "PrivilegeUser.xml") {
            allButUsers.push_back(item);
        }
    }
    const auto cutNtpFile = [&](Camera& camera) {
        const std::string bytes = camera.root().readFile(ntpFile);
        camera.root().writeFile(ntpFile, bytes.substr(0, bytes.size() / 2));
    };
    const auto undecodableAdmin = [](Camera& camera) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(camera.root().under("/mnt/mtd/code/data/config.db").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "UPDATE privilege_user SET password = '~dev-encoded-value~:!!!!' WHERE id = 1",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    };
    struct Case {
        const char* label;
        std::function<void(Camera&)> damage;
        std::string failing;  // the paths whose lookups fail on the first boot
        // The boots after the application's change: whether the fault is
        // there, and the items whose areas the boot may write again.
        struct Boot {
            bool fault;
            std::vector<std::string> migratedAgain;
        };
        std::vector<Boot> boots;
        // A node that must end with the application's value, or as a clean
        // boot has it; and an old file that must end gone.
        std::string keptNode;
        std::string cleanNode;
        std::string oldFileGone;
    };
    const std::vector<std::string> ntp = {"NTPConfigV2.xml", "NTPParamConfig.xml"};
    const Case cases[] = {
        {"NTPConfigV2.xml's fault goes", nullptr, "NTPConfigV2.xml", {{false, ntp}}, "", "NTPParamV2List", ntpParam},
        {"NTPConfigV2.xml's fault lasts a boot", nullptr, "NTPConfigV2.xml", {{true, {}}, {false, ntp}}, "",
         "NTPParamV2List", ntpParam},
        {"NTPConfigV2.xml damaged fails on the next boot", cutNtpFile, "NTPConfigV2.xml", {{false, {}}},
         "NTPParamV2List", "", ntpParam},
        {"the database's fault goes", nullptr, "config.db", {{false, tablesAndFiles}}, "", "DV_PrivilegeUserList",
         users},
        {"the database's fault lasts a boot", nullptr, "config.db", {{true, {}}, {false, tablesAndFiles}}, "",
         "DV_PrivilegeUserList", users},
        {"the admin's password undecodable, privilege_user fails on the next boot", undecodableAdmin, "config.db",
         {{false, allButUsers}}, "DV_PrivilegeUserList", "", users},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::map<std::string, std::string> clean;
        {
            // A boot runs on the tree of the camera made last.
            Camera reference(pristineSampleTree());
            if (c.damage) {
                c.damage(reference);
            }
            ASSERT_EQ(reference.boot().exitStatus, 0);
            clean = newNodes(reference.tree());
        }
        Camera camera(pristineSampleTree());
        if (c.damage) {
            c.damage(camera);
        }
        const RunResult first = camera.boot(failing("lookup", c.failing, EIO));
        EXPECT_EQ(first.exitStatus, 0);
        ASSERT_FALSE(leftWithOthers(first.out).empty()) << first.out;
        EXPECT_GE(changeEveryNode(camera.root()), 40);
        std::string outs = first.out;
        for (const Case::Boot& boot : c.boots) {
            const std::map<std::string, std::string> before = newNodes(camera.tree());
            const RunResult result = camera.boot(boot.fault ? failing("lookup", c.failing, EIO)
                                                            : std::vector<std::string>());
            outs += result.out;
            EXPECT_EQ(result.exitStatus, 0);
            const std::map<std::string, std::string> after = newNodes(camera.tree());
            const std::set<std::string> mayChange = nodesWrittenBy(boot.migratedAgain);
            for (const auto& node : before) {
                EXPECT_EQ(after.count(node.first), 1u) << "gone: " << node.first << "\n" << outs;
            }
            for (const auto& node : after) {
                if (before.count(node.first) == 0 || node.second != before.at(node.first)) {
                    EXPECT_EQ(mayChange.count(node.first), 1u) << "undone: " << node.first << "\n" << outs;
                    EXPECT_EQ(node.second, clean.at(node.first)) << outs;
                }
            }
            if (boot.fault) {
                EXPECT_TRUE(camera.root().exists(c.oldFileGone)) << outs;
            }
        }
        const std::map<std::string, std::string> nodes = newNodes(camera.tree());
        if (!c.keptNode.empty()) {
            EXPECT_NE(nodes.at(c.keptNode), clean.at(c.keptNode)) << outs;
            EXPECT_NE(nodes.at(c.keptNode).find("-user"), std::string::npos) << nodes.at(c.keptNode);
        }
        if (!c.cleanNode.empty()) {
            EXPECT_EQ(nodes.at(c.cleanNode), clean.at(c.cleanNode)) << outs;
        }
        EXPECT_FALSE(camera.root().exists(c.oldFileGone)) << outs;
        EXPECT_FALSE(camera.root().exists(std::string(kDomainDir) + "/confextract.kept")) << outs;
        const std::map<std::string, std::string> migrated = camera.tree();
        const RunResult last = camera.boot();
        EXPECT_EQ(last.out.find(" nRet:"), std::string::npos) << last.out;
        EXPECT_EQ(camera.tree(), migrated) << last.out;
    }
}

// The sample's list with the entry of an item moved right behind another's,
// or with one attribute of it changed.
std::string sampleListWithBehind(const std::string& name, const std::string& behind)
{
    return listWithBehind(sampleList(), name, behind);
}

std::string sampleListWithChanged(const std::string& name, const std::string& from, const std::string& to)
{
    std::string list = sampleList();
    const std::string::size_type start = list.find("\t\t<ConfigFile name=\"" + name + "\"");
    return list.replace(list.find(from, start), from.size(), to);
}

// The tree of one clean boot of the sample on a list, damaged so.
std::map<std::string, std::string> cleanTreeOf(const std::string& list, const std::function<void(Camera&)>& damage)
{
    Camera camera(pristineSampleTree());
    camera.root().writeFile(kList, list);
    damage(camera);
    EXPECT_EQ(camera.boot().exitStatus, 0);
    return camera.tree();
}

// The sample's NTPConfigV2.xml cut in half.
void cutNtpConfig(Camera& camera)
{
    const std::string path = std::string(kConfigDir) + "/NTPConfigV2.xml";
    const std::string bytes = camera.root().readFile(path);
    camera.root().writeFile(path, bytes.substr(0, bytes.size() / 2));
}

// Which item gave way to which is taken from where each ran in the boot:
// the NTP table, handled again after the damaged NTPConfigV2.xml it gave
// way to failed, writes over NTPParamConfig.xml, listed between the two,
// whose lookups fail. The database stays with NTPParamConfig.xml (and with
// it what its tables gave way to), the next boot migrates both, the table
// after the file, and ends as a clean boot; the boot after it changes
// nothing.
TEST(UnreadableConfigurationTest, TableHandledAgainAfterItsFileFailedRanAfterTheItemsBetween)
{
    const std::string list = sampleListWithBehind("NTPParamConfig.xml", "ntp_param");
    const std::map<std::string, std::string> clean = cleanTreeOf(list, cutNtpConfig);
    Camera camera(pristineSampleTree());
    camera.root().writeFile(kList, list);
    cutNtpConfig(camera);
    const RunResult first = camera.boot(failing("lookup", "NTPParamConfig.xml", EIO));
    EXPECT_EQ(first.exitStatus, 0);
    EXPECT_EQ(leftWithOthers(first.out).count("FileExtractCentre::finish leave /mnt/mtd/code/data/config.db, " +
                                              std::string(kConfigDir) +
                                              "/NTPParamConfig.xml gave way to its ntp_param and is left for the "
                                              "next boot"),
              1u)
        << first.out;
    const RunResult second = camera.boot();
    EXPECT_EQ(second.out.find("nRet:-"), std::string::npos) << second.out;
    EXPECT_EQ(nodesInOrder(camera.tree()), nodesInOrder(clean)) << first.out << second.out;
    const std::map<std::string, std::string> migrated = camera.tree();
    const RunResult third = camera.boot();
    EXPECT_EQ(third.out.find(" nRet:"), std::string::npos) << third.out;
    EXPECT_EQ(camera.tree(), migrated);
}

// An old file whose item failed and for whose keep-aside no free name can
// be looked up stays for the next boot, and keeps in place the file listed
// after it that writes its area: the next boot, reading it, ends as a clean
// boot.
TEST(UnreadableConfigurationTest, FileLeftForWantOfAFreeNameKeepsWhatItGaveWayTo)
{
    const std::string ntpFile = std::string(kConfigDir) + "/NTPConfigV2.xml";
    const std::string reads = readRecordOfABoot("readopen,lookup", "NTPConfigV2.xml");
    const long read = findRead(reads, "readopen", "/NTPConfigV2.xml");
    ASSERT_GT(read, 0) << reads;
    const std::map<std::string, std::string> clean = cleanTreeOf(sampleList());
    Camera camera(pristineSampleTree());
    const RunResult first = camera.boot({"FW_SHIM_READ_FAIL_CALLS=readopen,lookup",
                                         "FW_SHIM_READ_FAIL_PATH=NTPConfigV2.xml",
                                         "FW_SHIM_READ_FAIL_AT=" + std::to_string(read), "FW_SHIM_READ_FAIL_LATER=1"});
    EXPECT_NE(first.out.find("FileExtractCentre::finish leave " + ntpFile +
                             ", no free name beside it can be looked up \n"),
              std::string::npos)
        << first.out;
    EXPECT_EQ(leftWithOthers(first.out).count("FileExtractCentre::finish leave " + std::string(kConfigDir) +
                                              "/NTPParamConfig.xml, " + ntpFile +
                                              " gave way to it and is left for the next boot"),
              1u)
        << first.out;
    const RunResult second = camera.boot();
    EXPECT_EQ(second.out.find("nRet:-"), std::string::npos) << second.out;
    EXPECT_EQ(nodesInOrder(camera.tree()), nodesInOrder(clean)) << first.out << second.out;
}

// An old file that the list only removes (isUpdata false) gave nothing to
// the new files: an item left for the next boot that writes its area keeps
// it no longer than the boot that removes it.
TEST(UnreadableConfigurationTest, FileOnlyRemovedIsNotKeptWithALeftItem)
{
    const std::string ntpParam = std::string(kConfigDir) + "/NTPParamConfig.xml";
    const std::string list = sampleListWithChanged("NTPParamConfig.xml", "isUpdata=\"true\"", "isUpdata=\"false\"");
    const std::map<std::string, std::string> clean = cleanTreeOf(list);
    Camera camera(pristineSampleTree());
    camera.root().writeFile(kList, list);
    const RunResult first = camera.boot(failing("lookup", "NTPConfigV2.xml", EIO));
    EXPECT_NE(first.out.find("cannot be looked up (Input/output error), left for the next boot"), std::string::npos)
        << first.out;
    EXPECT_TRUE(leftWithOthers(first.out).empty()) << first.out;
    EXPECT_FALSE(camera.root().exists(ntpParam)) << first.out;
    const RunResult second = camera.boot();
    EXPECT_EQ(second.out.find("nRet:-"), std::string::npos) << second.out;
    std::map<std::string, std::string> expected = clean;
    for (const std::string kept : {"/mnt/mtd/code/data/config.db.kept", "/mnt/mtd/code/data/config.db.bak.kept"}) {
        expected[kept] = readWholeFile(pristineSampleTree() + kept.substr(0, kept.size() - 5));
    }
    EXPECT_EQ(nodesInOrder(camera.tree()), nodesInOrder(expected)) << first.out << second.out;
}

// The record of what stays with an item left (beside the commit record)
// that cannot be read, or is damaged, keeps the boot from migrating
// anything: nothing is written, and the boot that can read it migrates as
// the one after the fault.
TEST(UnreadableConfigurationTest, RecordOfWhatStaysThatCannotBeRead)
{
    const std::string record = std::string(kDomainDir) + "/confextract.kept";
    struct Case {
        const char* label;
        std::vector<std::string> settings;
        std::string text;  // written in its place, when not empty
    };
    const Case cases[] = {
        {"its open fails (EIO)", failing("readopen", "confextract.kept", EIO), ""},
        {"its read fails (EIO)", failing("read", "confextract.kept", EIO), ""},
        {"a length past its text", {}, "confextract kept\n18 NTPParamConfig.xml 99 NTPConfigV2.xml\nend\n"},
        {"no end", {}, "confextract kept\n18 NTPParamConfig.xml 15 NTPConfigV2.xml\n"},
        {"a deed whose length is past its text", {},
         "confextract kept\n18 NTPParamConfig.xml 15 NTPConfigV2.xml\nN 99 ntp_param\nend\n"},
        {"a deed of no kind", {}, "confextract kept\n18 NTPParamConfig.xml 15 NTPConfigV2.xml\nX 9 ntp_param\nend\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Camera camera(pristineSampleTree());
        camera.boot(failing("lookup", "NTPConfigV2.xml", EIO));
        const std::string written = camera.root().readFile(record);
        EXPECT_EQ(written, "confextract kept\n18 NTPParamConfig.xml 15 NTPConfigV2.xml\nend\n");
        EXPECT_GE(changeEveryNode(camera.root()), 40);
        if (!c.text.empty()) {
            camera.root().writeFile(record, c.text);
        }
        const std::map<std::string, std::string> before = camera.tree();
        const RunResult second = camera.boot(c.settings);
        EXPECT_EQ(second.out, "FileExtractCentre::init record " + record + " unreadable \ninit failed \n");
        EXPECT_EQ(camera.tree(), before);
        camera.root().writeFile(record, written);
        const RunResult third = camera.boot();
        EXPECT_NE(third.out.find("NTPParamConfig.xml NTPParamConfig.xml nRet:0"), std::string::npos) << third.out;
        EXPECT_FALSE(camera.root().exists(record));
    }
}

// The record of what stays with an item left is made once every step of
// the end is done: one that cannot be written keeps the commit record, which
// carries it, and the next boot, only completing that record, makes it. A
// boot after that, the item's fault lasting, writes nothing of the file kept
// with it over what the application changed; once the item migrates again,
// so does the file. Without a commit record, the record is made before the
// steps.
TEST(UnreadableConfigurationTest, CommitRecordCarriesWhatStays)
{
    const std::string record = std::string(kDomainDir) + "/confextract.kept";
    const std::string commit = std::string(kDomainDir) + "/confextract.commit";
    const std::string ntpParam = std::string(kConfigDir) + "/NTPParamConfig.xml";
    Camera camera(pristineSampleTree());
    std::vector<std::string> settings = failing("lookup", "NTPConfigV2.xml", EIO);
    for (const char* setting : {"FW_SHIM_FAIL_CALLS=open", "FW_SHIM_FAIL_PATH=confextract.kept", "FW_SHIM_FAIL_AT=1",
                                "FW_SHIM_FAIL_LATER=1"}) {
        settings.push_back(setting);
    }
    const RunResult first = camera.boot(settings);
    EXPECT_NE(first.out.find("FileExtractCentre::finish record " + record + " not written \n"), std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("FileExtractCentre::finish commit record " + commit + " kept \n"), std::string::npos)
        << first.out;
    EXPECT_FALSE(camera.root().exists(record));
    EXPECT_NE(camera.root().readFile(commit).find("L 18 NTPParamConfig.xml 15 NTPConfigV2.xml\n"), std::string::npos);
    const RunResult second = camera.boot();
    EXPECT_EQ(second.out.find(" nRet:"), std::string::npos) << second.out;
    EXPECT_FALSE(camera.root().exists(commit));
    EXPECT_EQ(camera.root().readFile(record), "confextract kept\n18 NTPParamConfig.xml 15 NTPConfigV2.xml\nend\n");
    EXPECT_GE(changeEveryNode(camera.root()), 40);
    const std::map<std::string, std::string> changed = camera.tree();
    const RunResult third = camera.boot(failing("lookup", "NTPConfigV2.xml", EIO));
    EXPECT_NE(third.out.find("handle " + ntpParam + " NTPParamConfig.xml stays with NTPConfigV2.xml, not migrated "
                             "again \n"),
              std::string::npos)
        << third.out;
    EXPECT_EQ(camera.tree(), changed) << third.out;
    const RunResult fourth = camera.boot();
    EXPECT_NE(fourth.out.find("handle " + ntpParam + " NTPParamConfig.xml nRet:0 \n"), std::string::npos)
        << fourth.out;
    EXPECT_FALSE(camera.root().exists(ntpParam));
    EXPECT_FALSE(camera.root().exists(record));

    // Without a commit record, the end makes the record before its first
    // step.
    Camera without(pristineSampleTree());
    settings = failing("lookup", "NTPConfigV2.xml", EIO);
    for (const char* setting : {"FW_SHIM_FAIL_CALLS=open", "FW_SHIM_FAIL_PATH=confextract.commit", "FW_SHIM_FAIL_AT=1",
                                "FW_SHIM_FAIL_LATER=1"}) {
        settings.push_back(setting);
    }
    const RunResult unrecorded = without.boot(settings);
    EXPECT_NE(unrecorded.out.find("commit record " + commit + " not written, going on without it"), std::string::npos)
        << unrecorded.out;
    EXPECT_EQ(without.root().readFile(record), "confextract kept\n18 NTPParamConfig.xml 15 NTPConfigV2.xml\nend\n");
    EXPECT_TRUE(without.root().exists(ntpParam));
}

// A boot that leaves NTPConfigV2.xml for the next one (its lookups fail),
// killed at a call of its end on the commit record or on the record of what
// stays, or right before one: the boot after it, with the fault, leaves the
// record made all the same, so that a third boot with the fault undoes
// nothing of what the application changed, and the boot after the fault
// migrates NTPConfigV2.xml and NTPParamConfig.xml again as a clean boot.
TEST(UnreadableConfigurationTest, KilledInAnEndThatKeepsAFileThenItIsHeldBack)
{
    const std::vector<std::string> fault = failing("lookup", "NTPConfigV2.xml", EIO);
    const std::map<std::string, std::string> clean = newNodes(cleanTreeOf(sampleList()));
    std::set<long> killAt;
    {
        TempDir scratch;
        Camera logged(pristineSampleTree());
        std::vector<std::string> settings = fault;
        settings.push_back("FW_SHIM_LOG_FILE=" + scratch.under("/calls.txt"));
        ASSERT_EQ(logged.boot(settings).exitStatus, 0);
        for (const ShimCall& call : readCallLog(scratch.under("/calls.txt"))) {
            if (call.paths.find("confextract.commit") != std::string::npos ||
                call.paths.find("confextract.kept") != std::string::npos) {
                killAt.insert(call.n - 1);
                killAt.insert(call.n);
            }
        }
    }
    ASSERT_GE(killAt.size(), 8u);
    for (long at : killAt) {
        SCOPED_TRACE("killed at call " + std::to_string(at));
        Camera camera(pristineSampleTree());
        std::vector<std::string> killed = fault;
        killed.push_back("FW_SHIM_KILL_AT=" + std::to_string(at));
        EXPECT_EQ(camera.boot(killed).exitStatus, -1);
        const RunResult second = camera.boot(fault);
        EXPECT_EQ(second.exitStatus, 0);
        EXPECT_GE(changeEveryNode(camera.root()), 40);
        const std::map<std::string, std::string> changed = camera.tree();
        const RunResult third = camera.boot(fault);
        EXPECT_EQ(camera.tree(), changed) << second.out << third.out;
        const RunResult fourth = camera.boot();
        EXPECT_EQ(newNodes(camera.tree()).at("NTPParamV2List"), clean.at("NTPParamV2List")) << fourth.out;
    }
}

// A commit record that cannot be read keeps the boot from migrating or
// removing anything; one whose lookup fails is still read and completed,
// never taken for no record (which would migrate the old items again over
// what the camera changed since). A boot that completes a record writes
// nothing over a new file it cannot read.
TEST(UnreadableConfigurationTest, CommitRecordThatCannotBeReadOrLookedUp)
{
    const std::string web = "/mnt/mtd/code/config_file/WebConfigure.xml";
    const std::string record = std::string(kDomainDir) + "/confextract.commit";
    struct Case {
        const char* label;
        std::string kinds;
        std::string path;  // of the failing calls
        bool completed;
    };
    const Case cases[] = {
        {"its open fails (EIO)", "readopen", "confextract.commit", false},
        {"its read fails (EIO)", "read", "confextract.commit", false},
        {"its lookups fail (EIO)", "lookup", "confextract.commit", true},
        // The record is completed; the new file is not written over.
        {"a new file's open fails (EIO)", "readopen", "domain/NetworkConfig.xml", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Camera camera(migratedTree());
        EXPECT_GE(changeEveryNode(camera.root()), 50);
        camera.root().writeFile(web, readWholeFile(pristineSampleTree() + web));
        camera.root().writeFile(record, "confextract commit\nF " + std::to_string(web.size()) + " " + web + "\nend\n");
        const std::map<std::string, std::string> before = camera.tree();
        const RunResult first = camera.boot({"FW_SHIM_READ_FAIL_CALLS=" + c.kinds, "FW_SHIM_READ_FAIL_AT=1",
                                             "FW_SHIM_READ_FAIL_LATER=1", "FW_SHIM_READ_FAIL_PATH=" + c.path});
        EXPECT_EQ(first.exitStatus, 0);
        EXPECT_EQ(first.out.find(" nRet:"), std::string::npos) << first.out;
        std::map<std::string, std::string> expected = before;
        if (c.completed) {
            expected.erase(web);
            expected.erase(record);
        } else {
            EXPECT_NE(first.out.find("commit record " + record + " unreadable"), std::string::npos) << first.out;
        }
        EXPECT_EQ(camera.tree(), expected) << first.out;
        const RunResult second = camera.boot();
        EXPECT_EQ(second.out.find(" nRet:"), std::string::npos) << second.out;
        expected.erase(web);
        expected.erase(record);
        EXPECT_EQ(camera.tree(), expected) << second.out;
    }
}

}  // namespace
