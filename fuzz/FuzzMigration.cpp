/*
 * Sets up one migration environment per process and runs single list items in it. The constructor
 * makes the tree copy, starts the daemon, loads the node table, the list and the device id, and
 * sorts the items by mode; any failure aborts, as no input could be judged without them. runItem
 * then executes one handler, saves the files whose change counts moved and reads them back. The
 * file manager is shared by all runs, so changes are measured against counts taken at the start of
 * each run.
 */
#include "fuzz/FuzzMigration.h"

#include "commonservice/DVDeviceFileManager.h"
#include "commonservice/DomainNodeFileManager.h"
#include "commonservice/DomainXmlFile.h"
#include "extract/ConfiguerHandlerFactory.h"
#include "extract/MigrationListReader.h"
#include "fuzz/FirmwareTree.h"
#include "platform/CommandDaemon.h"
#include "technic/FirmwarePath.h"
#include "technic/Property.h"
#include "technic/SqliteConnectionManager.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

const char* const kListFile = "/mnt/mtd/code/extract/ConfigFileXmlList.xml";
const char* const kNodeTableFile = "/mnt/mtd/code/extract/DeviceNodeInfo.xml";
const char* const kMachineInfoFile = "/mnt/mtd/code/factory_setting/machineinfo.ini";
const int kDatabaseMode = 2;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz setup: %s\n", what);
    std::abort();
}

}  // namespace

FuzzMigration& FuzzMigration::instance()
{
    static FuzzMigration migration;
    return migration;
}

FuzzMigration::FuzzMigration()
{
    // Has to come first: it sets FIRMWARE_ROOT, and the daemon and the firmwarePath calls below
    // are meant to work on the copy.
    FirmwareTree::root();
    // The time-zone reader asks the command daemon for a copy of a damaged
    // file; the stand-in records the command and answers 0.
    static CommandDaemon daemon;
    if (!daemon.start()) {
        fail("the command-daemon stand-in does not start");
    }
    if (DVDeviceFileManager::getInstance()->init(firmwarePath(kNodeTableFile)) != 0) {
        fail("the sample node table does not load");
    }
    DomainNodeFileManager table;
    DVDeviceFileManager::getInstance()->getDomainNodeFileManager(table);
    std::vector<std::string> files;
    table.getAllFilePaths(files);
    // Creates the parent directory of each file in the node table, so that saving a new file does
    // not depend on the sample tree already having its directory.
    for (const std::string& file : files) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(firmwarePath(file)).parent_path(), ignored);
    }

    std::vector<ConfigFileInfoEx> all;
    std::vector<ConfigFilePathInfo> modes;
    if (!getConfigFileInfoExList(firmwarePath(kListFile), all) ||
        !getConfigFilePathInfoList(firmwarePath(kListFile), modes)) {
        fail("the sample migration list does not load");
    }
    for (const ConfigFilePathInfo& mode : modes) {
        m_modeDirs.push_back(std::make_pair(mode.getMode(), mode.getDir()));
    }
    // Splits the list in two while keeping list order, on which the item index in the first byte
    // of a database input relies.
    for (const ConfigFileInfoEx& item : all) {
        (item.getMode() == kDatabaseMode ? m_databaseItems : m_fileItems).push_back(item);
    }
    Property machine(firmwarePath(kMachineInfoFile));
    if (!machine.load() || !machine.getProperty("BarCode", m_strDeviceId)) {
        fail("the sample device id does not load");
    }
    machine.close();
}

const std::vector<ConfigFileInfoEx>& FuzzMigration::items(bool database) const
{
    return database ? m_databaseItems : m_fileItems;
}

std::string FuzzMigration::oldPath(const ConfigFileInfoEx& item) const
{
    // The first entry with the item's mode wins. For the database mode its directory field is
    // already the whole path, as all items share one database; otherwise the name is appended, so
    // "/a" and "b.xml" give "/a/b.xml".
    for (const std::pair<int, std::string>& mode : m_modeDirs) {
        if (mode.first == item.getMode()) {
            return item.getMode() == kDatabaseMode ? mode.second : mode.second + "/" + item.getName();
        }
    }
    fail("an item of the sample list has no mode entry");
}

std::string FuzzMigration::runItem(const ConfigFileInfoEx& item)
{
    DVDeviceFileManager* manager = DVDeviceFileManager::getInstance();
    // Taken before the handler runs, as the baseline for both the save and the reload check.
    std::vector<unsigned long> before;
    manager->getChangeCounts(before);

    std::unique_ptr<IConfiguerHandler> handler = createConfiguerHandler(item.getName());
    handler->setDeviceId(m_strDeviceId);
    const int result = handler->configuerHandler(oldPath(item));
    // The handler is destroyed before the connections are closed. Closing them after each item
    // matters because the database target unlinks and rewrites the file at the same path, and an
    // open connection would stay on the old one.
    handler.reset();
    Singlton<SqliteConnectionManager>::getInstance()->closeAll();
    // Any other result ends the run here, before the changed files are saved.
    if (result != 0 && result != -1 && result != -2) {
        return item.getName() + " gave " + std::to_string(result);
    }

    std::vector<std::string> failed;
    manager->saveChangedXmlFiles(before, failed);
    std::vector<unsigned long> after;
    manager->getChangeCounts(after);
    DomainNodeFileManager table;
    manager->getDomainNodeFileManager(table);
    std::vector<std::string> files;
    table.getAllFilePaths(files);
    std::string fault;
    // Counts and paths are matched by index. With before {3, 5} and after {3, 6, 1}, file 0 is
    // skipped, while files 1 and 2 count as changed, the last because it has no earlier count.
    for (std::size_t i = 0; i < after.size() && i < files.size(); ++i) {
        if (i < before.size() && after[i] == before[i]) {
            continue;
        }
        bool saved = true;
        // A file whose save was reported as failed is not reloaded; only files said to be saved
        // must parse.
        for (const std::string& path : failed) {
            saved = saved && path != files[i];
        }
        SafePointer<DomainXmlNode> root;
        if (saved && !readDomainXmlFile(files[i], root)) {
            fault += item.getName() + ": the saved file " + files[i] + " does not load again\n";
        }
    }
    return fault;
}
