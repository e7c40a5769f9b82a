#ifndef EXTRACT_ENDPLAN_H
#define EXTRACT_ENDPLAN_H

#include "extract/ConfigFileInfoEx.h"
#include "extract/KeptForRecord.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

class MigrationEnd;

// The one place that decides the fate of every old item of a migration:
// migrated, held back, migrated again with the item it stays with, removed,
// kept aside or left in place. The walk of the list asks it, item by item,
// whether an item waits or is held back, and hands it what each item did
// (its result, the place where it ran); the end hands it what the end can
// do (whether a keep-aside found a free name), and it says for each old item
// how it ends, with its line, and hands that to MigrationEnd.
//
// What the run migrated goes, what it could not migrate is kept aside; the
// database is planned first, the files after it in the order the run passed
// them. An old item that stays where it is for the next boot (its lookup
// failed, or no free name for its keep-aside could be looked up) is left:
// the next boot migrates it again. With it stays in place every migrated
// item whose values stand in place of its own: one that ran after it in
// this boot and wrote one of its areas, or the one it leaves its data to;
// and so on from each item kept so. Each such pair (the item kept, the item
// it stays with) is recorded (KeptForRecord): a later boot migrates the
// item kept again only when it migrates the item it stays with and that
// item writes its own values, right after that item, and holds it back
// otherwise. Places follow the list (an item handled again, or migrated
// again after the item it waited for, runs behind the item walked; one held
// back keeps its own place), so the waits of one boot never make the pairs
// of the next. An item that wrote nothing (its
// data went to an old file, left for the next boot or whose item migrated
// it) stands in place of nothing, so no two items ever wait for each other. Whether one
// held back wrote nothing is what it did on the boot that ran it, which the
// record carries.
//
// Each item left is planned as if it were alone, whatever else the boot
// leaves or keeps aside: a database kept aside as migrated (its tables left
// gave way to a file left) stays in place instead when a table of it stands
// in place of an item left.
//
// The database is one old item: kept in place for one of its tables, it
// keeps every table. A boot whose record holds a table of it holds back
// every other table of it as well (their values are in the new files), on
// every boot while it stays; only the tables recorded are migrated again,
// with the item they stay with.
class EndPlan {
public:
    // One item of an old item: its name, the place where it ran in this boot
    // (or was found not to run), and, for an item held back in this boot,
    // the items it stays with.
    struct Item {
        std::string name;
        std::size_t place;
        std::vector<std::string> heldFor;
    };
    // What the reads of the old database found.
    struct Database {
        std::string path;
        // One line per table that failed; and the first database error, when
        // a read met one.
        std::vector<std::string> failedTables;
        std::string databaseError;
        // How many of those lines are tables that gave way to a file that is
        // left for the next boot: that file carries their data.
        std::size_t givenWayTables;
        // Whether a read gave a row, whether one found no row (or no table)
        // for the device; the same for the reads by the device id.
        bool rowRead;
        bool rowMissing;
        bool deviceRowRead;
        bool deviceRowMissing;
        std::vector<Item> tables;
    };

    EndPlan();

    // The start: what the record of what stays holds (its pairs, what the
    // items kept did), and the migration list. Pairs that would make items
    // wait for each other (a record of an older end) are dropped: those
    // items are migrated at their places.
    void setRecorded(const KeptForRecord::Pairs& pairs, const KeptForRecord::WroteNothing& wroteNothing,
                     const std::vector<ConfigFileInfoEx>& list, int databaseMode);

    // The walk. The item of the list at index is walked; the place of an
    // item that runs now, or of one held back.
    void walkAt(std::size_t index);
    std::size_t placeOf(const std::string& name, bool heldBack);
    // An item is handled, with the result of its handler when one ran
    // (-1 for one whose old item could not be looked up) and whether it
    // gave way to an old file that its own item handles.
    void handled(const std::string& name);
    void ran(const std::string& name, int result, bool gaveWay = false);
    // Whether the item waits for an item it stays with, listed later and
    // not handled yet; puts it among the waiting ones.
    bool waits(const ConfigFileInfoEx& item) const;
    void wait(const ConfigFileInfoEx& item);
    // Takes the first waiting item that waits no more (any, with all: the
    // list ended); false when there is none.
    bool takeReady(bool all, ConfigFileInfoEx& item);
    // The items an item stays with when it is held back in this boot; empty
    // when it is migrated.
    std::vector<std::string> heldBackFor(const std::string& name);

    // The end. The old database the table items read (none when not set).
    void setDatabase(const Database& database);
    // An old file whose item the run passed: its result (0 for one the list
    // only removes, migrated false; and for one held back).
    void addFile(const std::string& path, const Item& item, int result, bool migrated);
    // An old file whose lookup failed before its item: it stays for the next
    // boot.
    void addUnlooked(const std::string& path, const Item& item);

    // Hands the end of every old item to end; false (with a line per item)
    // when nothing may end, as a configuration file was not saved.
    bool planOn(MigrationEnd& end, bool allSaved);

private:
    // An old item at the end: the database (its tables) or an old file.
    struct Ending {
        std::string path;
        bool database;
        std::vector<Item> items;
        // An old file's item result.
        int result;
        // Not looked up: it stays.
        bool unlooked;
        // Stays where it is, and the next boot migrates it again.
        bool left;
        // Its values are in the new files and it is planned to go: removed,
        // or kept aside as migrated (a database whose tables left gave way
        // to a file left).
        bool removed;
        // Left in place with an item left.
        bool keptWith;
    };
    // One item of an ending.
    struct Place {
        std::size_t ending;
        std::size_t item;
    };

    // The lines that keep the database aside; none when it goes.
    std::vector<std::string> databaseLines() const;
    // Takes out of the plan every removal of an item that an item left in
    // place gave way to, or that stays with it, and so on from those (a line
    // each); what stays with what is recorded.
    void leaveWithLeftItems(MigrationEnd& end);
    // Whether the values of kept stand in place of those of left.
    bool standsInPlace(const Item& left, const Item& kept) const;
    // Whether the item wrote nothing of its own in the new files on the
    // boot that ran it: its data went to an old file (left for the next
    // boot, or whose item migrated it).
    bool wroteNothing(const Item& item) const;
    // Whether what the item did on the boot that ran it is known (this
    // boot, or for one held back the record); nothing: whether it wrote
    // nothing of its own.
    bool knownDeed(const Item& item, bool& nothing) const;
    // What the items that stay in place and leave their data to an old file
    // did, for the record.
    KeptForRecord::WroteNothing keptDeeds() const;
    // The ending that holds the item (m_endings.size() when none).
    std::size_t endingOf(const std::string& name) const;
    // Whether item reaches other through the recorded pairs.
    bool reaches(const std::string& item, const std::string& other, const KeptForRecord::Pairs& pairs) const;

    // The places of one walked item and of what runs right after it.
    static constexpr std::size_t kPlaceStep = 1024;
    // The result of an item that wrote nothing of its own.
    static constexpr int kWroteNothing = 1;

    std::map<std::string, std::size_t> m_listPlace;
    std::size_t m_walkIndex;
    std::size_t m_subPlace;
    // The record: what each item stays with; the tables held back whole.
    std::map<std::string, std::vector<std::string>> m_stayWith;
    std::set<std::string> m_heldWhole;
    std::vector<std::string> m_heldWholeFor;
    KeptForRecord::WroteNothing m_recordedWroteNothing;
    std::set<std::string> m_listed;
    std::set<std::string> m_handled;
    std::map<std::string, int> m_results;
    std::vector<ConfigFileInfoEx> m_waiting;

    bool m_bDatabase;
    Database m_database;
    std::vector<Ending> m_endings;
    KeptForRecord::Pairs m_keptFor;
};

#endif
