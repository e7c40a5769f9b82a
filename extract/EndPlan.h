#ifndef EXTRACT_ENDPLAN_H
#define EXTRACT_ENDPLAN_H

#include "extract/KeptForRecord.h"

#include <cstddef>
#include <string>
#include <vector>

class MigrationEnd;

// The plan of the end of a migration: from what the walk of the list found
// (each old item's result, the place where each of its items ran in this
// boot, the old files whose lookup failed, the items the record of what
// stays held back) it says for each old item whether it is removed, kept
// aside or left in place, with its line, and hands that to MigrationEnd.
//
// What the run migrated goes, what it could not migrate is kept aside; the
// database is planned first, the files after it in the order the run passed
// them. An old item that stays where it is for the next boot (its lookup
// failed, or no free name for its keep-aside could be looked up) keeps in
// place with it every old file (or the database) that one of its items gave
// way to in this boot and whose values reached the new files: one whose
// item ran later in this boot and writes one of the item's areas, or the
// one the item leaves its data to; and so on from each item kept so. Each
// such pair of items is recorded (KeptForRecord), so that a later boot
// migrates the item kept again only with the item it stays with.
class EndPlan {
public:
    // One item of an old item: its name, the place where it ran in this boot
    // (or was found not to run), and, for an item the record of what stays
    // held back in this boot (not migrated again, as the items it stays with
    // did not migrate), those items.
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
        // Whether a read gave a row, whether one found no row (or no table)
        // for the device; the same for the reads by the device id.
        bool rowRead;
        bool rowMissing;
        bool deviceRowRead;
        bool deviceRowMissing;
        std::vector<Item> tables;
    };

    EndPlan();

    // The old database the table items read (none when not set).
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
        // Its values are in the new files and it is planned to be removed.
        bool removed;
        // Left in place with an item left.
        bool keptWith;
    };

    // The lines that keep the database aside; none when it goes.
    std::vector<std::string> databaseLines() const;
    // Takes out of the plan every removal of an item that an item left in
    // place gave way to, or that stays with it, and so on from those (a line
    // each); what stays with what is recorded.
    void leaveWithLeftItems(MigrationEnd& end);

    bool m_bDatabase;
    Database m_database;
    std::vector<Ending> m_endings;
    KeptForRecord::Pairs m_keptFor;
};

#endif
