#include "extract/FileExtractCentre.h"

#include "commonservice/DVDeviceFileManager.h"
#include "commonservice/DomainNodeFileManager.h"
#include "extract/ConfiguerHandlerFactory.h"
#include "extract/EndPlan.h"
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
const int DATABASE_MODE = 2;
const char* const COMMIT_RECORD_NAME = "confextract.commit";
// Beside the commit record: the lock that a second run waits on.
const char* const LOCK_FILE_NAME = "confextract.lock";

// An item name is a file name in its mode's directory: it must name one
// entry of that directory and nothing outside it.
bool isValidItemName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

FileExtractCentre::FileExtractCentre()
    : m_database{std::string(), {}, std::string(), 0, false, false, false, false, {}}
    , m_bDatabaseRead(false)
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
    errno = 0;
    const int loaded = table.load(nodeTablePath);
    if (loaded != 0) {
        // The file and what was wrong with it, then the line of any start
        // of the file manager that fails.
        const int error = errno;
        const std::string why = loaded == -6 ? "holds no node table"
                                : error == 0 ? "is empty"
                                             : "cannot be read (" + std::string(std::strerror(error)) + ")";
        printf("FileExtractCentre::init node table %s %s \n", nodeTablePath.c_str(), why.c_str());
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
        AtomicFileWriter::removeStaleTemporaries(firmwarePath(m_end.getKeptRecordPath()));
    }
}

const std::string& FileExtractCentre::getCommitRecordPath() const
{
    return m_end.getRecordPath();
}

bool FileExtractCentre::readCommitRecord()
{
    if (!m_end.readRecord()) {
        return false;
    }
    m_plan.setRecorded(m_end.getKeptFor(), m_end.getKeptWroteNothing(), m_fileInfoList, DATABASE_MODE);
    return true;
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
    // An item that an earlier end left with an item left waits for it.
    ConfigFileInfoEx ready;
    for (std::size_t index = 0; index < m_fileInfoList.size(); ++index) {
        const ConfigFileInfoEx& item = m_fileInfoList[index];
        m_plan.walkAt(index);
        if (m_plan.waits(item)) {
            m_plan.wait(item);
        } else {
            handleItem(item);
        }
        while (m_plan.takeReady(false, ready)) {
            handleItem(ready);
        }
    }
    while (m_plan.takeReady(true, ready)) {
        handleItem(ready);
    }
    countGivenWayLeft();
    bool allSaved = DVDeviceFileManager::getInstance()->saveAllXmlFile();
    finish(allSaved);
    return 1;
}

void FileExtractCentre::passFile(const std::string& path, int result, bool migrated, const EndPlan::Item& item)
{
    for (const PassedFile& passed : m_passedFiles) {
        if (passed.path == path) {
            return;
        }
    }
    IConfiguerHandler::passOldFile(path);
    m_passedFiles.push_back(PassedFile{path, result, migrated, item});
}

void FileExtractCentre::ranTable(const EndPlan::Item& table)
{
    for (EndPlan::Item& known : m_database.tables) {
        if (known.name == table.name) {
            known = table;
            return;
        }
    }
    m_database.tables.push_back(table);
}

bool FileExtractCentre::isCarried(const std::string& normalisedPath) const
{
    // One held back is in the new files as well.
    for (const PassedFile& passed : m_passedFiles) {
        if ((passed.migrated || !passed.item.heldFor.empty()) && passed.result == 0 &&
            IConfiguerHandler::normalisedPath(passed.path) == normalisedPath) {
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
        m_database.failedTables.push_back(entry.item.getName() + " gave way to " + entry.path);
        ++m_database.givenWayTables;
    }
    m_givenWay.clear();
}

void FileExtractCentre::handleItem(const ConfigFileInfoEx& item)
{
    const std::string& name = item.getName();
    const int mode = item.getMode();
    // What waits for it is looked at once it is done.
    m_plan.handled(name);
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
            passFile(path, 0, false, EndPlan::Item{name, m_plan.placeOf(name, false), {}});
            handleGivenWayTo(path);
        }
        return;
    }
    // An old file whose item was passed already is gone for this run.
    const DiskManager::PathState state = mode == DATABASE_MODE ? DiskManager::lookup(firmwarePath(path).c_str())
                                                               : IConfiguerHandler::oldFileState(path);
    const int lookupError = errno;
    if (state == DiskManager::PathState::Absent) {
        printf("handle %s no exist \n", path.c_str());
        return;
    }
    // Whether it is held back comes from the record, whatever its lookup
    // gives: one left for the next boot goes on staying with its items.
    const std::vector<std::string> heldFor = m_plan.heldBackFor(name);
    EndPlan::Item ran{name, m_plan.placeOf(name, !heldFor.empty()), heldFor};
    if (state == DiskManager::PathState::Unknown) {
        const int error = lookupError;
        m_plan.ran(name, -1);
        if (mode != DATABASE_MODE) {
            // It may be there: it is neither read nor ended by this run, and
            // the next boot migrates it (or holds it back as this one does).
            printf("handle %s cannot be looked up (%s), left for the next boot \n", path.c_str(),
                   std::strerror(error));
            m_unlookedFiles.push_back(PassedFile{path, -1, false, ran});
            return;
        }
        // The database may be there: the table counts as failed, so the
        // end keeps the database rather than remove it with the table's rows.
        printf("handle %s %s cannot be looked up (%s) \n", path.c_str(), name.c_str(), std::strerror(error));
        m_bDatabaseRead = true;
        ranTable(ran);
        m_database.failedTables.push_back(name + " cannot be looked up");
        return;
    }
    if (!ran.heldFor.empty()) {
        // An earlier end left it in place with these items, which this boot
        // does not migrate: its values are in the new files already, and
        // whatever changed them since stays.
        printf("handle %s %s stays with %s, not migrated again \n", path.c_str(), name.c_str(),
               ran.heldFor.front().c_str());
        if (mode == DATABASE_MODE) {
            m_bDatabaseRead = true;
            ranTable(ran);
        } else {
            passFile(path, 0, false, ran);
            handleGivenWayTo(path);
        }
        return;
    }

    const OldDBReaderFrame::ReadTally before = OldDBReaderFrame::getReadTally();
    if (mode == DATABASE_MODE) {
        m_bDatabaseRead = true;
        ranTable(ran);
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
    const std::vector<std::string> givenWay = IConfiguerHandler::takeGivenWay();
    m_plan.ran(name, nRet, !givenWay.empty());
    for (const std::string& given : givenWay) {
        m_givenWay.push_back(GivenWay{item, given});
    }

    if (nRet == 0) {
        for (const char* command : CLEANUP_COMMANDS) {
            sy_system(command, CLEANUP_TIMEOUT_SECONDS);
        }
    }
    if (mode != DATABASE_MODE) {
        passFile(path, nRet, true, ran);
        handleGivenWayTo(path);
        return;
    }
    const OldDBReaderFrame::ReadTally after = OldDBReaderFrame::getReadTally();
    m_database.rowRead = m_database.rowRead || after.rows > before.rows;
    m_database.rowMissing = m_database.rowMissing || after.noRow > before.noRow;
    m_database.deviceRowRead = m_database.deviceRowRead || after.deviceRows > before.deviceRows;
    m_database.deviceRowMissing = m_database.deviceRowMissing || after.deviceNoRow > before.deviceNoRow;
    if (nRet != 0) {
        // A table without a row for this device has nothing to lose; any
        // other failure keeps the database.
        const bool onlyNoRow = after.noRow > before.noRow && after.rows == before.rows &&
                               after.failedQueries == before.failedQueries &&
                               after.databaseErrors == before.databaseErrors;
        if (!onlyNoRow) {
            m_database.failedTables.push_back(name + " nRet:" + std::to_string(nRet));
        }
    }
}

void FileExtractCentre::finish(bool p_bAllSaved)
{
    Singlton<SqliteConnectionManager>::getInstance()->closeAll();
    // The database the table items used, when one of them read it; a mode
    // entry that no item read is never touched. A database whose lookup
    // fails is planned as one that is there: its steps fail and stay to be
    // done, rather than leave it to be migrated again.
    EndPlan& plan = m_plan;
    if (m_bDatabaseRead && getConfigFilePath(DATABASE_MODE, std::string(), m_database.path) &&
        MigrationEnd::lookup(m_database.path) != DiskManager::PathState::Absent) {
        const OldDBReaderFrame::ReadTally tally = OldDBReaderFrame::getReadTally();
        if (tally.databaseErrors > 0) {
            m_database.databaseError = SqliteDBMS::describeResultCode(tally.firstDatabaseError);
        }
        plan.setDatabase(m_database);
    }
    for (const PassedFile& passed : m_passedFiles) {
        plan.addFile(passed.path, passed.item, passed.result, passed.migrated);
    }
    for (const PassedFile& unlooked : m_unlookedFiles) {
        plan.addUnlooked(unlooked.path, unlooked.item);
    }
    // A kept copy never takes a name that a list entry can reach.
    if (p_bAllSaved) {
        m_end.setReachableNames(listedPaths());
    }
    if (!plan.planOn(m_end, p_bAllSaved) || m_end.isEmpty()) {
        return;
    }
    m_end.carryOut();
}

std::set<std::string> FileExtractCentre::listedPaths()
{
    std::set<std::string> listed;
    for (const ConfigFileInfoEx& item : m_fileInfoList) {
        std::string itemPath;
        if (getConfigFilePath(item.getMode(), item.getName(), itemPath)) {
            listed.insert(IConfiguerHandler::normalisedPath(itemPath));
            listed.insert(IConfiguerHandler::normalisedPath(itemPath + MigrationEnd::kBackupSuffix));
        }
    }
    for (const ConfigFilePathInfo& info : m_pathInfoList) {
        if (info.getMode() == DATABASE_MODE) {
            listed.insert(IConfiguerHandler::normalisedPath(info.getDir()));
            listed.insert(IConfiguerHandler::normalisedPath(info.getDir() + MigrationEnd::kBackupSuffix));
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
