#ifndef EXTRACT_FILEEXTRACTCENTRE_H
#define EXTRACT_FILEEXTRACTCENTRE_H

#include "extract/ConfigFileInfoEx.h"
#include "extract/ConfigFilePathInfo.h"

#include <string>
#include <vector>

// Carries one migration from start to end: init prepares the run (file
// manager on the node table, directories of the configuration files, the
// migration list, the device identity), run walks the items in list order
// and then saves the configuration files and, only when every one of them is
// saved, removes the old items.
//
// Nothing old is removed before the end: a kill or a failed save at any point
// leaves every old item in place, and the next run migrates again from the
// same sources. The removal itself is recorded first: a commit record (beside
// the first configuration file) lists what is to go, is written and synced
// after the last save and before the first removal, and is deleted once
// every removal is done. A run that finds the record only completes those
// removals. An old file whose handler failed stays; the old database stays
// (and with it every old file) when a read of it met a database error or one
// of its tables failed for another reason than having no row for the device.
class FileExtractCentre {
public:
    FileExtractCentre();
    ~FileExtractCentre();

    // True when every step succeeded; the failing step prints its line.
    bool init(const std::string& listPath, const std::string& nodeTablePath);
    // Handles every item, saves all configuration files and finishes;
    // returns 1.
    int run();
    // Closes the database connections and removes the old items of the run
    // (above). p_bAllSaved: whether the final save of every configuration
    // file succeeded; when not, nothing is removed.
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
    // item that is not migrated (removed only).
    struct PassedFile {
        std::string path;
        int result;
    };
    // A table whose failure keeps the old database.
    struct FailedTable {
        std::string name;
        int result;
    };
    // One removal of the commit record: 'F' an old file or its backup, 'D'
    // the old database, 'B' its backup (the kind picks the failure line).
    struct Removal {
        char kind;
        std::string path;
    };

    bool createConfigFileDirs();
    void removeStaleTemporaries();
    bool readCommitRecord();
    void handleItem(const ConfigFileInfoEx& item);
    void passFile(const std::string& path, int result);
    bool planRemovals(bool allSaved, std::vector<Removal>& removals);
    bool writeCommitRecord(const std::vector<Removal>& removals);
    void completeRemovals(const std::vector<Removal>& removals);

    std::string m_strDeviceId;
    std::vector<ConfigFilePathInfo> m_pathInfoList;
    std::vector<ConfigFileInfoEx> m_fileInfoList;
    std::vector<PassedFile> m_passedFiles;
    std::vector<FailedTable> m_failedTables;
    std::string m_strCommitRecord;
    bool m_bRemovalsPending;
    std::vector<Removal> m_pendingRemovals;
};

#endif
