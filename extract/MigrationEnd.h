#ifndef EXTRACT_MIGRATIONEND_H
#define EXTRACT_MIGRATIONEND_H

#include "extract/KeptForRecord.h"
#include "technic/DiskManager.h"

#include <set>
#include <string>
#include <vector>

// The end of the old items of a migration, once every new file is saved:
// the run that migrated them says how each ends (removed, or kept aside),
// in the order it passed them; this records that plan, does it and, after a
// kill, completes it.
//
// A kept-aside item is renamed beside itself to "<name>.kept"
// ("<name>.kept.<n>" when that name is taken; never over an earlier copy,
// nor to a name that the migration list can reach). A removed item is a
// regular file, or the link of a symbolic link.
//
// The end is recorded first: a commit record (beside the first
// configuration file) lists every removal and every keep-aside with its
// target, is written and synced after the last save and before the first
// change, and is deleted once every one is done. A run that finds the record
// only completes it; each step ends the same when done again after a kill.
// A folder in place of an old item or of its backup is never removed: a line
// names it and it is left where it is, out of the record. Neither is a named
// pipe, a socket or a device (links followed) kept aside. A keep-aside where
// the file system refuses a second name, or has no room for one, is a
// rename to the free name that never replaces an entry. A removal or
// keep-aside that fails otherwise stays in the record (the rest is dropped
// from it), so later runs keep trying it and migrate nothing.
// Before the record goes, the folder of every step in it is synced, done by
// this run or by the one that was cut off.
// The record counts as written only once its folder is synced. A folder
// sync of a recorded end that fails keeps the whole record, with a line, so
// the next run completes it again.
// When the commit record cannot be written, the run goes on without it, and
// only what a kill leaves in place is migrated again by the next run. The
// old database then ends first, then the old files in the order the run
// passed them (the list's), each item's backup before the item itself: what
// a kill leaves is a tail of that order, whose items the next run migrates
// again as this one did, with the same last word. A database left behind
// files that were listed after its tables would have its tables overrule
// them; an item's backup left behind the item would never end. A folder
// sync that fails before a step in another folder stops the end there, with
// a line: what is left is such a tail. A line names each item that the next
// run migrates again because its step failed or the end stopped before it
// (and no record of what is left could be written).
// Without a commit record, what stays with an item left is recorded before
// the first step; when that cannot be done either, every old item that
// would stay with one is kept aside instead (a line each), as the migrated
// item it is, or removed where it cannot be kept aside (a line): no kept
// item is ever left at its name unrecorded.
class MigrationEnd {
public:
    // The suffix of an old item's backup copy.
    static constexpr const char* kBackupSuffix = ".bak";

    MigrationEnd();

    // The commit record's device path; empty until set.
    void setRecordPath(const std::string& recordPath);
    const std::string& getRecordPath() const;

    // Reads the commit record an earlier run left, when there is one, and
    // otherwise the record of what an earlier end kept in place with an item
    // left (KeptForRecord, beside the commit record); false (with a line)
    // when the one read is unreadable: nothing may then be removed nor
    // migrated again.
    bool readRecord();
    // The device path of the record of what stays with an item left, and
    // what it held when this run started migrating.
    const std::string& getKeptRecordPath() const;
    const KeptForRecord::Pairs& getKeptFor() const;
    const KeptForRecord::WroteNothing& getKeptWroteNothing() const;
    // Whether a commit record was found: its steps are all that is left.
    bool isRecordPending() const;
    // Completes the steps of the commit record that was found.
    void completeRecord();

    // The plan, item by item: the old database first, then the old files in
    // the order the run passed them (without a record, the steps follow that
    // order). Names that a kept copy never takes (what the migration list
    // can reach).
    void setReachableNames(const std::set<std::string>& names);
    // The old database and its ".bak" are removed.
    void removeDatabase(const std::string& path);
    // An old file and its ".bak" are removed; what the removal never touches
    // (a folder) is left where it is, with a line naming it.
    void removeOldFile(const std::string& path);
    // An old item and its ".bak", whatever of them is there, are kept aside.
    // False when the item is there but no free name beside it can be looked
    // up: it stays where it is, and the next run migrates it again.
    bool keepAside(const std::string& path);
    // An old item whose values are in the new files, or stand behind a file
    // that the next boot migrates, and that is kept aside all the same (an
    // item that would have stayed with an item left when that cannot be
    // recorded; a database whose tables left gave way to such a file): as
    // keepAside, but where no free name beside it can be looked up, or
    // (without a commit record) the keep-aside fails, it is removed, with a
    // line. Left at its name, the next boot would migrate it again over what
    // the camera changed since.
    void keepAsideMigrated(const std::string& path);
    // The steps planned for an old item (the path given to removeDatabase or
    // removeOldFile) and its ".bak" are dropped: both stay where they are,
    // with an item left.
    void leaveInPlace(const std::string& path);
    // What the end keeps in place with an item left (pairs of item names):
    // it goes into the commit record, and once every step is done and its
    // folder synced it replaces the record of what stays (a record that
    // cannot be written keeps the commit record). Without a commit record
    // it replaces the record of what stays before the first step; when that
    // fails too, the old items left in place with an item left are kept
    // aside instead, a line each (removed where they cannot be). With the
    // pairs goes what the items kept did (nothing without a pair).
    void setKeptFor(const KeptForRecord::Pairs& pairs, const KeptForRecord::WroteNothing& wroteNothing);
    // Whether the plan has no step, and what stays with an item left is what
    // was recorded.
    bool isEmpty() const;
    // Records the plan, does every step and syncs their folders.
    void carryOut();

    // Whether anything is at a device path, a dangling symbolic link
    // included.
    static bool isPresent(const std::string& devicePath);
    // What is at a device path, links not followed: Present, Absent (ENOENT
    // only) or Unknown (errno set): a lookup that fails otherwise decides
    // nothing, and an end never takes it for a path that is free or done.
    static DiskManager::PathState lookup(const std::string& devicePath);

private:
    MigrationEnd(const MigrationEnd&) = delete;
    MigrationEnd& operator=(const MigrationEnd&) = delete;

    // One step of the commit record: 'F' removes an old file or its backup,
    // 'D' the old database, 'B' its backup (the kind picks the failure
    // line); 'K' keeps path aside as target.
    // backup: the step of an item's ".bak" (not in the record).
    // migrated: a step of keepAsideMigrated.
    struct Removal {
        char kind;
        std::string path;
        std::string target;
        bool backup = false;
        bool migrated = false;
    };

    // Plans path (when something is there) to be kept aside under a name
    // that is not taken and holds nothing (or path's own file, a second
    // name that a cut-off keep-aside made); that name is then taken. False
    // when something is there and no such name can be looked up.
    bool planKeepAside(const std::string& path, std::vector<Removal>& steps, bool backup);
    void planRemoval(const std::string& path, std::vector<Removal>& steps, bool backup);
    // Adds the steps of one old item (its path) to the plan.
    void addItem(const std::string& path, const std::vector<Removal>& steps);
    // Written whole and synced, with its folder; false otherwise.
    bool writeRecord(const std::vector<Removal>& removals);
    // Without a record: removes what a write of one that failed once it was
    // in place (its folder not synced) left at the record's path.
    void dropUnsyncedRecord();
    // Makes m_keptFor the record of what stays; false, with a line, when it
    // cannot be.
    bool recordKeptFor();
    // Does the steps in order and syncs their folders; recorded: whether the
    // commit record of the steps is on the disk (it is deleted at the end,
    // once every folder is synced).
    void completeRemovals(const std::vector<Removal>& removals, bool recorded);
    // Without a record: the line of each item whose own step is among steps
    // and whose old path is still there, which the next run migrates again.
    static void reportMigratedAgain(const std::vector<Removal>& steps);

    std::string m_strRecord;
    bool m_bRecordPending;
    std::vector<Removal> m_recordedRemovals;
    // The plan, one entry per old item in the order planned: its steps (the
    // item's, then its backup's).
    std::vector<std::vector<Removal>> m_items;
    // The path of each of them.
    std::vector<std::string> m_itemPaths;
    std::set<std::string> m_taken;
    KeptForRecord m_keptRecord;
    KeptForRecord::Pairs m_keptFor;
    KeptForRecord::WroteNothing m_keptWroteNothing;
    // The old items left in place with an item left, in the order planned.
    std::vector<std::string> m_leftWith;
    // Without a commit record: whether what stays is recorded already.
    bool m_bKeptRecorded;
};

#endif
