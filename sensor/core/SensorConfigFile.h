#ifndef SENSOR_CORE_SENSORCONFIGFILE_H
#define SENSOR_CORE_SENSORCONFIGFILE_H

#include <map>
#include <string>

#include "technic/DVMutex.h"
#include "technic/DiskManager.h"
#include "technic/WholeFileRead.h"

// One sensor parameter file: a parameter text with the two version pairs of
// ids 10000 and 10001. The file is read and written whole; a write replaces
// the file atomically. The path is the device path.
class SensorConfigFile {
public:
    explicit SensorConfigFile(const std::string& p_strPath);
    ~SensorConfigFile();

    void setVersion(int p_nVersion);
    void setVersion2(int p_nVersion);
    const std::string& getFilePath() const;
    int isExist() const;
    // What a lookup of the file finds: absent only when it is not there.
    DiskManager::PathState lookup() const;
    // The whole text of the file, telling a file that is not there from
    // one that could not be read; text is changed only on Read.
    WholeFileRead::Result readText(std::string& p_strText);

    int readParametersFromFile(std::string& p_strText);
    int readParametersFromFile(std::map<int, int>& p_mapValues);
    int readParameterById(int p_nId, int& p_nValue);
    int saveParametersToFile(const std::string& p_strText);
    int saveParametersToFile(const std::map<int, int>& p_mapValues);
    int modifyParameter(int p_nId, int p_nValue);
    int modifyParameters(const std::map<int, int>& p_mapValues);
    int modifyParameters(const std::string& p_strText);
    int modifyIdUnEqualParameters(const std::map<int, int>& p_mapValues);
    int modifyIdUnEqualParameters(const std::string& p_strText);
    int isVersionEqual(int p_nVersion);
    int isVersion2Equal(int p_nVersion);

    // What one read of the file tells of its two version numbers.
    enum class VersionCheck {
        Equal,          // both match (999 matches every number)
        OtherVersion2,  // the first matches, the second differs or is not there
        OtherVersion,   // the first differs
        NoVersion,      // read whole, but no pair of id 10000 or not parsed
        Absent,         // not there
        Unreadable      // there, or not known to be absent, but not read
    };
    // The numbers read go to p_pStored and p_pStored2 when given (kNoVersion
    // for one that is not there).
    VersionCheck checkVersions(int p_nVersion, int p_nVersion2, int* p_pStored = nullptr, int* p_pStored2 = nullptr);

    static const int kVersionId = 10000;
    static const int kVersion2Id = 10001;
    static const int kNoVersion = -10000;
    static const int kAnyVersion = 999;

private:
    SensorConfigFile(const SensorConfigFile&) = delete;
    SensorConfigFile& operator=(const SensorConfigFile&) = delete;

    int writeText(const std::string& p_strText);
    int isStoredVersionEqual(int p_nId, int p_nVersion);

    int m_nFileVersion;
    int m_nFileVersion2;
    std::string m_strFilePath;
    DVMutex m_objMutex;
};

#endif
