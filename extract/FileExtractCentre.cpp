#include "extract/FileExtractCentre.h"

#include "commonservice/DVDeviceFileManager.h"
#include "commonservice/DomainNodeFileManager.h"
#include "extract/ConfiguerHandlerFactory.h"
#include "extract/MigrationEnd.h"
#include "handlers/IConfiguerHandler.h"
#include "extract/MigrationListReader.h"
#include "extract/RunLock.h"
#include "oldconfig/OldDBReaderFrame.h"
#include "technic/AtomicFileWriter.h"
#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/Property.h"
#include "technic/SqliteConnectionManager.h"
#include "technic/SqliteDBMS.h"
#include "technic/SystemCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace {

const char* const MACHINE_INFO_FILE = "/mnt/mtd/code/factory_setting/machineinfo.ini";
const char* const IP_SETTING_FILE = "/mnt/mtd/code/factory_setting/ipsetting.ini";
const char* const CLEANUP_COMMANDS[] = {"sh /hd1/program/rm_config_bak_file.sh",
                                        "rm /hd1/program/rm_config_bak_file.sh"};
const int CLEANUP_TIMEOUT_SECONDS = 30;
const char* const BACKUP_SUFFIX = ".bak";
const int DATABASE_MODE = 2;
const char* const COMMIT_RECORD_NAME = "confextract.commit";
// Beside the commit record: the lock that a second run waits on.
const char* const LOCK_FILE_NAME = "confextract.lock";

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
    , m_bDeviceRowRead(false)
    , m_bDeviceRowMissing(false)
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
    if (initSteps(listPath, nodeTablePath)) {
        return true;
    }
    // A run that cannot start writes no configuration file, not even one
    // that was not there: what it loaded is let go unsaved.
    DVDeviceFileManager::getInstance()->discard();
    return false;
}

bool FileExtractCentre::initSteps(const std::string& listPath, const std::string& nodeTablePath)
{
    // A command daemon that never answers costs this run one time-out, not
    // one per command.
    setSystemCommandFailFast(true);
    IConfiguerHandler::clearPassedOldFiles();
    // The node table is read once: the folders of the configuration files
    // are made from it and the tree is locked before any file of it is
    // loaded (a second run waits here until the first has saved and ended,
    // and then loads what it left), and the file manager takes the same
    // table.
    DomainNodeFileManager table;
    if (table.load(nodeTablePath) != 0) {
        puts("FileExtractCentre::init DVDeviceFileManager init failed ");
        return false;
    }
    if (!createConfigFileDirs(table)) {
        return false;
    }
    if (!m_end.getRecordPath().empty()) {
        RunLock::take(DiskManager::directoryOf(m_end.getRecordPath()) + "/" + LOCK_FILE_NAME);
    }
    if (DVDeviceFileManager::getInstance()->init(table) != 0) {
        puts("FileExtractCentre::init DVDeviceFileManager init failed ");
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

bool FileExtractCentre::createConfigFileDirs(const DomainNodeFileManager& table)
{
    std::vector<std::string> filePaths;
    table.getAllFilePaths(filePaths);
    for (const std::string& filePath : filePaths) {
        std::string::size_type slash = filePath.rfind('/');
        if (slash == std::string::npos) {
            continue;  // a file of the current directory
        }
        const std::string directory = slash == 0 ? std::string("/") : filePath.substr(0, slash);
        const std::string mapped = firmwarePath(directory);
        // A lookup that fails for another reason than ENOENT says nothing of
        // the folder: it is looked at once more, and then counts as a folder
        // that cannot be made.
        DiskManager::PathState folder = DiskManager::lookup(mapped.c_str());
        if (folder == DiskManager::PathState::Unknown) {
            folder = DiskManager::lookup(mapped.c_str());
        }
        if (folder == DiskManager::PathState::Unknown ||
            (folder == DiskManager::PathState::Absent && !DiskManager::createDir(mapped.c_str()))) {
            printf("create new dir failed :%s \n", filePath.c_str());
            return false;
        }
        if (m_end.getRecordPath().empty()) {
            // Beside the first configuration file: a folder this run writes
            // to anyway, on the disk that keeps the new files.
            m_end.setRecordPath((directory == "/" ? std::string() : directory) + "/" + COMMIT_RECORD_NAME);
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
    if (!m_end.getRecordPath().empty()) {
        AtomicFileWriter::removeStaleTemporaries(firmwarePath(m_end.getRecordPath()));
    }
}

const std::string& FileExtractCentre::getCommitRecordPath() const
{
    return m_end.getRecordPath();
}

bool FileExtractCentre::readCommitRecord()
{
    return m_end.readRecord();
}

int FileExtractCentre::run()
{
    if (m_end.isRecordPending()) {
        // An earlier run saved everything and was stopped while it removed
        // the old items: only its removals are left to do.
        puts("FileExtractCentre::run completing the removals of an earlier run ");
        Singlton<SqliteConnectionManager>::getInstance()->closeAll();
        m_end.completeRecord();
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

void FileExtractCentre::passFile(const ConfigFileInfoEx& item, const std::string& path, int result, bool migrated)
{
    for (const PassedFile& passed : m_passedFiles) {
        if (passed.path == path) {
            return;
        }
    }
    IConfiguerHandler::passOldFile(path);
    m_passedFiles.push_back(PassedFile{path, result, migrated, item.getName(), positionOf(item)});
}

std::size_t FileExtractCentre::positionOf(const ConfigFileInfoEx& item) const
{
    std::size_t position = 0;
    while (position < m_fileInfoList.size() && (m_fileInfoList[position].getName() != item.getName() ||
                                               m_fileInfoList[position].getMode() != item.getMode())) {
        ++position;
    }
    return position;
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
            passFile(item, path, 0, false);
            handleGivenWayTo(path);
        }
        return;
    }
    // An old file whose item was passed already is gone for this run.
    const DiskManager::PathState state = mode == DATABASE_MODE ? DiskManager::lookup(firmwarePath(path).c_str())
                                                               : IConfiguerHandler::oldFileState(path);
    if (state == DiskManager::PathState::Absent) {
        printf("handle %s no exist \n", path.c_str());
        return;
    }
    if (state == DiskManager::PathState::Unknown) {
        const int error = errno;
        if (mode != DATABASE_MODE) {
            // It may be there: it is neither read nor ended by this run, and
            // the next boot migrates it.
            printf("handle %s cannot be looked up (%s), left for the next boot \n", path.c_str(),
                   std::strerror(error));
            m_unlookedFiles.push_back(PassedFile{path, -1, false, name, positionOf(item)});
            return;
        }
        // The database may be there: the table counts as failed, so the
        // end keeps the database rather than remove it with the table's rows.
        printf("handle %s %s cannot be looked up (%s) \n", path.c_str(), name.c_str(), std::strerror(error));
        m_bDatabaseRead = true;
        m_failedTables.push_back(name + " cannot be looked up");
        return;
    }

    const OldDBReaderFrame::ReadTally before = OldDBReaderFrame::getReadTally();
    if (mode == DATABASE_MODE) {
        m_bDatabaseRead = true;
    }
    int nRet = -1;
    std::unique_ptr<IConfiguerHandler> handler;
    if (DiskManager::isSpecialFile(firmwarePath(path).c_str())) {
        // A named pipe, a socket or a device in place of an old item is never
        // opened: a read could wait for ever (a pipe without a writer). The
        // item fails, and the end leaves the entry where it is.
        printf("handle %s neither a file nor a folder \n", path.c_str());
    } else {
        handler = createConfiguerHandler(name);
        handler->setDeviceId(m_strDeviceId);
        nRet = handler->configuerHandler(path);
    }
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
        passFile(item, path, nRet, true);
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
    if (after.deviceRows > before.deviceRows) {
        m_bDeviceRowRead = true;
    }
    if (after.deviceNoRow > before.deviceNoRow) {
        m_bDeviceRowMissing = true;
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
    if (!planEnd(p_bAllSaved) || m_end.isEmpty()) {
        return;
    }
    m_end.carryOut();
}

bool FileExtractCentre::planEnd(bool allSaved)
{
    // The database the table items used, when one of them read it; a mode
    // entry that no item read is never touched.
    std::string database;
    // A database whose lookup fails is planned as one that is there: its
    // steps fail and stay to be done, rather than leave it to be migrated
    // again.
    if (!m_bDatabaseRead || !getConfigFilePath(DATABASE_MODE, std::string(), database) ||
        MigrationEnd::lookup(database) == DiskManager::PathState::Absent) {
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
    // migrate is kept aside, where no later run finds it; the database is
    // planned first, the files after it in list order. A kept copy never
    // takes a name that a list entry can reach.
    m_end.setReachableNames(listedPaths());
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
        // settings, so neither is removed.
        databaseLines.push_back("no row read");
    }
    if (databaseLines.empty() && m_bDeviceRowMissing && !m_bDeviceRowRead) {
        // Its tables were read and none of those read by the device id gave a
        // row, however many rows the tables read whole (privileges,
        // dictionaries) gave: nothing of this camera's own settings reached
        // the new files. Its rows are under another device id, or the main
        // file lost the rows of its device tables while its backup may still
        // hold them: neither is removed.
        databaseLines.push_back("no row of the device read");
    }
    std::vector<EndingItem> items;
    if (!database.empty()) {
        EndingItem tables{database, true, {}, {}, false, databaseLines.empty()};
        for (std::size_t position = 0; position < m_fileInfoList.size(); ++position) {
            const ConfigFileInfoEx& item = m_fileInfoList[position];
            if (item.getMode() == DATABASE_MODE && item.getIsUpdata() && isValidItemName(item.getName())) {
                tables.names.push_back(item.getName());
                tables.positions.push_back(position);
            }
        }
        if (databaseLines.empty()) {
            m_end.removeDatabase(database);
        } else {
            for (const std::string& line : databaseLines) {
                printf("FileExtractCentre::finish keep %s, %s \n", database.c_str(), line.c_str());
            }
            tables.left = !m_end.keepAside(database);
        }
        items.push_back(tables);
    }
    for (const PassedFile& passed : m_passedFiles) {
        EndingItem file{passed.path, false, {passed.name}, {passed.position}, false, false};
        if (passed.result != 0) {
            printf("FileExtractCentre::finish keep %s, nRet:%d \n", passed.path.c_str(), passed.result);
            file.left = !m_end.keepAside(passed.path);
        } else {
            m_end.removeOldFile(passed.path);
            file.removed = passed.migrated;
        }
        items.push_back(file);
    }
    for (const PassedFile& unlooked : m_unlookedFiles) {
        items.push_back(EndingItem{unlooked.path, false, {unlooked.name}, {unlooked.position}, true, false});
    }
    leaveWithLeftItems(items);
    return true;
}

void FileExtractCentre::leaveWithLeftItems(std::vector<EndingItem>& items)
{
    // An item whose area the list hands to a later item, or that leaves its
    // data to an old file, gives way to that item. One left in place for the
    // next boot is migrated again there: every migrated file it gave way to
    // must be there too, or the item's own values would stay in their place.
    // The same holds for each file left so, in turn.
    const auto gaveWay = [](const std::string& earlier, std::size_t earlierPosition, const std::string& later,
                            std::size_t laterPosition) {
        if (itemGivenWayToBy(earlier) == later) {
            return true;
        }
        if (laterPosition <= earlierPosition) {
            return false;
        }
        for (const std::string& area : domainNamesWrittenBy(earlier)) {
            for (const std::string& laterArea : domainNamesWrittenBy(later)) {
                if (area == laterArea) {
                    return true;
                }
            }
        }
        return false;
    };
    const auto describe = [](const EndingItem& item, std::size_t index) {
        return item.database ? item.names[index] + " of " + item.path : item.path;
    };
    std::vector<std::size_t> pending;
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].left) {
            pending.push_back(index);
        }
    }
    while (!pending.empty()) {
        const EndingItem left = items[pending.back()];
        pending.pop_back();
        for (std::size_t other = 0; other < items.size(); ++other) {
            EndingItem& candidate = items[other];
            for (std::size_t u = 0; candidate.removed && u < left.names.size(); ++u) {
                for (std::size_t v = 0; candidate.removed && v < candidate.names.size(); ++v) {
                    if (!gaveWay(left.names[u], left.positions[u], candidate.names[v], candidate.positions[v])) {
                        continue;
                    }
                    printf("FileExtractCentre::finish leave %s, %s gave way to %s and is left for the next boot \n",
                           candidate.path.c_str(), describe(left, u).c_str(),
                           candidate.database ? ("its " + candidate.names[v]).c_str() : "it");
                    m_end.leaveInPlace(candidate.path);
                    candidate.removed = false;
                    candidate.left = true;
                    pending.push_back(other);
                }
            }
        }
    }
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
        if (DiskManager::lookup(firmwarePath(*target).c_str()) != DiskManager::PathState::Absent &&
            !removeRegularFile(*target)) {
            printf("delete file  %s failed\n", target->c_str());
        }
    }
}
