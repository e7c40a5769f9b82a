#ifndef EXTRACT_FILEEXTRACTCENTRE_H
#define EXTRACT_FILEEXTRACTCENTRE_H

#include "extract/ConfigFileInfoEx.h"
#include "extract/ConfigFilePathInfo.h"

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
// item succeeded is removed (a regular file, or the link of a symbolic link),
// one whose item failed is kept aside, renamed beside itself to
// "<name>.kept" ("<name>.kept.<n>" when that name is taken; never over an
// earlier copy, nor to a name that the migration list can reach). The old
// database is the one the table items used, and only when one of them read
// it: it is kept aside (with its ".bak") when a read of it met a database
// error (a database without any table of its own, as an empty file opens,
// included), when one of its tables failed for another reason than having no
// row for the device, or when its tables were read and none gave a row;
// otherwise removed.
// An item whose data gave way to an old file (DDNS, NTP) is handled again
// right after that file's own item when that item did not migrate it, before
// the items that follow in the list; when the file is never passed, its
// table counts as failed.
//
// The end is recorded first: a commit record (beside the first
// configuration file) lists every removal and every keep-aside with its
// target, is written and synced after the last save and before the first
// change, and is deleted once every one is done. A run that finds the record
// only completes it; each step ends the same when done again after a kill.
// A folder in place of an old item or of its backup is never removed: a line
// names it and it is left where it is, out of the record. A keep-aside where
// the file system refuses a second name is a rename to the free name. A
// removal or keep-aside that fails otherwise stays in the record (the rest
// is dropped from it), so later runs keep trying it and migrate nothing.
// Before the record goes, the folder of every step in it is synced, done by
// this run or by the one that was cut off. When the commit record cannot be
// written, the run goes on without it: each old item ends in the same order,
// and only what a kill leaves in place is migrated again by the next run.
class FileExtractCentre {
public:
    FileExtractCentre();
    ~FileExtractCentre();

    // True when every step succeeded; the failing step prints its line.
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
    // Deletes an old file (device path) and its ".bak" copy; only regular
    // files are deleted.
    void deleteConfigFile(const std::string& path);

    // The commit record's device path; empty before init found the
    // configuration files.
    const std::string& getCommitRecordPath() const;

private:
    FileExtractCentre(const FileExtractCentre&);
    FileExtractCentre& operator=(const FileExtractCentre&);

    // An old file whose item the run has passed: its result, or 0 for an
    // item that is not migrated (removed only, migrated false).
    struct PassedFile {
        std::string path;
        int result;
        bool migrated;
    };
    // An item whose data gave way to an old file (normalised device path).
    struct GivenWay {
        ConfigFileInfoEx item;
        std::string path;
    };
    // One step of the commit record: 'F' removes an old file or its backup,
    // 'D' the old database, 'B' its backup (the kind picks the failure
    // line); 'K' keeps path aside as target.
    struct Removal {
        char kind;
        std::string path;
        std::string target;
    };

    bool createConfigFileDirs();
    void removeStaleTemporaries();
    bool readCommitRecord();
    void handleItem(const ConfigFileInfoEx& item);
    void passFile(const std::string& path, int result, bool migrated);
    // Whether the old file's own item migrated it.
    bool isCarried(const std::string& normalisedPath) const;
    // Handles again, now, the items that gave way to the old file at path
    // (a device path) whose item was just passed, unless that item migrated
    // the file.
    void handleGivenWayTo(const std::string& path);
    // The items that gave way to a file no item of the run passed: their
    // tables count as failed.
    void countGivenWayLeft();
    bool planRemovals(bool allSaved, std::vector<Removal>& removals);
    // The old items that some entry of the migration list can name (each
    // with its ".bak"), normalised.
    std::set<std::string> listedPaths();
    // Plans path (when something is there) to be kept aside under a name
    // that is not in taken and holds nothing (or path's own file, a second
    // name that a cut-off keep-aside made); that name is then taken.
    void planKeepAside(const std::string& path, std::set<std::string>& taken, std::vector<Removal>& removals);
    // Plans the removal of an old file or its backup; what the removal never
    // touches (a folder) is left where it is, with a line naming it.
    void planRemoval(const std::string& path, std::vector<Removal>& removals);
    bool writeCommitRecord(const std::vector<Removal>& removals);
    // Does the steps in order and syncs their folders; recorded: whether the
    // commit record of the steps is on the disk (it is deleted at the end).
    void completeRemovals(const std::vector<Removal>& removals, bool recorded);

    std::string m_strDeviceId;
    std::vector<ConfigFilePathInfo> m_pathInfoList;
    std::vector<ConfigFileInfoEx> m_fileInfoList;
    std::vector<PassedFile> m_passedFiles;
    std::vector<GivenWay> m_givenWay;
    // Why the old database is kept: one line per failed table.
    std::vector<std::string> m_failedTables;
    bool m_bDatabaseRead;
    // Whether a read of the old database gave a row, and whether one found
    // no row (or no table) for the device.
    bool m_bDatabaseRowRead;
    bool m_bDatabaseRowMissing;
    std::string m_strCommitRecord;
    bool m_bRemovalsPending;
    std::vector<Removal> m_pendingRemovals;
};

#endif
