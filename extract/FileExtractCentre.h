#ifndef EXTRACT_FILEEXTRACTCENTRE_H
#define EXTRACT_FILEEXTRACTCENTRE_H

#include "extract/ConfigFileInfoEx.h"
#include "extract/ConfigFilePathInfo.h"

#include <string>
#include <vector>

// Carries one migration from start to end: init prepares the run (file
// manager on the node table, directories of the configuration files, the
// migration list, the device identity), run walks the items in list order
// and then saves every configuration file, closes and deletes the old
// database.
class FileExtractCentre {
public:
    FileExtractCentre();
    ~FileExtractCentre();

    // True when every step succeeded; the failing step prints its line.
    bool init(const std::string& listPath, const std::string& nodeTablePath);
    // Handles every item, saves all configuration files and finishes;
    // returns 1.
    int run();
    // Closes the database connections and, when p_bDeleteOldDatabase is set,
    // deletes the old database of the first mode-2 entry whose file exists
    // (with its ".bak" copy). run() passes whether the final save of every
    // configuration file succeeded.
    void finish(bool p_bDeleteOldDatabase = true);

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

private:
    FileExtractCentre(const FileExtractCentre&);
    FileExtractCentre& operator=(const FileExtractCentre&);

    bool createConfigFileDirs();
    void handleItem(const ConfigFileInfoEx& item);

    std::string m_strDeviceId;
    std::vector<ConfigFilePathInfo> m_pathInfoList;
    std::vector<ConfigFileInfoEx> m_fileInfoList;
};

#endif
