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

#include <cerrno>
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
// The name of a kept copy: the old name with this behind it, and ".<n>"
// after that when an earlier copy has the name.
const char* const KEPT_SUFFIX = ".kept";

bool exists(const std::string& devicePath)
{
    return DiskManager::isFileExist(firmwarePath(devicePath).c_str());
}

// Whether anything is at a device path, a dangling symbolic link included.
bool entryExists(const std::string& devicePath)
{
    struct stat info;
    return ::lstat(firmwarePath(devicePath).c_str(), &info) == 0;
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

// Whether an entry is one that the removal of old items touches: a regular
// file, or a symbolic link (as the link).
bool isRemovable(const struct stat& info)
{
    return S_ISREG(info.st_mode) || S_ISLNK(info.st_mode);
}

// Whether something is at a device path that the removal of old items never
// touches (a folder, a device, a socket): it is left where it is.
bool isLeftInPlace(const std::string& devicePath)
{
    struct stat info;
    return ::lstat(firmwarePath(devicePath).c_str(), &info) == 0 && !isRemovable(info);
}

// Whether two device paths name the same file (not a folder): what a keep-aside
// cut off between its link and its removal leaves.
bool isSameFile(const std::string& first, const std::string& second)
{
    struct stat firstInfo;
    struct stat secondInfo;
    return ::lstat(firmwarePath(first).c_str(), &firstInfo) == 0 &&
           ::lstat(firmwarePath(second).c_str(), &secondInfo) == 0 && !S_ISDIR(firstInfo.st_mode) &&
           firstInfo.st_dev == secondInfo.st_dev && firstInfo.st_ino == secondInfo.st_ino;
}

// Deletes an old item at a device path: a regular file, or a symbolic link
// (the link, never what it points to). False for anything else or when it
// cannot be removed.
bool removeOldItem(const std::string& devicePath)
{
    const std::string path = firmwarePath(devicePath);
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !isRemovable(info)) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

// Whether a hard link failed because the file system never makes one there
// (FAT refuses them, another file system cannot hold one, the file has as
// many names as it can have), not because of a fault of the disk.
bool isLinkRefused(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK;
}

// Moves the entry at one device path to another that nothing takes: a
// second name is made for it first (an existing entry at the target is
// never replaced), then the first name goes. Done again after a kill at any
// point, it ends the same: a target that is already the same entry only
// lets the first name go. A folder is renamed when the target is free, and
// so is a file where the file system refuses a second name: the target was
// found free just before, and a rename leaves the entry under one of the two
// names whenever it is cut off.
bool moveAside(const std::string& from, const std::string& to)
{
    const std::string source = firmwarePath(from);
    const std::string target = firmwarePath(to);
    struct stat sourceInfo;
    if (::lstat(source.c_str(), &sourceInfo) != 0) {
        return true;  // moved already
    }
    struct stat targetInfo;
    if (::lstat(target.c_str(), &targetInfo) == 0) {
        const bool same = targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino;
        return same && !S_ISDIR(sourceInfo.st_mode) && ::unlink(source.c_str()) == 0;
    }
    if (S_ISDIR(sourceInfo.st_mode)) {
        return ::rename(source.c_str(), target.c_str()) == 0;
    }
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), 0) != 0) {
        return isLinkRefused(errno) && ::rename(source.c_str(), target.c_str()) == 0;
    }
    return ::unlink(source.c_str()) == 0;
}

// An item name is a file name in its mode's directory: it must name one
// entry of that directory and nothing outside it.
bool isValidItemName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

FileExtractCentre::FileExtractCentre()
    : m_bDatabaseRead(false)
    , m_bDatabaseRowRead(false)
    , m_bDatabaseRowMissing(false)
    , m_bRemovalsPending(false)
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
    // One "<length> <path>" field starting at pos, followed by the character
    // 'after'; pos moves behind that character.
    // A length longer than the rest of the text ends the reading at its
    // digits, however many they are: the record is damaged.
    auto readPath = [&text](std::string::size_type& pos, char after, std::string& path) {
        const std::string::size_type size = text.size();
        std::string::size_type end = pos;
        std::string::size_type length = 0;
        while (end < size && text[end] >= '0' && text[end] <= '9') {
            const std::string::size_type digit = static_cast<std::string::size_type>(text[end] - '0');
            if (length > (size - digit) / 10) {
                return false;
            }
            length = length * 10 + digit;
            ++end;
        }
        if (end == pos || end >= size || text[end] != ' ' || length == 0) {
            return false;
        }
        const std::string::size_type pathPos = end + 1;
        if (length >= size - pathPos || text[pathPos + length] != after) {
            return false;
        }
        path = text.substr(pathPos, length);
        pos = pathPos + length + 1;
        return true;
    };
    while (whole && text.compare(pos, std::string::npos, COMMIT_RECORD_END) != 0) {
        const char kind = pos < text.size() ? text[pos] : '\0';
        if ((kind != 'F' && kind != 'D' && kind != 'B' && kind != 'K') || pos + 2 >= text.size() ||
            text[pos + 1] != ' ') {
            whole = false;
            break;
        }
        pos += 2;
        Removal removal{kind, std::string(), std::string()};
        whole = kind == 'K' ? readPath(pos, ' ', removal.path) && readPath(pos, '\n', removal.target)
                            : readPath(pos, '\n', removal.path);
        if (whole) {
            removals.push_back(removal);
        }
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
        completeRemovals(m_pendingRemovals, true);
        return 1;
    }
    for (const ConfigFileInfoEx& item : m_fileInfoList) {
        handleItem(item);
    }
    countGivenWayLeft();
    bool allSaved = DVDeviceFileManager::getInstance()->saveAllXmlFile();
    finish(allSaved);
    return 1;
}

void FileExtractCentre::passFile(const std::string& path, int result, bool migrated)
{
    for (const PassedFile& passed : m_passedFiles) {
        if (passed.path == path) {
            return;
        }
    }
    IConfiguerHandler::passOldFile(path);
    m_passedFiles.push_back(PassedFile{path, result, migrated});
}

bool FileExtractCentre::isCarried(const std::string& normalisedPath) const
{
    for (const PassedFile& passed : m_passedFiles) {
        if (passed.migrated && passed.result == 0 && IConfiguerHandler::normalisedPath(passed.path) == normalisedPath) {
            return true;
        }
    }
    return false;
}

void FileExtractCentre::handleGivenWayTo(const std::string& path)
{
    // An item that left its data to this old file is handled again right
    // after the file's own item when that item did not migrate it (it
    // failed, or the file is only removed): the file is passed now, so the
    // item reads its own data, and the items after it in the list still
    // write over what it writes, as when the file is not there.
    const std::string normalised = IConfiguerHandler::normalisedPath(path);
    std::vector<GivenWay> waiting;
    std::vector<GivenWay> others;
    for (const GivenWay& entry : m_givenWay) {
        (entry.path == normalised ? waiting : others).push_back(entry);
    }
    if (waiting.empty()) {
        return;
    }
    m_givenWay.swap(others);
    if (isCarried(normalised)) {
        return;
    }
    for (const GivenWay& entry : waiting) {
        handleItem(entry.item);
    }
}

void FileExtractCentre::countGivenWayLeft()
{
    // An item still waiting gave way to a file that no item of the run
    // passed: nothing carried its data, and its table counts as failed.
    for (const GivenWay& entry : m_givenWay) {
        m_failedTables.push_back(entry.item.getName() + " gave way to " + entry.path);
    }
    m_givenWay.clear();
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
            passFile(path, 0, false);
            handleGivenWayTo(path);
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
    if (mode == DATABASE_MODE) {
        m_bDatabaseRead = true;
    }
    int nRet = handler->configuerHandler(path);
    printf("handle %s %s nRet:%d \n", path.c_str(), name.c_str(), nRet);
    handler.reset();
    for (const std::string& given : IConfiguerHandler::takeGivenWay()) {
        m_givenWay.push_back(GivenWay{item, given});
    }

    if (nRet == 0) {
        for (const char* command : CLEANUP_COMMANDS) {
            sy_system(command, CLEANUP_TIMEOUT_SECONDS);
        }
    }
    if (mode != DATABASE_MODE) {
        passFile(path, nRet, true);
        handleGivenWayTo(path);
        return;
    }
    const OldDBReaderFrame::ReadTally after = OldDBReaderFrame::getReadTally();
    if (after.rows > before.rows) {
        m_bDatabaseRowRead = true;
    }
    if (after.noRow > before.noRow) {
        m_bDatabaseRowMissing = true;
    }
    if (nRet != 0) {
        // A table without a row for this device has nothing to lose; any
        // other failure keeps the database.
        const bool onlyNoRow = after.noRow > before.noRow && after.rows == before.rows &&
                               after.failedQueries == before.failedQueries &&
                               after.databaseErrors == before.databaseErrors;
        if (!onlyNoRow) {
            m_failedTables.push_back(name + " nRet:" + std::to_string(nRet));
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
    // Every new file is on the disk: an old item left in place would be
    // migrated again over newer settings by every later boot. Without a
    // record, the steps are done all the same; a kill among them only has
    // the next boot migrate again what is still there.
    const bool recorded = writeCommitRecord(removals);
    if (!recorded) {
        printf("FileExtractCentre::finish commit record %s not written, going on without it \n",
               m_strCommitRecord.c_str());
    }
    completeRemovals(removals, recorded);
}

bool FileExtractCentre::planRemovals(bool allSaved, std::vector<Removal>& removals)
{
    // The database the table items used, when one of them read it; a mode
    // entry that no item read is never touched.
    std::string database;
    if (!m_bDatabaseRead || !getConfigFilePath(DATABASE_MODE, std::string(), database) || !entryExists(database)) {
        database.clear();
    }

    if (!allSaved) {
        // A new file that is not on the disk: every old item stays where it
        // is, and the next run migrates again.
        const char* const line = "configuration files not saved";
        if (!database.empty()) {
            printf("FileExtractCentre::finish keep %s, %s \n", database.c_str(), line);
        }
        for (const PassedFile& passed : m_passedFiles) {
            printf("FileExtractCentre::finish keep %s, %s \n", passed.path.c_str(), line);
        }
        return false;
    }

    // Everything is saved: what the run migrated goes, what it could not
    // migrate is kept aside, where no later run finds it (those steps come
    // last).
    std::vector<Removal> keeps;
    // Names a kept copy cannot take: what a list entry can reach, and the
    // copies planned before it.
    std::set<std::string> taken = listedPaths();
    std::vector<std::string> databaseLines;
    const OldDBReaderFrame::ReadTally tally = OldDBReaderFrame::getReadTally();
    if (tally.databaseErrors > 0) {
        databaseLines.push_back(std::string("database unreadable (") +
                                SqliteDBMS::describeResultCode(tally.firstDatabaseError) + ")");
    } else {
        databaseLines = m_failedTables;
    }
    if (databaseLines.empty() && m_bDatabaseRowMissing && !m_bDatabaseRowRead) {
        // Its tables were read and none gave a row: nothing of it reached the
        // new files, and it, or its backup, may be the only copy of the
        // settings (rows under another device id, a main file that lost its
        // rows), so neither is removed.
        databaseLines.push_back("no row read");
    }
    if (!database.empty()) {
        if (databaseLines.empty()) {
            removals.push_back(Removal{'D', database, std::string()});
            removals.push_back(Removal{'B', database + BACKUP_SUFFIX, std::string()});
        } else {
            for (const std::string& line : databaseLines) {
                printf("FileExtractCentre::finish keep %s, %s \n", database.c_str(), line.c_str());
            }
            planKeepAside(database, taken, keeps);
            planKeepAside(database + BACKUP_SUFFIX, taken, keeps);
        }
    }
    for (const PassedFile& passed : m_passedFiles) {
        if (passed.result != 0) {
            printf("FileExtractCentre::finish keep %s, nRet:%d \n", passed.path.c_str(), passed.result);
            planKeepAside(passed.path, taken, keeps);
            planKeepAside(passed.path + BACKUP_SUFFIX, taken, keeps);
            continue;
        }
        planRemoval(passed.path, removals);
        planRemoval(passed.path + BACKUP_SUFFIX, removals);
    }
    removals.insert(removals.end(), keeps.begin(), keeps.end());
    return true;
}

std::set<std::string> FileExtractCentre::listedPaths()
{
    std::set<std::string> listed;
    for (const ConfigFileInfoEx& item : m_fileInfoList) {
        std::string itemPath;
        if (getConfigFilePath(item.getMode(), item.getName(), itemPath)) {
            listed.insert(IConfiguerHandler::normalisedPath(itemPath));
            listed.insert(IConfiguerHandler::normalisedPath(itemPath + BACKUP_SUFFIX));
        }
    }
    for (const ConfigFilePathInfo& info : m_pathInfoList) {
        if (info.getMode() == DATABASE_MODE) {
            listed.insert(IConfiguerHandler::normalisedPath(info.getDir()));
            listed.insert(IConfiguerHandler::normalisedPath(info.getDir() + BACKUP_SUFFIX));
        }
    }
    return listed;
}

void FileExtractCentre::planRemoval(const std::string& path, std::vector<Removal>& removals)
{
    if (isLeftInPlace(path)) {
        printf("FileExtractCentre::finish leave %s, neither a file nor a link \n", path.c_str());
        return;
    }
    removals.push_back(Removal{'F', path, std::string()});
}

void FileExtractCentre::planKeepAside(const std::string& path, std::set<std::string>& taken,
                                      std::vector<Removal>& removals)
{
    if (!entryExists(path)) {
        return;
    }
    for (unsigned int n = 0;; ++n) {
        const std::string target = path + KEPT_SUFFIX + (n == 0 ? std::string() : "." + std::to_string(n));
        const std::string normalised = IConfiguerHandler::normalisedPath(target);
        if (taken.count(normalised) == 0 && (!entryExists(target) || isSameFile(path, target))) {
            taken.insert(normalised);
            removals.push_back(Removal{'K', path, target});
            return;
        }
    }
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
        if (removal.kind == 'K') {
            text += ' ';
            text += std::to_string(removal.target.size());
            text += ' ';
            text += removal.target;
        }
        text += '\n';
    }
    text += COMMIT_RECORD_END;
    // Written whole and synced, with its folder, before the first removal.
    return AtomicFileWriter::replaceFile(firmwarePath(m_strCommitRecord), text);
}

void FileExtractCentre::completeRemovals(const std::vector<Removal>& removals, bool recorded)
{
    // Every folder that a step changes, whether this run or an earlier one
    // that was cut off did it.
    std::set<std::string> directories;
    std::vector<Removal> left;
    for (const Removal& removal : removals) {
        directories.insert(DiskManager::directoryOf(firmwarePath(removal.path)));
        if (removal.kind == 'K') {
            directories.insert(DiskManager::directoryOf(firmwarePath(removal.target)));
            const bool present = entryExists(removal.path);
            if (!moveAside(removal.path, removal.target)) {
                printf("FileExtractCentre::finish %s not kept aside as %s \n", removal.path.c_str(),
                       removal.target.c_str());
                left.push_back(removal);
            } else if (present) {
                printf("FileExtractCentre::finish %s kept as %s \n", removal.path.c_str(), removal.target.c_str());
            }
            continue;
        }
        if (!entryExists(removal.path)) {
            continue;
        }
        if (isLeftInPlace(removal.path)) {
            // Never removed, so never a step to try again.
            printf("FileExtractCentre::finish leave %s, neither a file nor a link \n", removal.path.c_str());
            continue;
        }
        if (!removeOldItem(removal.path)) {
            if (removal.kind == 'F') {
                printf("delete file  %s failed\n", removal.path.c_str());
            } else if (removal.kind == 'D') {
                printf("rm %s failed\n", removal.path.c_str());
            } else {
                printf("rm %s failed \n", removal.path.c_str());
            }
            left.push_back(removal);
        }
    }
    // The removals reach the disk before the record goes: a power cut in
    // between repeats them, never the migration.
    for (const std::string& directory : directories) {
        DiskManager::syncDir(directory);
    }
    if (m_strCommitRecord.empty()) {
        return;
    }
    const std::string record = firmwarePath(m_strCommitRecord);
    if (left.empty()) {
        if (!recorded) {
            return;
        }
        if (::unlink(record.c_str()) == 0) {
            DiskManager::syncDir(DiskManager::directoryOf(record));
        }
        return;
    }
    // What could not be done stays recorded, so the next run only tries it
    // again and migrates nothing. When the shorter record cannot be written,
    // the whole one stays: what is done is skipped. A run without a record
    // still tries to leave one for what is left.
    if (writeCommitRecord(left) || recorded) {
        printf("FileExtractCentre::finish commit record %s kept \n", m_strCommitRecord.c_str());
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
