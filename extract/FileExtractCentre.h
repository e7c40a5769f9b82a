#ifndef EXTRACT_FILEEXTRACTCENTRE_H
#define EXTRACT_FILEEXTRACTCENTRE_H

#include "extract/ConfigFileInfoEx.h"
#include "extract/ConfigFilePathInfo.h"
#include "commonservice/DomainNodeFileManager.h"
#include "extract/EndPlan.h"
#include "extract/MigrationEnd.h"

#include <cstddef>
#include <set>
#include <string>
#include <vector>

// Carries one migration from start to end: init prepares the run (file
// manager on the node table, directories of the configuration files, the
// migration list, the device identity), run walks the items in list order
// and then saves the configuration files and, only when every one of them is
// saved, ends the old items.
//
// Nothing old is changed before the end: a kill or a failed save at any point
// leaves every old item in place, and the next run migrates again from the
// same sources. Once every new file is saved, each old item that the run read
// ends, so that no later run migrates it again over newer settings: one whose
// item succeeded is removed, one whose item failed is kept aside (how, and
// how the end survives a kill: MigrationEnd). The old database is the one
// the table items used, and only when one of them read it: it is kept aside
// (with its ".bak") when a read of it met a database error (a database
// without any table of its own, as an empty file opens, included), when one
// of its tables failed for another reason than having no row for the
// device, when its tables were read and none gave a row, or when none of
// the reads of the device's rows (by the device id) gave one, whatever the
// tables read whole (privileges, dictionaries) gave; otherwise removed.
// An old item that is neither a regular file nor a folder, links followed
// (a named pipe, a socket, a device), is never opened: its item fails, and
// the end leaves it where it is.
// An item whose data gave way to an old file (DDNS, NTP) is handled again
// right after that file's own item when that item did not migrate it, before
// the items that follow in the list; when the file is never passed, its
// table counts as failed.
// What becomes of each old item is decided in one place (EndPlan), from
// what the walk hands it (each item's result and place, what could not be
// looked up) and what the end can do: an old item left in place for the
// next boot (one that could not be looked up, or kept aside for want of a
// free name) keeps in place with it every migrated item whose values stand
// in place of its own, and the next boot migrates such a kept item again
// only when it migrates the item it stays with, right after it; a boot
// where that item stays left or fails writes nothing of it over the new
// files. A boot that migrates the item left ends as a run without the fault.
class FileExtractCentre {
public:
    FileExtractCentre();
    ~FileExtractCentre();

    // True when every step succeeded; the failing step prints its line, and
    // no configuration file is written then. The tree is locked first (a
    // second run waits for the first one to end: RunLock). The node table is
    // read once: the folders, the lock and the file manager take what that
    // read gave, and a node table that cannot be read fails the start (a
    // line names the file and what was wrong with it).
    bool init(const std::string& listPath, const std::string& nodeTablePath);
    // Handles every item, saves all configuration files and finishes;
    // returns 1.
    int run();
    // Closes the database connections and removes or keeps aside the old
    // items of the run (above). p_bAllSaved: whether the final save of every
    // configuration file succeeded; when not, nothing is changed.
    void finish(bool p_bAllSaved = true);

    // "BarCode" of the factory machine-information file.
    bool getDeviceID(std::string& deviceId);
    // "ProtocolVersion" of the factory IP-settings file.
    bool getIPProtoVer(int& protocolVersion);
    // The first mode-table entry of the mode; false when none.
    bool getConfigFilePathInfo(int mode, ConfigFilePathInfo& info);
    // The old path (a device path) of an item: mode 2 the database file,
    // otherwise Dir + "/" + name. False (path unchanged) when the mode has no
    // mode-table entry.
    bool getConfigFilePath(int mode, const std::string& name, std::string& path);

    // The commit record's device path; empty before init found the
    // configuration files.
    const std::string& getCommitRecordPath() const;

private:
    FileExtractCentre(const FileExtractCentre&);
    FileExtractCentre& operator=(const FileExtractCentre&);

    // An old file whose item the run has passed: its result, or 0 for an
    // item that is not migrated (removed only, or held back: migrated
    // false); its item and the place where it ran.
    struct PassedFile {
        std::string path;
        int result;
        bool migrated;
        EndPlan::Item item;
    };
    // An item whose data gave way to an old file (normalised device path).
    struct GivenWay {
        ConfigFileInfoEx item;
        std::string path;
    };

    bool initSteps(const std::string& listPath, const std::string& nodeTablePath);
    bool createConfigFileDirs(const DomainNodeFileManager& table);
    void removeStaleTemporaries();
    bool readCommitRecord();
    void handleItem(const ConfigFileInfoEx& item);
    void passFile(const std::string& path, int result, bool migrated, const EndPlan::Item& item);
    // A table item ran, or was found not to run, at its place.
    void ranTable(const EndPlan::Item& table);
    // Whether the old file's own item migrated it, or held it back.
    bool isCarried(const std::string& normalisedPath) const;
    // Handles again, now, the items that gave way to the old file at path
    // (a device path) whose item was just passed, unless that item migrated
    // the file.
    void handleGivenWayTo(const std::string& path);
    // The items that gave way to a file no item of the run passed: their
    // tables count as failed.
    void countGivenWayLeft();
    // The old items that some entry of the migration list can name (each
    // with its ".bak"), normalised.
    std::set<std::string> listedPaths();

    std::string m_strDeviceId;
    std::vector<ConfigFilePathInfo> m_pathInfoList;
    std::vector<ConfigFileInfoEx> m_fileInfoList;
    std::vector<PassedFile> m_passedFiles;
    // The old files whose lookup failed before their item: left for the
    // next boot.
    std::vector<PassedFile> m_unlookedFiles;
    std::vector<GivenWay> m_givenWay;
    // The fate of every old item: what waits, what is held back, how each
    // ends.
    EndPlan m_plan;
    // What the reads of the old database found, with the table items that
    // ran (or were found not to run) at their last place.
    EndPlan::Database m_database;
    bool m_bDatabaseRead;
    MigrationEnd m_end;
};

#endif
