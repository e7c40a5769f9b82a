#include "extract/FileExtractCentre.h"

#include "commonservice/DVDeviceFileManager.h"
#include "commonservice/DomainNodeFileManager.h"
#include "extract/ConfiguerHandlerFactory.h"
#include "handlers/IConfiguerHandler.h"
#include "extract/MigrationListReader.h"
#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/Property.h"
#include "technic/SqliteConnectionManager.h"
#include "technic/SystemCommand.h"

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

const char* const MACHINE_INFO_FILE = "/mnt/mtd/code/factory_setting/machineinfo.ini";
const char* const IP_SETTING_FILE = "/mnt/mtd/code/factory_setting/ipsetting.ini";
const char* const CLEANUP_COMMANDS[] = {"sh /hd1/program/rm_config_bak_file.sh",
                                        "rm /hd1/program/rm_config_bak_file.sh"};
const int CLEANUP_TIMEOUT_SECONDS = 30;
const char* const BACKUP_SUFFIX = ".bak";
const int DATABASE_MODE = 2;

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

// An item name is a file name in its mode's directory: it must name one
// entry of that directory and nothing outside it.
bool isValidItemName(const std::string& name)
{
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

}  // namespace

FileExtractCentre::FileExtractCentre()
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
    if (DVDeviceFileManager::getInstance()->init(nodeTablePath) != 0) {
        puts("FileExtractCentre::init DVDeviceFileManager init failed ");
        return false;
    }
    if (!createConfigFileDirs()) {
        return false;
    }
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
    return true;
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
    }
    return true;
}

int FileExtractCentre::run()
{
    for (const ConfigFileInfoEx& item : m_fileInfoList) {
        handleItem(item);
    }
    bool allSaved = DVDeviceFileManager::getInstance()->saveAllXmlFile();
    finish(allSaved);
    return 1;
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
            deleteConfigFile(path);
        }
        return;
    }
    if (!exists(path)) {
        printf("handle %s no exist \n", path.c_str());
        return;
    }

    DVDeviceFileManager* manager = DVDeviceFileManager::getInstance();
    std::vector<unsigned long> changesBefore;
    manager->getChangeCounts(changesBefore);

    std::unique_ptr<IConfiguerHandler> handler = createConfiguerHandler(name);
    handler->setDeviceId(m_strDeviceId);
    int nRet = handler->configuerHandler(path);
    printf("handle %s %s nRet:%d \n", path.c_str(), name.c_str(), nRet);
    handler.reset();

    // What the handler migrated goes to disk before anything of the old
    // item is removed; an old file whose data could not be written stays.
    bool migratedDataSaved = true;
    if (mode != DATABASE_MODE) {
        std::vector<std::string> failedPaths;
        if (!manager->saveChangedXmlFiles(changesBefore, failedPaths)) {
            migratedDataSaved = false;
            for (const std::string& failed : failedPaths) {
                printf("FileExtractCentre::run save %s failed, keep %s \n", failed.c_str(), path.c_str());
            }
        }
    }
    if (!migratedDataSaved) {
        return;
    }

    if (nRet == 0) {
        for (const char* command : CLEANUP_COMMANDS) {
            sy_system(command, CLEANUP_TIMEOUT_SECONDS);
        }
    }
    if (mode != DATABASE_MODE) {
        deleteConfigFile(path);
    }
}

void FileExtractCentre::finish(bool p_bDeleteOldDatabase)
{
    Singlton<SqliteConnectionManager>::getInstance()->closeAll();

    for (const ConfigFilePathInfo& info : m_pathInfoList) {
        if (info.getMode() != DATABASE_MODE) {
            continue;
        }
        const std::string& database = info.getDir();
        if (!exists(database)) {
            continue;
        }
        if (!p_bDeleteOldDatabase) {
            printf("FileExtractCentre::finish keep %s, configuration files not saved \n", database.c_str());
            return;
        }
        if (!removeRegularFile(database)) {
            printf("rm %s failed\n", database.c_str());
        }
        const std::string backup = database + BACKUP_SUFFIX;
        if (exists(backup) && !removeRegularFile(backup)) {
            printf("rm %s failed \n", backup.c_str());
        }
        return;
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
