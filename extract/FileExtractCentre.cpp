#include "extract/FileExtractCentre.h"

#include "commonservice/DVDeviceFileManager.h"
#include "commonservice/DomainNodeFileManager.h"
#include "extract/ConfiguerHandlerFactory.h"
#include "handlers/IConfiguerHandler.h"
#include "extract/MigrationListReader.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "technic/AtomicFileWriter.h"
#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/Property.h"
#include "technic/SqliteConnectionManager.h"
#include "technic/SqliteDBMS.h"
#include "technic/SystemCommand.h"
#include "technic/XmlFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const MACHINE_INFO_FILE = "/mnt/mtd/code/factory_setting/machineinfo.ini";
const char* const IP_SETTING_FILE = "/mnt/mtd/code/factory_setting/ipsetting.ini";
const char* const CLEANUP_COMMANDS[] = {"sh /hd1/program/rm_config_bak_file.sh",
                                        "rm /hd1/program/rm_config_bak_file.sh"};
const int CLEANUP_TIMEOUT_SECONDS = 30;
const char* const BACKUP_SUFFIX = ".bak";
const int DATABASE_MODE = 2;
const char* const COMMIT_RECORD_NAME = "confextract.commit";
const char* const COMMIT_RECORD_HEADER = "confextract commit\n";
const char* const COMMIT_RECORD_END = "end\n";

bool exists(const std::string& devicePath)
{
    return DiskManager::isFileExist(firmwarePath(devicePath).c_str());
}

// Deletes the file at a device path when it is a regular file; false when
// it is something else or cannot be removed.
bool removeRegularFile(const std::string& devicePath)
{
    const std::string path = firmwarePath(devicePath);
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    return DiskManager::removeFile(path.c_str());
}

// Syncs a directory, so that the removals in it are on the disk.
void syncDirectory(const std::string& directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string directoryOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// An item name is a file name in its mode's directory: it must name one
// entry of that directory and nothing outside it.
bool isValidItemName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

FileExtractCentre::FileExtractCentre()
    : m_bRemovalsPending(false)
{
}

FileExtractCentre::~FileExtractCentre()
{
}

bool FileExtractCentre::init(const std::string& listPath, const std::string& nodeTablePath)
{
    if (listPath.empty() || nodeTablePath.empty()) {
        puts("please enter the correct parameters ");
        return false;
    }
    // A command daemon that never answers costs this run one time-out, not
    // one per command.
    setSystemCommandFailFast(true);
    IConfiguerHandler::clearPassedOldFiles();
    if (DVDeviceFileManager::getInstance()->init(nodeTablePath) != 0) {
        puts("FileExtractCentre::init DVDeviceFileManager init failed ");
        return false;
    }
    if (!createConfigFileDirs()) {
        return false;
    }
    removeStaleTemporaries();
    if (!getConfigFileInfoExList(listPath, m_fileInfoList)) {
        puts("FileExtractCentre::init getConfigFileInfoExList  failed ");
        return false;
    }
    if (!getConfigFilePathInfoList(listPath, m_pathInfoList)) {
        puts("FileExtractCentre::init getConfigFilePathInfoList  failed ");
        return false;
    }
    std::string deviceId;
    if (!getDeviceID(deviceId)) {
        puts("FileExtractCentre::init getDeviceID  failed ");
        return false;
    }
    m_strDeviceId = deviceId;
    int protocolVersion = 1;
    if (!getIPProtoVer(protocolVersion)) {
        puts("FileExtractCentre::init getIPProtoVer  failed ");
        return false;
    }
    return readCommitRecord();
}

bool FileExtractCentre::createConfigFileDirs()
{
    DomainNodeFileManager table;
    DVDeviceFileManager::getInstance()->getDomainNodeFileManager(table);
    std::vector<std::string> filePaths;
    table.getAllFilePaths(filePaths);
    for (const std::string& filePath : filePaths) {
        std::string::size_type slash = filePath.rfind('/');
        if (slash == std::string::npos) {
            continue;  // a file of the current directory
        }
        const std::string directory = slash == 0 ? std::string("/") : filePath.substr(0, slash);
        const std::string mapped = firmwarePath(directory);
        if (!DiskManager::isDirExist(mapped.c_str()) && !DiskManager::createDir(mapped.c_str())) {
            printf("create new dir failed :%s \n", filePath.c_str());
            return false;
        }
        if (m_strCommitRecord.empty()) {
            // Beside the first configuration file: a folder this run writes
            // to anyway, on the disk that keeps the new files.
            m_strCommitRecord = (directory == "/" ? std::string() : directory) + "/" + COMMIT_RECORD_NAME;
        }
    }
    return true;
}

void FileExtractCentre::removeStaleTemporaries()
{
    DomainNodeFileManager table;
    DVDeviceFileManager::getInstance()->getDomainNodeFileManager(table);
    std::vector<std::string> filePaths;
    table.getAllFilePaths(filePaths);
    for (const std::string& filePath : filePaths) {
        AtomicFileWriter::removeStaleTemporaries(firmwarePath(filePath));
    }
    if (!m_strCommitRecord.empty()) {
        AtomicFileWriter::removeStaleTemporaries(firmwarePath(m_strCommitRecord));
    }
}

const std::string& FileExtractCentre::getCommitRecordPath() const
{
    return m_strCommitRecord;
}

// The record: a header line, one line per removal ("<kind> <length>
// <path>", the path's length in bytes), an end line.
bool FileExtractCentre::readCommitRecord()
{
    if (m_strCommitRecord.empty() || !exists(m_strCommitRecord)) {
        return true;
    }
    std::string text;
    std::vector<Removal> removals;
    bool whole = XmlFile::readFile(firmwarePath(m_strCommitRecord), text) &&
                 text.compare(0, std::string(COMMIT_RECORD_HEADER).size(), COMMIT_RECORD_HEADER) == 0;
    std::string::size_type pos = std::string(COMMIT_RECORD_HEADER).size();
    while (whole && text.compare(pos, std::string::npos, COMMIT_RECORD_END) != 0) {
        const char kind = pos < text.size() ? text[pos] : '\0';
        if ((kind != 'F' && kind != 'D' && kind != 'B') || pos + 2 >= text.size() || text[pos + 1] != ' ') {
            whole = false;
            break;
        }
        const char* start = text.c_str() + pos + 2;
        char* end = nullptr;
        const unsigned long length = std::strtoul(start, &end, 10);
        const std::string::size_type pathPos = static_cast<std::string::size_type>(end - text.c_str()) + 1;
        if (end == start || *end != ' ' || length == 0 || pathPos + length >= text.size() ||
            text[pathPos + length] != '\n') {
            whole = false;
            break;
        }
        removals.push_back(Removal{kind, text.substr(pathPos, length)});
        pos = pathPos + length + 1;
    }
    if (!whole) {
        // Nothing is removed nor migrated again while it is there.
        printf("FileExtractCentre::init commit record %s unreadable \n", m_strCommitRecord.c_str());
        return false;
    }
    m_pendingRemovals = removals;
    m_bRemovalsPending = true;
    return true;
}

int FileExtractCentre::run()
{
    if (m_bRemovalsPending) {
        // An earlier run saved everything and was stopped while it removed
        // the old items: only its removals are left to do.
        puts("FileExtractCentre::run completing the removals of an earlier run ");
        Singlton<SqliteConnectionManager>::getInstance()->closeAll();
        completeRemovals(m_pendingRemovals);
        return 1;
    }
    for (const ConfigFileInfoEx& item : m_fileInfoList) {
        handleItem(item);
    }
    bool allSaved = DVDeviceFileManager::getInstance()->saveAllXmlFile();
    finish(allSaved);
    return 1;
}

void FileExtractCentre::passFile(const std::string& path, int result)
{
    for (const PassedFile& passed : m_passedFiles) {
        if (passed.path == path) {
            return;
        }
    }
    IConfiguerHandler::passOldFile(path);
    m_passedFiles.push_back(PassedFile{path, result});
}

void FileExtractCentre::handleItem(const ConfigFileInfoEx& item)
{
    const std::string& name = item.getName();
    const int mode = item.getMode();
    std::string path;
    if (!getConfigFilePath(mode, name, path)) {
        return;
    }
    if (!isValidItemName(name)) {
        printf("handle \"%s\" invalid name \n", name.c_str());
        return;
    }
    if (!item.getIsUpdata()) {
        if (mode != DATABASE_MODE) {
            passFile(path, 0);
        }
        return;
    }
    // An old file whose item was passed already is gone for this run.
    const bool present = mode == DATABASE_MODE ? exists(path) : IConfiguerHandler::isOldFilePresent(path);
    if (!present) {
        printf("handle %s no exist \n", path.c_str());
        return;
    }

    const OldDBReaderFrame::ReadTally before = OldDBReaderFrame::getReadTally();
    std::unique_ptr<IConfiguerHandler> handler = createConfiguerHandler(name);
    handler->setDeviceId(m_strDeviceId);
    int nRet = handler->configuerHandler(path);
    printf("handle %s %s nRet:%d \n", path.c_str(), name.c_str(), nRet);
    handler.reset();

    if (nRet == 0) {
        for (const char* command : CLEANUP_COMMANDS) {
            sy_system(command, CLEANUP_TIMEOUT_SECONDS);
        }
    }
    if (mode != DATABASE_MODE) {
        passFile(path, nRet);
        return;
    }
    if (nRet != 0) {
        // A table without a row for this device has nothing to lose; any
        // other failure keeps the database.
        const OldDBReaderFrame::ReadTally after = OldDBReaderFrame::getReadTally();
        const bool onlyNoRow = after.noRow > before.noRow && after.rows == before.rows &&
                               after.failedQueries == before.failedQueries &&
                               after.databaseErrors == before.databaseErrors;
        if (!onlyNoRow) {
            m_failedTables.push_back(FailedTable{name, nRet});
        }
    }
}

void FileExtractCentre::finish(bool p_bAllSaved)
{
    Singlton<SqliteConnectionManager>::getInstance()->closeAll();
    std::vector<Removal> removals;
    if (!planRemovals(p_bAllSaved, removals) || removals.empty()) {
        return;
    }
    if (!writeCommitRecord(removals)) {
        printf("FileExtractCentre::finish commit record %s not written, old items kept \n",
               m_strCommitRecord.c_str());
        return;
    }
    completeRemovals(removals);
}

bool FileExtractCentre::planRemovals(bool allSaved, std::vector<Removal>& removals)
{
    std::string database;
    for (const ConfigFilePathInfo& info : m_pathInfoList) {
        if (info.getMode() == DATABASE_MODE && exists(info.getDir())) {
            database = info.getDir();
            break;
        }
    }

    // Reasons to keep every old item: a new file that is not on the disk,
    // or an old database that stays (its tables would win over the old
    // files on the next run).
    std::string keepAll;
    std::vector<std::string> databaseLines;
    const OldDBReaderFrame::ReadTally tally = OldDBReaderFrame::getReadTally();
    if (!allSaved) {
        keepAll = "configuration files not saved";
        databaseLines.push_back(keepAll);
    } else if (tally.databaseErrors > 0) {
        keepAll = "old database kept";
        databaseLines.push_back(std::string("database unreadable (") +
                                SqliteDBMS::describeResultCode(tally.firstDatabaseError) + ")");
    } else if (!m_failedTables.empty()) {
        keepAll = "old database kept";
        for (const FailedTable& table : m_failedTables) {
            databaseLines.push_back(table.name + " nRet:" + std::to_string(table.result));
        }
    }
    if (!keepAll.empty()) {
        if (!database.empty()) {
            for (const std::string& line : databaseLines) {
                printf("FileExtractCentre::finish keep %s, %s \n", database.c_str(), line.c_str());
            }
        }
        for (const PassedFile& passed : m_passedFiles) {
            printf("FileExtractCentre::finish keep %s, %s \n", passed.path.c_str(), keepAll.c_str());
        }
        return false;
    }

    if (!database.empty()) {
        removals.push_back(Removal{'D', database});
        removals.push_back(Removal{'B', database + BACKUP_SUFFIX});
    }
    for (const PassedFile& passed : m_passedFiles) {
        if (passed.result != 0) {
            printf("FileExtractCentre::finish keep %s, nRet:%d \n", passed.path.c_str(), passed.result);
            continue;
        }
        removals.push_back(Removal{'F', passed.path});
        removals.push_back(Removal{'F', passed.path + BACKUP_SUFFIX});
    }
    return true;
}

bool FileExtractCentre::writeCommitRecord(const std::vector<Removal>& removals)
{
    if (m_strCommitRecord.empty()) {
        return false;
    }
    std::string text = COMMIT_RECORD_HEADER;
    for (const Removal& removal : removals) {
        text += removal.kind;
        text += ' ';
        text += std::to_string(removal.path.size());
        text += ' ';
        text += removal.path;
        text += '\n';
    }
    text += COMMIT_RECORD_END;
    // Written whole and synced, with its folder, before the first removal.
    return AtomicFileWriter::replaceFile(firmwarePath(m_strCommitRecord), text);
}

void FileExtractCentre::completeRemovals(const std::vector<Removal>& removals)
{
    std::set<std::string> directories;
    for (const Removal& removal : removals) {
        if (!exists(removal.path)) {
            continue;
        }
        if (!removeRegularFile(removal.path)) {
            if (removal.kind == 'F') {
                printf("delete file  %s failed\n", removal.path.c_str());
            } else if (removal.kind == 'D') {
                printf("rm %s failed\n", removal.path.c_str());
            } else {
                printf("rm %s failed \n", removal.path.c_str());
            }
            continue;
        }
        directories.insert(directoryOf(firmwarePath(removal.path)));
    }
    // The removals reach the disk before the record goes: a power cut in
    // between repeats them, never the migration.
    for (const std::string& directory : directories) {
        syncDirectory(directory);
    }
    const std::string record = firmwarePath(m_strCommitRecord);
    if (!m_strCommitRecord.empty() && ::unlink(record.c_str()) == 0) {
        syncDirectory(directoryOf(record));
    }
}

bool FileExtractCentre::getDeviceID(std::string& deviceId)
{
    Property property(firmwarePath(MACHINE_INFO_FILE));
    if (!property.load()) {
        return false;
    }
    bool found = property.getProperty("BarCode", deviceId);
    property.close();
    return found;
}

bool FileExtractCentre::getIPProtoVer(int& protocolVersion)
{
    Property property(firmwarePath(IP_SETTING_FILE));
    if (!property.load()) {
        return false;
    }
    bool found = property.getProperty("ProtocolVersion", protocolVersion);
    property.close();
    return found;
}

bool FileExtractCentre::getConfigFilePathInfo(int mode, ConfigFilePathInfo& info)
{
    for (const ConfigFilePathInfo& entry : m_pathInfoList) {
        if (entry.getMode() == mode) {
            info = entry;
            return true;
        }
    }
    return false;
}

bool FileExtractCentre::getConfigFilePath(int mode, const std::string& name, std::string& path)
{
    ConfigFilePathInfo info;
    if (!getConfigFilePathInfo(mode, info)) {
        return false;
    }
    if (mode == DATABASE_MODE) {
        path = info.getDir();
    } else {
        path = info.getDir() + "/" + name;
    }
    return true;
}

void FileExtractCentre::deleteConfigFile(const std::string& path)
{
    const std::string backup = path + BACKUP_SUFFIX;
    for (const std::string* target : {&path, &backup}) {
        if (exists(*target) && !removeRegularFile(*target)) {
            printf("delete file  %s failed\n", target->c_str());
        }
    }
}
