// An old item left in place for the next boot (its lookups fail, or it is
// damaged and no free name beside it can be looked up), over three boots
// with the camera's application changing every node of the new files after
// the first: a boot where the fault lasts undoes nothing of what the
// application changed; the boot where it goes changes only nodes of the
// left item's own areas, to what a clean boot gives them, and leaves the old
// items as a clean boot does. Two and three items left at once are held
// against a clean boot after each boot. The faults come from the file-call shim
// (tests/support/FileCallShim.c) preloaded into confextract.

#include "tests/extract/BootedCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <sstream>

using namespace harness;

namespace {

const char* const kDatabase = "/mnt/mtd/code/data/config.db";
const char* const kKeptRecord = "/mnt/mtd/code/config_file/domain/confextract.kept";

// A camera tree in a temporary FIRMWARE_ROOT, copied from the sample, on a
// migration list.
class Camera : public BootedCamera {
public:
    explicit Camera(const std::string& list) : BootedCamera(pristineSampleTree()) { root().writeFile(kList, list); }
};

// The shim's settings that make every lookup on a path holding `path` fail.
std::vector<std::string> lookupsFail(const std::string& path)
{
    return {"FW_SHIM_READ_FAIL_CALLS=lookup", "FW_SHIM_READ_FAIL_AT=1", "FW_SHIM_READ_FAIL_LATER=1",
            "FW_SHIM_READ_FAIL_PATH=" + path, "FW_SHIM_READ_FAIL_ERRNO=" + std::to_string(EIO)};
}

// The sample's list with every table (mode 2) after the files, each in its
// order.
std::string tablesAfterFiles()
{
    std::istringstream in(sampleList());
    std::string head;
    std::string tables;
    std::string tail;
    std::string line;
    bool pastItems = false;
    while (std::getline(in, line)) {
        pastItems = pastItems || line.find("</ConfigFileXmlList>") != std::string::npos;
        if (!pastItems && line.find(" mode=\"2\" ") != std::string::npos) {
            tables += line + "\n";
        } else {
            (pastItems ? tail : head) += line + "\n";
        }
    }
    return head + tables + tail;
}

// The sample's old items: its database (with every table) and each old file.
struct OldItem {
    std::string path;
    std::vector<std::string> items;
};

std::vector<OldItem> sampleOldItems()
{
    std::vector<OldItem> oldItems = {{kDatabase, {}}};
    const std::string list = sampleList();
    for (std::string::size_type at = list.find("<ConfigFile name=\""); at != std::string::npos;
         at = list.find("<ConfigFile name=\"", at + 1)) {
        const std::string::size_type from = at + 18;
        const std::string name = list.substr(from, list.find('"', from) - from);
        const char mode = list[list.find(" mode=\"", from) + 7];
        if (mode == '2') {
            oldItems.front().items.push_back(name);
            continue;
        }
        oldItems.push_back(
            {std::string(mode == '3' ? "/hd1/program/config/" : "/mnt/mtd/code/config_file/") + name, {name}});
    }
    return oldItems;
}

// The top-level nodes of the new configuration files, by element name.
std::map<std::string, std::string> newNodes(const std::map<std::string, std::string>& tree)
{
    std::map<std::string, std::string> nodes;
    for (const auto& entry : tree) {
        if (isNewConfigFile(entry.first)) {
            addTopLevelNodes(entry.second, nodes);
        }
    }
    return nodes;
}

// Everything of a tree but the new configuration files: the old items, the
// copies kept aside, the records.
std::map<std::string, std::string> oldPart(std::map<std::string, std::string> tree)
{
    for (auto entry = tree.begin(); entry != tree.end();) {
        entry = isNewConfigFile(entry->first) ? tree.erase(entry) : std::next(entry);
    }
    return tree;
}

// The nodes that differ between two sets of nodes (or are in one only).
std::set<std::string> changedNodes(const std::map<std::string, std::string>& before,
                                   const std::map<std::string, std::string>& after)
{
    std::set<std::string> changed;
    for (const auto& node : before) {
        if (after.count(node.first) == 0 || after.at(node.first) != node.second) {
            changed.insert(node.first);
        }
    }
    for (const auto& node : after) {
        if (before.count(node.first) == 0) {
            changed.insert(node.first);
        }
    }
    return changed;
}

// The pairs of the record of what stays ("<item> <item left>"); the lines
// of what an item kept did ("N <item>", "W <item>") are not pairs.
std::vector<std::pair<std::string, std::string>> recordedPairs(Camera& camera)
{
    std::vector<std::pair<std::string, std::string>> pairs;
    if (!camera.root().exists(kKeptRecord)) {
        return pairs;
    }
    std::istringstream in(camera.root().readFile(kKeptRecord));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line) && line != "end") {
        if (line.compare(0, 2, "N ") == 0 || line.compare(0, 2, "W ") == 0) {
            continue;
        }
        std::istringstream fields(line);
        std::size_t length = 0;
        std::string first;
        std::string second;
        fields >> length >> first >> length >> second;
        pairs.emplace_back(first, second);
    }
    return pairs;
}

// How the item is left on the first boot.
enum class Fault {
    Lookup,          // every lookup of it fails
    DamagedNoName    // it cannot be read as what it is, and no name beside it can be looked up
};

// Damages the old item so that its item fails.
void damage(Camera& camera, const OldItem& oldItem)
{
    camera.root().writeFile(oldItem.path, "damaged\n");
}

// The shim's settings of the fault; the line that says the item is left.
std::vector<std::string> faultSettings(Fault fault, const OldItem& oldItem)
{
    const std::string name = oldItem.path.substr(oldItem.path.rfind('/'));
    return lookupsFail(fault == Fault::Lookup ? name : name + ".kept");
}

std::string leftLine(Fault fault, const OldItem& oldItem)
{
    if (fault == Fault::DamagedNoName) {
        return "FileExtractCentre::finish leave " + oldItem.path + ", no free name beside it can be looked up \n";
    }
    if (oldItem.path == kDatabase) {
        return "handle " + oldItem.path + " alarm_in_device cannot be looked up (Input/output error) \n";
    }
    return "handle " + oldItem.path + " cannot be looked up (Input/output error), left for the next boot \n";
}

// The table runs in shares: each share boots the clean reference of its
// list once and then takes every kShares-th old item.
const int kShares = 12;

struct TableShare {
    bool tablesLast;
    Fault fault;
    int share;
};

std::vector<TableShare> tableShares()
{
    std::vector<TableShare> shares;
    for (bool tablesLast : {false, true}) {
        for (Fault fault : {Fault::Lookup, Fault::DamagedNoName}) {
            for (int share = 0; share < kShares; ++share) {
                shares.push_back(TableShare{tablesLast, fault, share});
            }
        }
    }
    return shares;
}

std::string shareName(const TableShare& share)
{
    return std::string(share.tablesLast ? "TablesLast" : "SampleOrder") +
           (share.fault == Fault::Lookup ? "Lookup" : "DamagedNoFreeName") + "Share" +
           std::to_string(share.share + 1) + "Of" + std::to_string(kShares);
}

void PrintTo(const TableShare& share, std::ostream* out)
{
    *out << shareName(share);
}

// The old part a clean boot of the tree with the item damaged leaves: that
// of a clean boot of the sample, with the item and its backup kept aside.
std::map<std::string, std::string> oldPartWithDamaged(std::map<std::string, std::string> old, const OldItem& oldItem)
{
    old[oldItem.path + ".kept"] = "damaged\n";
    const std::string backup = pristineSampleTree() + oldItem.path + ".bak";
    if (std::filesystem::exists(backup)) {
        old[oldItem.path + ".bak.kept"] = readWholeFile(backup);
    }
    return old;
}

// The old part of the camera's tree is the one expected. A database kept
// aside on the way (a table that gave way to an item left counts as failed
// then) is only there to be looked at.
void expectOldPart(Camera& camera, const std::map<std::string, std::string>& expected)
{
    std::map<std::string, std::string> ended = oldPart(camera.tree());
    for (const char* copy : {"/mnt/mtd/code/data/config.db.kept", "/mnt/mtd/code/data/config.db.bak.kept"}) {
        if (expected.count(copy) == 0 && ended.count(copy) != 0) {
            EXPECT_EQ(ended.at(copy), readWholeFile(pristineSampleTree() + std::string(copy, strlen(copy) - 5)));
            ended.erase(copy);
        }
    }
    EXPECT_EQ(ended, expected) << camera.outs();
}

// One row: the first boot leaves the item; the application changes every
// node; the second boot, the fault lasting, undoes nothing; the third, the
// fault gone, changes only nodes of the item's own areas (for a damaged
// item, which fails again and is kept aside at last, none), to a clean
// boot's values, and leaves the old items as a clean boot on the same tree
// does.
void bootThreeTimes(const std::string& list, const std::map<std::string, std::string>& clean, Fault kind,
                    const OldItem& oldItem)
{
    SCOPED_TRACE(oldItem.path);
    Camera camera(list);
    if (kind == Fault::DamagedNoName) {
        damage(camera, oldItem);
    }
    const std::vector<std::string> fault = faultSettings(kind, oldItem);
    const RunResult first = camera.boot(fault);
    ASSERT_EQ(first.exitStatus, 0);
    ASSERT_NE(first.out.find(leftLine(kind, oldItem)), std::string::npos) << first.out;
    EXPECT_TRUE(camera.root().exists(oldItem.path)) << first.out;
    EXPECT_GE(changeEveryNode(camera.root()), 40);
    const std::map<std::string, std::string> changed = newNodes(camera.tree());

    const RunResult lasting = camera.boot(fault);
    EXPECT_EQ(lasting.exitStatus, 0);
    EXPECT_TRUE(camera.root().exists(oldItem.path)) << camera.outs();
    EXPECT_EQ(changedNodes(changed, newNodes(camera.tree())), std::set<std::string>()) << camera.outs();

    const RunResult gone = camera.boot();
    EXPECT_EQ(gone.exitStatus, 0);
    const std::map<std::string, std::string> after = newNodes(camera.tree());
    const std::map<std::string, std::string> cleanNodes = newNodes(clean);
    const std::set<std::string> ownNodes =
        kind == Fault::Lookup ? nodesWrittenBy(oldItem.items) : std::set<std::string>();
    for (const std::string& node : changedNodes(changed, after)) {
        EXPECT_EQ(ownNodes.count(node), 1u) << "undone: " << node << "\n" << camera.outs();
    }
    // Those the item writes (not a table's whose data goes to an old file
    // of the sample) end as a clean boot has them.
    std::vector<std::string> writers;
    for (const std::string& item : oldItem.items) {
        if (itemGivenWayToBy(item).empty()) {
            writers.push_back(item);
        }
    }
    for (const std::string& node : kind == Fault::Lookup ? nodesWrittenBy(writers) : std::set<std::string>()) {
        if (cleanNodes.count(node) != 0) {
            EXPECT_EQ(after.count(node) != 0 ? after.at(node) : std::string(), cleanNodes.at(node))
                << node << "\n" << camera.outs();
        }
    }
    expectOldPart(camera, kind == Fault::Lookup ? oldPart(clean) : oldPartWithDamaged(oldPart(clean), oldItem));
}

class EveryOldItemLeft : public ::testing::TestWithParam<TableShare> {};

// Every old item of the sample (its database, each old file) left on the
// first boot, in the sample's list order and with every table after the
// files.
TEST_P(EveryOldItemLeft, OnlyItsOwnAreasEndAsACleanBootHasThem)
{
    const TableShare& share = GetParam();
    const std::string list = share.tablesLast ? tablesAfterFiles() : sampleList();
    std::map<std::string, std::string> clean;
    {
        Camera reference(list);
        ASSERT_EQ(reference.boot().exitStatus, 0);
        clean = reference.tree();
    }
    const std::vector<OldItem> oldItems = sampleOldItems();
    for (std::size_t index = static_cast<std::size_t>(share.share); index < oldItems.size(); index += kShares) {
        bootThreeTimes(list, clean, share.fault, oldItems[index]);
    }
}

INSTANTIATE_TEST_SUITE_P(LeftItemThreeBootsTest, EveryOldItemLeft, ::testing::ValuesIn(tableShares()),
                         [](const ::testing::TestParamInfo<TableShare>& info) { return shareName(info.param); });

// The name of the sample's database among the old files.
const char* const kDatabaseName = "config.db";

// The device path of a sample's old file by its item's name (or the
// database's).
std::string oldFilePath(const std::string& name)
{
    for (const OldItem& oldItem : sampleOldItems()) {
        if (oldItem.items == std::vector<std::string>{name} ||
            oldItem.path.substr(oldItem.path.rfind('/') + 1) == name) {
            return oldItem.path;
        }
    }
    return std::string();
}

// The nodes of the own areas of these old files (the database's: those of
// every table).
std::set<std::string> ownNodesOf(const std::vector<std::string>& names)
{
    std::vector<std::string> items;
    for (const std::string& name : names) {
        const std::vector<std::string> tables = sampleOldItems().front().items;
        if (name == kDatabaseName) {
            items.insert(items.end(), tables.begin(), tables.end());
        } else {
            items.push_back(name);
        }
    }
    return nodesWrittenBy(items);
}

// The shim's settings that make every lookup of these old files, and of the
// paths holding also ("a|b"), fail (none for none).
std::vector<std::string> lookupsOfFilesFail(const std::vector<std::string>& names, const std::string& also)
{
    std::string paths = also;
    for (const std::string& name : names) {
        paths += (paths.empty() ? "/" : "|/") + name;
    }
    return paths.empty() ? std::vector<std::string>() : lookupsFail(paths);
}

// Old files left at once by their lookups failing: those of the first boot,
// those of the second; the third boot has no fault. On the first boot the
// lookups of the paths holding alsoFailing ("a|b") fail too.
struct LeftTogether {
    std::string name;
    std::vector<std::string> first;
    std::vector<std::string> second;
    std::string alsoFailing;
};

// Three boots of the list with the application changing every node after
// each of the first two. Each boot changes no node but those of the own
// areas of the files it leaves and of the files it migrates that the boot
// before left, and ends those last ones as a clean boot of the list does
// (the first boot is held against the clean boot itself); the third boot
// leaves the old items as the clean boot does. What the boots printed goes
// to outs, when given.
void bootLeftTogether(const std::string& list, const std::map<std::string, std::string>& clean,
                      const LeftTogether& row, std::string* outs = nullptr)
{
    SCOPED_TRACE(row.name);
    Camera camera(list);
    const std::map<std::string, std::string> cleanNodes = newNodes(clean);
    const std::vector<std::vector<std::string>> left = {row.first, row.second, {}};
    std::map<std::string, std::string> before = cleanNodes;
    for (std::size_t boot = 0; boot < left.size(); ++boot) {
        SCOPED_TRACE("boot " + std::to_string(boot + 1));
        const std::string also = boot == 0 ? row.alsoFailing : std::string();
        ASSERT_EQ(camera.boot(lookupsOfFilesFail(left[boot], also)).exitStatus, 0) << camera.outs();
        const std::set<std::string> own = ownNodesOf(left[boot]);
        std::vector<std::string> late;
        for (const std::string& name : boot > 0 ? left[boot - 1] : std::vector<std::string>()) {
            if (std::find(left[boot].begin(), left[boot].end(), name) == left[boot].end()) {
                late.push_back(name);
            }
        }
        const std::set<std::string> migratedLate = ownNodesOf(late);
        const std::map<std::string, std::string> after = newNodes(camera.tree());
        for (const std::string& node : changedNodes(before, after)) {
            EXPECT_TRUE(own.count(node) != 0 || migratedLate.count(node) != 0)
                << "undone: " << node << "\n" << camera.outs();
        }
        for (const std::string& node : migratedLate) {
            if (own.count(node) == 0 && cleanNodes.count(node) != 0) {
                EXPECT_EQ(after.count(node) != 0 ? after.at(node) : std::string(), cleanNodes.at(node))
                    << node << "\n" << camera.outs();
            }
        }
        for (const std::string& name : left[boot]) {
            EXPECT_TRUE(camera.root().exists(oldFilePath(name))) << name << "\n" << camera.outs();
        }
        if (boot + 1 < left.size()) {
            EXPECT_GE(changeEveryNode(camera.root()), 40);
        }
        before = newNodes(camera.tree());
    }
    expectOldPart(camera, oldPart(clean));
    if (outs != nullptr) {
        *outs = camera.outs();
    }
}

// The clean boot of a list's tree.
std::map<std::string, std::string> cleanBoot(const std::string& list)
{
    Camera reference(list);
    EXPECT_EQ(reference.boot().exitStatus, 0);
    return reference.tree();
}

// The sample's list with its entries shuffled by a seed.
std::string shuffledList(unsigned int seed)
{
    std::istringstream in(sampleList());
    std::string head;
    std::vector<std::string> entries;
    std::string tail;
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("<ConfigFile name=\"") != std::string::npos) {
            entries.push_back(line + "\n");
        } else {
            (entries.empty() ? head : tail) += line + "\n";
        }
    }
    std::mt19937 random(seed);
    std::shuffle(entries.begin(), entries.end(), random);
    std::string list = head;
    for (const std::string& entry : entries) {
        list += entry;
    }
    return list + tail;
}

// The sample's old files whose area another item writes too, or that a
// table leaves its data to.
std::vector<std::string> filesSharingAnArea()
{
    std::vector<std::string> names;
    for (const OldItem& oldItem : sampleOldItems()) {
        if (oldItem.path == kDatabase) {
            continue;
        }
        const std::string& name = oldItem.items.front();
        const std::set<std::string> own = nodesWrittenBy({name});
        bool shares = false;
        for (const OldItem& other : sampleOldItems()) {
            for (const std::string& item : other.items) {
                if (item == name) {
                    continue;
                }
                const std::set<std::string> nodes = nodesWrittenBy({item});
                shares = shares || itemGivenWayToBy(item) == name ||
                         std::find_first_of(own.begin(), own.end(), nodes.begin(), nodes.end()) != own.end();
            }
        }
        if (shares) {
            names.push_back(name);
        }
    }
    return names;
}

// An order of the list: the sample's, every table after the files, or the
// sample's entries shuffled by a seed (from 1).
struct LeftTogetherOrder {
    bool tablesLast;
    unsigned int seed;
};

const unsigned int kShuffledOrders = 2;

std::vector<LeftTogetherOrder> leftTogetherOrders()
{
    std::vector<LeftTogetherOrder> orders = {{false, 0}, {true, 0}};
    for (unsigned int seed = 1; seed <= kShuffledOrders; ++seed) {
        orders.push_back(LeftTogetherOrder{false, seed});
    }
    return orders;
}

std::string orderName(const LeftTogetherOrder& order)
{
    return order.seed != 0 ? "Shuffled" + std::to_string(order.seed) : order.tablesLast ? "TablesLast" : "SampleOrder";
}

void PrintTo(const LeftTogetherOrder& order, std::ostream* out)
{
    *out << orderName(order);
}

class ItemsLeftTogether : public ::testing::TestWithParam<LeftTogetherOrder> {};

// Two and three files sharing an area with another item, picked by the
// order's seed, left at once: on the first boot only; on the first two;
// three, or two, on the first and one of them on the second too.
TEST_P(ItemsLeftTogether, EachBootChangesOnlyTheAreasOfWhatItLeavesOrMigratesLate)
{
    const LeftTogetherOrder& order = GetParam();
    const std::string list =
        order.seed != 0 ? shuffledList(order.seed) : order.tablesLast ? tablesAfterFiles() : sampleList();
    const std::map<std::string, std::string> clean = cleanBoot(list);
    std::vector<std::string> files = filesSharingAnArea();
    ASSERT_GE(files.size(), 7u);
    std::mt19937 random(order.seed + 100);
    const auto pick = [&](std::size_t count) {
        std::shuffle(files.begin(), files.end(), random);
        return std::vector<std::string>(files.begin(), files.begin() + static_cast<std::ptrdiff_t>(count));
    };
    std::vector<LeftTogether> rows;
    const std::vector<std::string> two = pick(2);
    rows.push_back(LeftTogether{"TwoOnTheFirstBoot", two, {}, std::string()});
    const std::vector<std::string> lasting = pick(2);
    rows.push_back(LeftTogether{"TwoOnTheFirstTwoBoots", lasting, lasting, std::string()});
    const std::vector<std::string> three = pick(3);
    rows.push_back(LeftTogether{"ThreeOneOfThemLasting", three, {three.back()}, std::string()});
    const std::vector<std::string> other = pick(2);
    rows.push_back(LeftTogether{"TwoOneOfThemLasting", other, {other.front()}, std::string()});
    for (LeftTogether& row : rows) {
        for (const std::string& name : row.first) {
            row.name += " " + name;
        }
        bootLeftTogether(list, clean, row);
    }
}

INSTANTIATE_TEST_SUITE_P(LeftItemThreeBootsTest, ItemsLeftTogether, ::testing::ValuesIn(leftTogetherOrders()),
                         [](const ::testing::TestParamInfo<LeftTogetherOrder>& info) {
                             return orderName(info.param);
                         });

// With every table after the files, DDNSParamConfig.xml or NTPConfigV2.xml
// (which a table leaves its data to) and PrivilegeUser.xml, which the user
// table writes over, left at once on the first boot: the database stays in
// place for the user table, whatever the other file, and the next boot
// migrates the table again right after PrivilegeUser.xml. Each file alone is
// the control.
const LeftTogether kGaveWayFileRows[] = {
    {"DdnsAndUsers", {"DDNSParamConfig.xml", "PrivilegeUser.xml"}, {}, std::string()},
    {"NtpAndUsers", {"NTPConfigV2.xml", "PrivilegeUser.xml"}, {}, std::string()},
    {"DdnsAlone", {"DDNSParamConfig.xml"}, {}, std::string()},
    {"NtpAlone", {"NTPConfigV2.xml"}, {}, std::string()},
    {"UsersAlone", {"PrivilegeUser.xml"}, {}, std::string()}};

void PrintTo(const LeftTogether& row, std::ostream* out)
{
    *out << row.name;
}

class GaveWayFileAndAFileBeforeItsTable : public ::testing::TestWithParam<LeftTogether> {};

TEST_P(GaveWayFileAndAFileBeforeItsTable, LeftAtOnce)
{
    const std::string list = tablesAfterFiles();
    bootLeftTogether(list, cleanBoot(list), GetParam());
}

INSTANTIATE_TEST_SUITE_P(LeftItemThreeBootsTest, GaveWayFileAndAFileBeforeItsTable,
                         ::testing::ValuesIn(kGaveWayFileRows),
                         [](const ::testing::TestParamInfo<LeftTogether>& info) { return info.param.name; });

// The order of the held table that wrote nothing: NTPConfigV2.xml,
// SMTPParamConfig.xml, the SMTP table, NTPParamConfig.xml, the NTP table.
std::string ntpAfterSmtpList()
{
    std::string list = listWithBehind(sampleList(), "SMTPParamConfig.xml", "NTPConfigV2.xml");
    list = listWithBehind(list, "smtp_param", "SMTPParamConfig.xml");
    return listWithBehind(list, "ntp_param", "NTPParamConfig.xml");
}

// NTPConfigV2.xml, SMTPParamConfig.xml, the SMTP table, NTPParamConfig.xml
// and the NTP table in that order, SMTPParamConfig.xml and NTPParamConfig.xml
// left on the first two boots: the NTP table wrote nothing of its own on the
// first boot (its data went to NTPConfigV2.xml, migrated), and held back on
// the second with the database it is still what wrote nothing, though
// NTPConfigV2.xml is gone by then: nothing keeps it with NTPParamConfig.xml,
// and the third boot leaves the NTP list of NTPParamConfig.xml. Each file
// alone is the control.
TEST(LeftItemThreeBootsTest, HeldTableThatWroteNothingStaysSoOnTheNextBoots)
{
    const std::string list = ntpAfterSmtpList();
    const std::map<std::string, std::string> clean = cleanBoot(list);
    const std::vector<std::string> both = {"SMTPParamConfig.xml", "NTPParamConfig.xml"};
    const LeftTogether rows[] = {{"Both", both, both, std::string()},
                                 {"SmtpAlone", {"SMTPParamConfig.xml"}, {"SMTPParamConfig.xml"}, std::string()},
                                 {"NtpAlone", {"NTPParamConfig.xml"}, {"NTPParamConfig.xml"}, std::string()}};
    for (const LeftTogether& row : rows) {
        bootLeftTogether(list, clean, row);
    }
}

// In that order, the first boot leaving SMTPParamConfig.xml and
// NTPParamConfig.xml, with the record of what stays not written: the commit
// record carries what the held tables did, and the boot that completes it
// puts that in the record of what stays. A record of an older end, which
// says nothing of what the tables did, is read all the same: the boot after
// it, the faults lasting, holds the database back with SMTPParamConfig.xml
// and undoes nothing.
TEST(LeftItemThreeBootsTest, RecordCarriesWhatTheHeldTablesDid)
{
    const std::string list = ntpAfterSmtpList();
    const std::vector<std::string> fault = lookupsOfFilesFail({"SMTPParamConfig.xml", "NTPParamConfig.xml"}, "");
    const std::string commit = "/mnt/mtd/code/config_file/domain/confextract.commit";
    const std::string deeds = "N 10 ddns_param\nN 9 ntp_param\n";
    {
        Camera camera(list);
        std::vector<std::string> settings = fault;
        for (const char* setting : {"FW_SHIM_FAIL_CALLS=open", "FW_SHIM_FAIL_PATH=confextract.kept",
                                    "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1"}) {
            settings.push_back(setting);
        }
        ASSERT_EQ(camera.boot(settings).exitStatus, 0);
        EXPECT_NE(camera.root().readFile(commit).find("L 10 smtp_param 19 SMTPParamConfig.xml\n" + deeds),
                  std::string::npos)
            << camera.outs();
        ASSERT_EQ(camera.boot().exitStatus, 0);
        EXPECT_FALSE(camera.root().exists(commit)) << camera.outs();
        EXPECT_EQ(camera.root().readFile(kKeptRecord),
                  "confextract kept\n10 smtp_param 19 SMTPParamConfig.xml\n" + deeds + "end\n")
            << camera.outs();
    }
    Camera camera(list);
    ASSERT_EQ(camera.boot(fault).exitStatus, 0);
    const std::string older = "confextract kept\n10 smtp_param 19 SMTPParamConfig.xml\nend\n";
    ASSERT_EQ(camera.root().readFile(kKeptRecord), "confextract kept\n10 smtp_param 19 SMTPParamConfig.xml\n" + deeds +
                                                       "end\n");
    camera.root().writeFile(kKeptRecord, older);
    EXPECT_GE(changeEveryNode(camera.root()), 40);
    const std::map<std::string, std::string> changed = newNodes(camera.tree());
    const RunResult second = camera.boot(fault);
    EXPECT_EQ(second.exitStatus, 0);
    EXPECT_EQ(second.out.find(" unreadable "), std::string::npos) << second.out;
    EXPECT_NE(second.out.find("handle " + std::string(kDatabase) + " ntp_param stays with SMTPParamConfig.xml, not "
                                                                   "migrated again \n"),
              std::string::npos)
        << second.out;
    EXPECT_EQ(changedNodes(changed, newNodes(camera.tree())), std::set<std::string>()) << camera.outs();
    const std::vector<std::pair<std::string, std::string>> pairs = recordedPairs(camera);
    EXPECT_EQ(std::count(pairs.begin(), pairs.end(),
                         std::make_pair(std::string("smtp_param"), std::string("SMTPParamConfig.xml"))),
              1)
        << camera.outs();
}

// With every table after the files and SMTPParamConfig.xml moved behind
// the SMTP table, PrivilegeUser.xml and SMTPParamConfig.xml left on the
// first two boots: the database stays with PrivilegeUser.xml (the user
// table writes over it), and on the second boot the SMTP table is held back
// with it at its own place, before SMTPParamConfig.xml, which the walk has
// not reached yet when the table is planned: the table does not stand in
// place of the file's values (in the list the file writes over it), so
// nothing keeps it with the file, and the third boot leaves the file's SMTP
// settings as a clean boot does.
TEST(LeftItemThreeBootsTest, ItemLeftAgainAfterAHeldTableAtItsListPlace)
{
    const std::string list = listWithBehind(tablesAfterFiles(), "SMTPParamConfig.xml", "smtp_param");
    const std::map<std::string, std::string> clean = cleanBoot(list);
    const std::vector<std::string> left = {"PrivilegeUser.xml", "SMTPParamConfig.xml"};
    bootLeftTogether(list, clean, LeftTogether{"UsersAndSmtp", left, left, std::string()});
}

// DDNSParamConfig.xml left on the first boot, the DDNS table giving way to
// it, and no free name beside the database can be looked up: the database,
// whose values are in the new files but the DDNS ones, cannot be kept aside
// and is removed (a line says so); left at its name, the next boot would
// migrate it again over what the application changed.
TEST(LeftItemThreeBootsTest, MigratedDatabaseWithNoFreeNameBesideItIsRemoved)
{
    const std::string list = sampleList();
    const std::map<std::string, std::string> clean = cleanBoot(list);
    std::string outs;
    bootLeftTogether(list, clean,
                     LeftTogether{"DdnsNoNameForTheDatabase", {"DDNSParamConfig.xml"}, {}, "/config.db.kept"}, &outs);
    const std::string database = kDatabase;
    EXPECT_NE(outs.find("FileExtractCentre::finish leave " + database + ", no free name beside it can be looked up \n"),
              std::string::npos)
        << outs;
    EXPECT_NE(outs.find("FileExtractCentre::finish " + database + ".bak kept as " + database + ".bak.kept \n"),
              std::string::npos)
        << outs;
}

// With every table after the files, NTPParamConfig.xml left: the NTP table
// after it writes nothing, its data went to NTPConfigV2.xml, whose item
// migrated it already; it stands in place of nothing, so nothing is kept
// with NTPParamConfig.xml and the database goes, and the next boot leaves
// the file's NTP settings, as a clean boot does.
TEST(LeftItemThreeBootsTest, TableWhoseFileWasMigratedAlreadyWroteNothing)
{
    const std::string list = tablesAfterFiles();
    const std::map<std::string, std::string> clean = cleanBoot(list);
    Camera camera(list);
    ASSERT_EQ(camera.boot(lookupsFail("/NTPParamConfig.xml")).exitStatus, 0);
    EXPECT_EQ(recordedPairs(camera), (std::vector<std::pair<std::string, std::string>>())) << camera.outs();
    EXPECT_FALSE(camera.root().exists(kDatabase)) << camera.outs();
    EXPECT_GE(changeEveryNode(camera.root()), 40);
    ASSERT_EQ(camera.boot().exitStatus, 0);
    EXPECT_EQ(newNodes(camera.tree()).at("NTPParamV2List"), newNodes(clean).at("NTPParamV2List")) << camera.outs();
}

// The new files' entries under the domain folder whose names start so.
std::vector<std::string> domainEntriesStartingWith(Camera& camera, const std::string& start)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(camera.root().under(kDomainDir))) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, start.size(), start) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

// NTPConfigV2.xml or DDNSParamConfig.xml damaged, with no free name beside
// it on the first boot: the database stays for the table that gave way to
// it, and with it every table. The next boot, the file failing again and
// kept aside, writes nothing over what the application changed: no table
// of the database is migrated again, nor any file kept with one.
TEST(LeftItemThreeBootsTest, DamagedNtpOrDdnsFileWithNoFreeNamePutsNothingBack)
{
    for (const char* name : {"NTPConfigV2.xml", "DDNSParamConfig.xml"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("/mnt/mtd/code/config_file/") + name;
        Camera camera(sampleList());
        const std::string bytes = camera.root().readFile(path);
        camera.root().writeFile(path, bytes.substr(0, bytes.size() / 2));
        const RunResult first = camera.boot(lookupsFail(std::string("/") + name + ".kept"));
        ASSERT_NE(first.out.find("FileExtractCentre::finish leave " + path + ", no free name beside it can be looked "
                                 "up \n"),
                  std::string::npos)
            << first.out;
        EXPECT_NE(first.out.find("FileExtractCentre::finish leave " + std::string(kDatabase) + ", " + path +
                                 " gave way to its "),
                  std::string::npos)
            << first.out;
        EXPECT_GE(changeEveryNode(camera.root()), 40);
        const std::map<std::string, std::string> changed = newNodes(camera.tree());
        const RunResult second = camera.boot();
        EXPECT_EQ(second.exitStatus, 0);
        EXPECT_EQ(changedNodes(changed, newNodes(camera.tree())), std::set<std::string>()) << camera.outs();
        EXPECT_TRUE(camera.root().exists(path + ".kept")) << camera.outs();
        EXPECT_FALSE(camera.root().exists(path)) << camera.outs();
        EXPECT_FALSE(camera.root().exists(kDatabase)) << camera.outs();
        EXPECT_FALSE(camera.root().exists(kKeptRecord)) << camera.outs();
        const std::map<std::string, std::string> ended = camera.tree();
        const RunResult third = camera.boot();
        EXPECT_EQ(third.out.find(" nRet:"), std::string::npos) << third.out;
        EXPECT_EQ(camera.tree(), ended);
    }
}

// Every table after the files, and the lookups of NTPParamConfig.xml
// failing: the NTP table writes nothing (its data goes to NTPConfigV2.xml,
// migrated), so it stands in place of nothing, and no two items wait for
// each other. The next boot ends the NTP area as a clean boot. A record of
// an older end whose items wait for each other gives the same boot whatever
// the order of its pairs.
TEST(LeftItemThreeBootsTest, NoTwoItemsWaitForEachOther)
{
    const std::string list = tablesAfterFiles();
    std::map<std::string, std::string> clean;
    {
        Camera reference(list);
        ASSERT_EQ(reference.boot().exitStatus, 0);
        clean = newNodes(reference.tree());
    }
    const std::vector<std::string> fault = lookupsFail("/NTPParamConfig.xml");
    Camera camera(list);
    ASSERT_EQ(camera.boot(fault).exitStatus, 0);
    const std::vector<std::pair<std::string, std::string>> pairs = recordedPairs(camera);
    for (const auto& pair : pairs) {
        EXPECT_EQ(std::count(pairs.begin(), pairs.end(), std::make_pair(pair.second, pair.first)), 0)
            << pair.first << " and " << pair.second << "\n" << camera.outs();
    }
    EXPECT_GE(changeEveryNode(camera.root()), 40);
    const std::map<std::string, std::string> changed = newNodes(camera.tree());
    ASSERT_EQ(camera.boot().exitStatus, 0);
    const std::map<std::string, std::string> after = newNodes(camera.tree());
    const std::set<std::string> own = nodesWrittenBy({"NTPParamConfig.xml"});
    for (const std::string& node : changedNodes(changed, after)) {
        EXPECT_EQ(own.count(node), 1u) << "undone: " << node << "\n" << camera.outs();
    }
    EXPECT_EQ(after.at("NTPParamV2List"), clean.at("NTPParamV2List")) << camera.outs();
    EXPECT_FALSE(camera.root().exists(kKeptRecord)) << camera.outs();

    const std::string ntpFile = "9 ntp_param 15 NTPConfigV2.xml\n";
    const std::string fileNtp = "15 NTPConfigV2.xml 9 ntp_param\n";
    const std::string ntpParam = "9 ntp_param 18 NTPParamConfig.xml\n";
    std::map<std::string, std::string> firstOrder;
    for (const std::string& record : {ntpFile + fileNtp + ntpParam, ntpParam + fileNtp + ntpFile}) {
        Camera older(list);
        ASSERT_EQ(older.boot(fault).exitStatus, 0);
        EXPECT_GE(changeEveryNode(older.root()), 40);
        older.root().writeFile(kKeptRecord, "confextract kept\n" + record + "end\n");
        const RunResult second = older.boot();
        EXPECT_EQ(second.exitStatus, 0);
        EXPECT_NE(second.out.find("FileExtractCentre::init ntp_param and NTPConfigV2.xml wait for each other"),
                  std::string::npos)
            << second.out;
        if (firstOrder.empty()) {
            firstOrder = older.tree();
        } else {
            EXPECT_EQ(older.tree(), firstOrder) << older.outs();
        }
    }
}

// The flash full from the commit record's first write on, while an old
// file's lookups fail and an item would stay with it: neither the commit
// record nor the record of what stays can be written, so what would stay is
// kept aside as the migrated item it is, with a line, never left at its name
// unrecorded; where renames fail too, it is removed, with a line. A boot with
// the lookup fault lasting undoes nothing; the boot after it changes only the
// left file's area. NTPParamConfig.xml stays with NTPConfigV2.xml; with every
// table after the files, the database stays with Privilege.xml.
struct FullFlashRow {
    const char* name;
    bool tablesLast;
    const char* left;
    const char* kept;
    const char* failing;
    bool keptAside;
};

TEST(LeftItemThreeBootsTest, FullFlashAtTheCommitRecordKeepsAsideWhatWouldStay)
{
    const char* const ntpParam = "/mnt/mtd/code/config_file/NTPParamConfig.xml";
    const FullFlashRow rows[] = {
        {"FileWritesAndLinksFail", false, "NTPConfigV2.xml", ntpParam, "write,link", true},
        {"FileRenamesFailToo", false, "NTPConfigV2.xml", ntpParam, "write,rename", false},
        {"DatabaseWritesAndLinksFail", true, "Privilege.xml", kDatabase, "write,link", true},
        {"DatabaseRenamesFailToo", true, "Privilege.xml", kDatabase, "write,rename", false}};
    for (const FullFlashRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string kept = row.kept;
        const std::vector<std::string> fault = lookupsFail(std::string("/") + row.left);
        const std::string list = row.tablesLast ? tablesAfterFiles() : sampleList();
        // The calls the shim counts for the kinds that fail ("rename" counts
        // renames and links).
        std::set<std::string> counted = {"write", "link"};
        if (std::string(row.failing).find("rename") != std::string::npos) {
            counted.insert("rename");
        }
        long full = 0;
        {
            Camera logged(list);
            std::vector<std::string> settings = fault;
            settings.push_back("FW_SHIM_LOG_FILE=" + logged.scratch().under("/calls.txt"));
            ASSERT_EQ(logged.boot(settings).exitStatus, 0);
            long calls = 0;
            for (const ShimCall& call : readCallLog(logged.scratch().under("/calls.txt"))) {
                if (counted.count(call.call) != 0) {
                    ++calls;
                    if (full == 0 && call.call == "write" &&
                        call.paths.find("confextract.commit") != std::string::npos) {
                        full = calls;
                    }
                }
            }
        }
        ASSERT_GT(full, 0L);
        Camera camera(list);
        std::vector<std::string> settings = fault;
        for (const std::string& setting :
             {std::string("FW_SHIM_FAIL_CALLS=") + row.failing, "FW_SHIM_FAIL_AT=" + std::to_string(full),
              std::string("FW_SHIM_FAIL_LATER=1"), "FW_SHIM_FAIL_ERRNO=" + std::to_string(ENOSPC)}) {
            settings.push_back(setting);
        }
        const RunResult first = camera.boot(settings);
        EXPECT_EQ(first.exitStatus, 0);
        EXPECT_NE(first.out.find("FileExtractCentre::finish keep " + kept +
                                 " aside, what stays with an item left cannot be recorded \n"),
                  std::string::npos)
            << first.out;
        EXPECT_EQ(first.out.find(kept + " left in place"), std::string::npos) << first.out;
        EXPECT_FALSE(camera.root().exists(kept)) << first.out;
        EXPECT_EQ(camera.root().exists(kept + ".kept"), row.keptAside) << first.out;
        EXPECT_EQ(first.out.find("FileExtractCentre::finish " + kept +
                                 " removed, the migrated file cannot be kept aside \n") != std::string::npos,
                  !row.keptAside)
            << first.out;
        EXPECT_FALSE(camera.root().exists(kKeptRecord)) << first.out;
        EXPECT_GE(changeEveryNode(camera.root()), 40);
        const std::map<std::string, std::string> changed = newNodes(camera.tree());
        ASSERT_EQ(camera.boot(fault).exitStatus, 0);
        EXPECT_EQ(changedNodes(changed, newNodes(camera.tree())), std::set<std::string>()) << camera.outs();
        ASSERT_EQ(camera.boot().exitStatus, 0);
        const std::set<std::string> own = nodesWrittenBy({row.left});
        for (const std::string& node : changedNodes(changed, newNodes(camera.tree()))) {
            EXPECT_EQ(own.count(node), 1u) << "undone: " << node << "\n" << camera.outs();
        }
        EXPECT_FALSE(camera.root().exists(std::string("/mnt/mtd/code/config_file/") + row.left)) << camera.outs();
    }
}

// An old item kept in place with one left by its lookups failing, and on
// the next boot the kept item's own lookups failing too, the fault of the
// item left lasting: the kept item is still held back and what it stays with
// is recorded again, so the boot after, the fault still lasting, migrates it
// no more than the one before did. NTPParamConfig.xml writes over the area
// of NTPConfigV2.xml; with every table after the files, the privilege table
// writes over that of Privilege.xml, and the database stays whole with it.
// The item left may also fail on the second boot and be kept aside: the
// kept item stays with it all the same, and the next boot, without a fault,
// ends it as the migrated file it is.
struct KeptItemUnlooked {
    const char* name;
    bool tablesLast;
    const char* left;
    const char* kept;
    const char* keptItem;
    // The second boot: the lookups failing, whether the item left is damaged.
    const char* secondFail;
    bool leftDamaged;
    const char* keptLine;
    // Whether the third boot has the first boot's fault; the kept item is there.
    bool thirdFails;
    bool keptThere;
};

TEST(LeftItemThreeBootsTest, KeptItemWhoseOwnLookupsFailStaysHeldBack)
{
    const KeptItemUnlooked rows[] = {
        {"NtpParamFile", false, "NTPConfigV2.xml", "/mnt/mtd/code/config_file/NTPParamConfig.xml", "NTPParamConfig.xml",
         "/NTP", false, "handle /mnt/mtd/code/config_file/NTPParamConfig.xml cannot be looked up", true, true},
        {"DatabaseHeldWhole", true, "Privilege.xml", kDatabase, "privilege", "/Privilege.xml|/config.db", false,
         "handle /mnt/mtd/code/data/config.db privilege cannot be looked up", true, true},
        {"NtpParamFileItsItemKeptAside", false, "NTPConfigV2.xml", "/mnt/mtd/code/config_file/NTPParamConfig.xml",
         "NTPParamConfig.xml", "/NTPParamConfig.xml", true,
         "handle /mnt/mtd/code/config_file/NTPParamConfig.xml cannot be looked up", false, false}};
    for (const KeptItemUnlooked& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<std::string> leftFault = lookupsFail(std::string("/") + row.left);
        const std::vector<std::pair<std::string, std::string>> pairs = {{row.keptItem, row.left}};
        Camera camera(row.tablesLast ? tablesAfterFiles() : sampleList());
        ASSERT_EQ(camera.boot(leftFault).exitStatus, 0);
        ASSERT_EQ(recordedPairs(camera), pairs) << camera.outs();
        EXPECT_GE(changeEveryNode(camera.root()), 40);
        const std::map<std::string, std::string> changed = newNodes(camera.tree());

        if (row.leftDamaged) {
            camera.root().writeFile(std::string("/mnt/mtd/code/config_file/") + row.left, "damaged\n");
        }
        const RunResult both = camera.boot(lookupsFail(row.secondFail));
        EXPECT_EQ(both.exitStatus, 0);
        ASSERT_NE(both.out.find(row.keptLine), std::string::npos) << both.out;
        EXPECT_EQ(changedNodes(changed, newNodes(camera.tree())), std::set<std::string>()) << camera.outs();
        EXPECT_EQ(recordedPairs(camera), pairs) << camera.outs();

        EXPECT_EQ(camera.boot(row.thirdFails ? leftFault : std::vector<std::string>()).exitStatus, 0);
        EXPECT_EQ(changedNodes(changed, newNodes(camera.tree())), std::set<std::string>()) << camera.outs();
        EXPECT_EQ(camera.root().exists(row.kept), row.keptThere) << camera.outs();
    }
}

// The NTP table with NTPParamConfig.xml right behind it, NTPConfigV2.xml
// (which the table leaves its data to) damaged, and NTPParamConfig.xml's
// lookups failing: the table, handled again after the damaged file, writes
// over the area of NTPParamConfig.xml, so the database stays with it. The
// next boot holds the table until NTPParamConfig.xml is migrated and then
// migrates it right after it, before the items listed after NTPParamConfig.xml
// (at the end of the list it would write over any of them that writes the
// NTP area), and ends the NTP area as a clean boot of the damaged tree.
TEST(LeftItemThreeBootsTest, HeldItemRunsRightAfterTheItemItWaitsFor)
{
    const std::string list = listWithBehind(sampleList(), "NTPParamConfig.xml", "ntp_param");
    const std::string ntpFile = "/mnt/mtd/code/config_file/NTPConfigV2.xml";
    const auto cut = [&](Camera& camera) {
        const std::string bytes = camera.root().readFile(ntpFile);
        camera.root().writeFile(ntpFile, bytes.substr(0, bytes.size() / 2));
    };
    std::map<std::string, std::string> clean;
    {
        Camera reference(list);
        cut(reference);
        ASSERT_EQ(reference.boot().exitStatus, 0);
        clean = newNodes(reference.tree());
    }
    Camera camera(list);
    cut(camera);
    const RunResult first = camera.boot(lookupsFail("/NTPParamConfig.xml"));
    const std::vector<std::pair<std::string, std::string>> pairs = recordedPairs(camera);
    ASSERT_EQ(std::count(pairs.begin(), pairs.end(),
                         std::make_pair(std::string("ntp_param"), std::string("NTPParamConfig.xml"))),
              1)
        << first.out;
    EXPECT_GE(changeEveryNode(camera.root()), 40);
    const RunResult second = camera.boot();
    ASSERT_EQ(second.exitStatus, 0);
    const std::string fileLine = "handle /mnt/mtd/code/config_file/NTPParamConfig.xml NTPParamConfig.xml nRet:0 \n";
    const std::string tableLine = "handle /mnt/mtd/code/data/config.db ntp_param nRet:0 \n";
    const std::string::size_type file = second.out.find(fileLine);
    ASSERT_NE(file, std::string::npos) << second.out;
    // Nothing but the table's own lines between the two.
    const std::string between = second.out.substr(file + fileLine.size());
    EXPECT_EQ(between.find("handle "), between.find(tableLine)) << second.out;
    EXPECT_EQ(newNodes(camera.tree()).at("NTPParamV2List"), clean.at("NTPParamV2List")) << camera.outs();
}

// A kill while the record of what stays is written (an end without a
// commit record writes it before its first step) leaves its temporary file;
// the next start removes it, though that boot writes no record.
TEST(LeftItemThreeBootsTest, StaleTemporaryOfTheRecordOfWhatStaysGoesAtTheNextStart)
{
    std::vector<std::string> settings = lookupsFail("/NTPConfigV2.xml");
    for (const char* setting : {"FW_SHIM_FAIL_CALLS=open", "FW_SHIM_FAIL_PATH=confextract.commit",
                                "FW_SHIM_FAIL_AT=1", "FW_SHIM_FAIL_LATER=1"}) {
        settings.push_back(setting);
    }
    long temporaryOpened = 0;
    {
        Camera logged(sampleList());
        std::vector<std::string> withLog = settings;
        withLog.push_back("FW_SHIM_LOG_FILE=" + logged.scratch().under("/calls.txt"));
        ASSERT_EQ(logged.boot(withLog).exitStatus, 0);
        for (const ShimCall& call : readCallLog(logged.scratch().under("/calls.txt"))) {
            if (temporaryOpened == 0 && call.call == "open" &&
                call.paths.find("/confextract.kept.") != std::string::npos) {
                temporaryOpened = call.n;
            }
        }
        ASSERT_GT(temporaryOpened, 0L) << logged.outs();
    }
    Camera camera(sampleList());
    settings.push_back("FW_SHIM_KILL_AT=" + std::to_string(temporaryOpened + 1));
    EXPECT_EQ(camera.boot(settings).exitStatus, -1);
    ASSERT_EQ(domainEntriesStartingWith(camera, "confextract.kept.").size(), 1u);
    const RunResult second = camera.boot();
    EXPECT_EQ(second.exitStatus, 0);
    EXPECT_EQ(domainEntriesStartingWith(camera, "confextract.kept"), std::vector<std::string>()) << camera.outs();
}

const char* const kCommitRecord = "/mnt/mtd/code/config_file/domain/confextract.commit";

// A full flash over the end of a migration while an old file's lookups fail
// (NTPConfigV2.xml: NTPParamConfig.xml stays with it, and the database is
// kept aside, its tables left having given way to it; with every table
// after the files Privilege.xml, the database staying with it), starting
// at each call of the kinds that fail from the commit record's first write
// to the end of the boot; or, the flash full from the commit record's first
// write on (renames failing), a kill at a call of such a boot, whose end
// goes on without its record.
struct FlashEndRow {
    const char* name;
    bool tablesLast;
    const char* left;
    // The kinds that fail ("rename" counts links too).
    const char* failing;
};

const FlashEndRow kFlashEndRows[] = {{"SampleOrderRenamesFail", false, "NTPConfigV2.xml", "write,rename"},
                                     {"SampleOrderLinksFail", false, "NTPConfigV2.xml", "write,link"},
                                     {"TablesLastRenamesFail", true, "Privilege.xml", "write,rename"},
                                     {"TablesLastLinksFail", true, "Privilege.xml", "write,link"}};

// The counted calls of a boot, from its log.
struct BootCalls {
    std::vector<ShimCall> calls;
    // The commit record's first write, as a call of the failing kinds; how
    // many calls of those kinds the boot made.
    long recordWrite = 0;
    long failing = 0;
    // The first call on the commit record.
    long recordFirst = 0;
};

BootCalls callsOf(const std::string& list, const std::vector<std::string>& settings, const char* failing)
{
    std::set<std::string> kinds = {"write", "link"};
    if (std::string(failing).find("rename") != std::string::npos) {
        kinds.insert("rename");
    }
    Camera logged(list);
    std::vector<std::string> withLog = settings;
    withLog.push_back("FW_SHIM_LOG_FILE=" + logged.scratch().under("/calls.txt"));
    EXPECT_EQ(logged.boot(withLog).exitStatus, 0) << logged.outs();
    BootCalls calls;
    calls.calls = readCallLog(logged.scratch().under("/calls.txt"));
    for (const ShimCall& call : calls.calls) {
        const bool onRecord = call.paths.find("confextract.commit") != std::string::npos;
        if (calls.recordFirst == 0 && onRecord) {
            calls.recordFirst = call.n;
        }
        if (kinds.count(call.call) != 0) {
            ++calls.failing;
            if (calls.recordWrite == 0 && onRecord && call.call == "write") {
                calls.recordWrite = calls.failing;
            }
        }
    }
    return calls;
}

// The lookup fault with the flash full from the n-th call of the failing
// kinds on.
std::vector<std::string> fullFrom(const std::vector<std::string>& fault, const char* failing, long n)
{
    std::vector<std::string> settings = fault;
    for (const std::string& setting : {std::string("FW_SHIM_FAIL_CALLS=") + failing, "FW_SHIM_FAIL_AT=" +
                                       std::to_string(n), std::string("FW_SHIM_FAIL_LATER=1"),
                                       "FW_SHIM_FAIL_ERRNO=" + std::to_string(ENOSPC)}) {
        settings.push_back(setting);
    }
    return settings;
}

// The old items (and backups) of the sample that a clean boot of the list
// removes from their names.
std::vector<std::string> removedByACleanBoot(const std::string& list)
{
    Camera reference(list);
    EXPECT_EQ(reference.boot().exitStatus, 0);
    std::vector<std::string> removed;
    for (const OldItem& oldItem : sampleOldItems()) {
        for (const std::string& path : {oldItem.path, oldItem.path + ".bak"}) {
            if (std::filesystem::exists(pristineSampleTree() + path) && !reference.root().exists(path)) {
                removed.push_back(path);
            }
        }
    }
    return removed;
}

// After a boot that ended: no old item that a clean boot removes is at its
// name unrecorded, but the left file (a commit record, or the record of what
// stays naming one of its items, holds it for the next boot).
void expectNothingAtItsNameUnrecorded(Camera& camera, const FlashEndRow& row)
{
    if (camera.root().exists(kCommitRecord)) {
        return;
    }
    const std::vector<std::pair<std::string, std::string>> pairs = recordedPairs(camera);
    for (const OldItem& oldItem : sampleOldItems()) {
        if (!camera.root().exists(oldItem.path) || oldItem.items == std::vector<std::string>{row.left}) {
            continue;
        }
        bool recorded = false;
        for (const auto& pair : pairs) {
            recorded = recorded ||
                       std::find(oldItem.items.begin(), oldItem.items.end(), pair.first) != oldItem.items.end();
        }
        EXPECT_TRUE(recorded) << oldItem.path << " at its name, unrecorded\n" << camera.outs();
    }
}

// After a first boot that ended: the application changes every node; a
// boot with the fault lasting undoes nothing; the boot after it, without the
// fault, changes only nodes that the left file writes, and leaves none of
// the old items at its name that a clean boot removes. No boot left an old
// item but the left file for the next boot to migrate again.
void expectLaterBootsEndWell(Camera& camera, const std::vector<std::string>& fault, const FlashEndRow& row,
                             const std::vector<std::string>& removed)
{
    expectNothingAtItsNameUnrecorded(camera, row);
    EXPECT_GE(changeEveryNode(camera.root()), 40);
    const std::map<std::string, std::string> changed = newNodes(camera.tree());
    EXPECT_EQ(camera.boot(fault).exitStatus, 0);
    EXPECT_EQ(changedNodes(changed, newNodes(camera.tree())), std::set<std::string>()) << camera.outs();
    expectNothingAtItsNameUnrecorded(camera, row);
    EXPECT_EQ(camera.boot().exitStatus, 0);
    const std::set<std::string> own = nodesWrittenBy({row.left});
    for (const std::string& node : changedNodes(changed, newNodes(camera.tree()))) {
        EXPECT_EQ(own.count(node), 1u) << "undone: " << node << "\n" << camera.outs();
    }
    for (const std::string& path : removed) {
        EXPECT_FALSE(camera.root().exists(path)) << path << "\n" << camera.outs();
    }
    const std::string line = " left in place, the next boot migrates it again \n";
    const std::string& outs = camera.outs();
    for (std::string::size_type at = outs.find(line); at != std::string::npos; at = outs.find(line, at + 1)) {
        const std::string start = "FileExtractCentre::finish ";
        const std::string::size_type from = outs.rfind(start, at) + start.size();
        EXPECT_EQ(outs.substr(from, at - from), std::string("/mnt/mtd/code/config_file/") + row.left) << outs;
    }
}

// The kill runs in shares: each takes every kKillShares-th kill point.
const int kKillShares = 4;

struct FlashEndCase {
    // A kill in the end (else the flash full from a call on).
    bool kill;
    std::size_t row;
    int share;
};

std::vector<FlashEndCase> flashEndCases()
{
    std::vector<FlashEndCase> cases;
    for (std::size_t row = 0; row < sizeof(kFlashEndRows) / sizeof(kFlashEndRows[0]); ++row) {
        cases.push_back(FlashEndCase{false, row, 0});
    }
    for (std::size_t row = 0; row < sizeof(kFlashEndRows) / sizeof(kFlashEndRows[0]); ++row) {
        if (std::string(kFlashEndRows[row].failing).find("rename") != std::string::npos) {
            for (int share = 0; share < kKillShares; ++share) {
                cases.push_back(FlashEndCase{true, row, share});
            }
        }
    }
    return cases;
}

std::string flashEndName(const FlashEndCase& end)
{
    return std::string(end.kill ? "KilledInAnEndWithoutRecord" : "FullFromAnyCall") + kFlashEndRows[end.row].name +
           (end.kill ? "Share" + std::to_string(end.share + 1) + "Of" + std::to_string(kKillShares) : "");
}

void PrintTo(const FlashEndCase& end, std::ostream* out)
{
    *out << flashEndName(end);
}

// The calls of the boot to kill at. A kill at a call right after one that
// failed or a sync leaves what a kill at that one leaves, and is skipped.
// Of the end (from the first call on the commit record, taken whatever came
// before it), every call but a removal of an old file or a folder's sync is
// taken, with the first removal after the database's; of the rest of the
// boot (the migration, the removals of old files and the syncs between
// them) every kStride-th, and the last call.
std::vector<long> killPoints(const BootCalls& calls)
{
    const long kStride = 8;
    std::vector<long> points;
    long others = 0;
    for (std::size_t index = 0; index < calls.calls.size(); ++index) {
        const ShimCall& call = calls.calls[index];
        const ShimCall* before = index > 0 ? &calls.calls[index - 1] : nullptr;
        const bool last = index + 1 == calls.calls.size();
        if (before != nullptr && !last && call.n != calls.recordFirst &&
            (before->call == "fsync" || before->call == "syncdir" ||
             (before->paths.size() > 7 && before->paths.compare(before->paths.size() - 7, 7, " failed") == 0))) {
            continue;
        }
        const bool inEnd = calls.recordFirst > 0 && call.n >= calls.recordFirst;
        const bool ofTheEnd = inEnd && call.call != "unlink" && call.call != "syncdir";
        const bool databaseGone = inEnd && before != nullptr && before->call == "unlink" &&
                                  before->paths.find("/config.db") != std::string::npos;
        if (ofTheEnd || databaseGone || last || ++others % kStride == 0) {
            points.push_back(call.n);
        }
    }
    return points;
}

class FullFlashInTheEnd : public ::testing::TestWithParam<FlashEndCase> {};

TEST_P(FullFlashInTheEnd, LeavesNothingToMigrateAgain)
{
    const FlashEndCase& end = GetParam();
    const FlashEndRow& row = kFlashEndRows[end.row];
    const std::string list = row.tablesLast ? tablesAfterFiles() : sampleList();
    const std::vector<std::string> fault = lookupsFail(std::string("/") + row.left);
    const std::vector<std::string> removed = removedByACleanBoot(list);
    const BootCalls calls = callsOf(list, fault, row.failing);
    ASSERT_GT(calls.recordWrite, 0L);
    if (!end.kill) {
        for (long n = calls.recordWrite; n <= calls.failing; ++n) {
            SCOPED_TRACE("full from call " + std::to_string(n) + " of " + row.failing);
            Camera camera(list);
            EXPECT_EQ(camera.boot(fullFrom(fault, row.failing, n)).exitStatus, 0) << camera.outs();
            expectLaterBootsEndWell(camera, fault, row, removed);
        }
        return;
    }
    const std::vector<std::string> full = fullFrom(fault, row.failing, calls.recordWrite);
    const BootCalls fullCalls = callsOf(list, full, row.failing);
    ASSERT_GT(fullCalls.recordFirst, 0L);
    const std::vector<long> points = killPoints(fullCalls);
    for (std::size_t index = static_cast<std::size_t>(end.share); index < points.size(); index += kKillShares) {
        SCOPED_TRACE("killed at call " + std::to_string(points[index]));
        Camera camera(list);
        std::vector<std::string> settings = full;
        settings.push_back("FW_SHIM_KILL_AT=" + std::to_string(points[index]));
        EXPECT_EQ(camera.boot(settings).exitStatus, -1) << camera.outs();
        EXPECT_EQ(camera.boot(fault).exitStatus, 0) << camera.outs();
        expectLaterBootsEndWell(camera, fault, row, removed);
    }
}

INSTANTIATE_TEST_SUITE_P(LeftItemThreeBootsTest, FullFlashInTheEnd, ::testing::ValuesIn(flashEndCases()),
                         [](const ::testing::TestParamInfo<FlashEndCase>& info) { return flashEndName(info.param); });

}  // namespace
