// ISensorController: the stored parameter files (the version change, the
// old single file, the scheme files and their copies, the reset) and flush.
#include "sensor/core/ISensorController.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <vector>

#include <unistd.h>

#include "sensor/core/IdManager.h"
#include "sensor/core/ParamScheme.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorConfigFile.h"
#include "sensor/host/SensorParameterParser.h"
#include "technic/AtomicFileWriter.h"
#include "technic/DVDeviceTime.h"
#include "technic/DiskManager.h"
#include "technic/FileKeepAside.h"
#include "technic/FirmwarePath.h"
#include "technic/WholeFileRead.h"
#include "technic/XmlConfigureTool.h"

namespace {

// A lookup that failed is made once more: a failed one is no answer, and
// Unknown after the second tells that the file is neither there nor absent
// for this call.
DiskManager::PathState lookUp(const std::string& p_strDevicePath)
{
    const std::string mapped = firmwarePath(p_strDevicePath);
    const DiskManager::PathState state = DiskManager::lookup(mapped.c_str());
    return state != DiskManager::PathState::Unknown ? state : DiskManager::lookup(mapped.c_str());
}

// A scheme window time from its hour and tens-of-minutes values, worked out
// wide so that values from the host or a file cannot overflow it.
long long windowTime(int p_nHour, int p_nTens)
{
    return static_cast<long long>(p_nHour) * 100 + static_cast<long long>(p_nTens) * 10;
}

// The window time as stored; one beyond the int range compares with every
// time of day as the unbounded value would.
int storedWindowTime(long long p_nTime)
{
    if (p_nTime > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (p_nTime < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(p_nTime);
}

// A parameter file put aside under a free name, with a line that tells
// why (p_szWhy): true when it is out of the way. Renamed but not yet synced
// is aside too: the next save in the folder syncs it.
bool keepAsideParameterFile(const std::string& p_strDevicePath, const char* p_szWhy)
{
    const std::string mapped = firmwarePath(p_strDevicePath);
    std::string kept;
    if (!FileKeepAside::keepAside(mapped, kept) && kept.empty()) {
        std::printf("sensor config file %s %s and cannot be kept aside\n", p_strDevicePath.c_str(), p_szWhy);
        return false;
    }
    std::printf("sensor config file %s %s, kept aside as %s%s\n", p_strDevicePath.c_str(), p_szWhy,
                p_strDevicePath.c_str(), kept.substr(mapped.size()).c_str());
    return true;
}

// A parameter file that holds no pair, put aside: true when it is out of
// the way.
bool keepAsideWithoutPairs(const std::string& p_strDevicePath)
{
    return keepAsideParameterFile(p_strDevicePath, "holds no parameter");
}

// A parameter file removed by this process and the removal synced into its
// folder: true only then. A file that is not there (ENOENT) is gone; a
// removal that failed for any other reason, or a folder in the file's
// place, leaves it where it is.
bool removeParameterFile(const std::string& p_strDevicePath)
{
    const std::string mapped = firmwarePath(p_strDevicePath);
    if (::unlink(mapped.c_str()) != 0 && errno != ENOENT) {
        std::printf("sensor config file %s cannot be removed: %s\n", p_strDevicePath.c_str(), std::strerror(errno));
        return false;
    }
    if (!DiskManager::syncDir(DiskManager::directoryOf(mapped))) {
        std::printf("sensor config file %s removed, its folder not synced\n", p_strDevicePath.c_str());
        return false;
    }
    return true;
}

}  // namespace

// Parameter files.

std::string ISensorController::schemeFilePath(int p_nIndex) const
{
    char path[96];
    std::snprintf(path, sizeof(path), "%s%d.cfg", kSchemeFilePrefix, p_nIndex);
    return path;
}

int ISensorController::schemeCount(int& p_nCount)
{
    // A read of sensorAbility.xml that failed is made once more: a count
    // that could not be read is no answer.
    int count = 0;
    if (getParamSchemeNum(count) == 0 && getParamSchemeNum(count) == 0) {
        return 0;
    }
    p_nCount = count;
    return 1;
}

void ISensorController::setSensorConfigVersion(int p_nVersion)
{
    m_nConfigVersion = p_nVersion;
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    for (SensorConfigFile* file : m_pUsrFileOperatorList) {
        file->setVersion(p_nVersion);
    }
    m_pFactoryFileOperator->setVersion(p_nVersion);
    m_pEspecialFileOperator->setVersion(p_nVersion);
}

void ISensorController::setSensorConfigVersion2(int p_nVersion)
{
    m_nConfigVersion2 = p_nVersion;
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    for (SensorConfigFile* file : m_pUsrFileOperatorList) {
        file->setVersion2(p_nVersion);
    }
    m_pFactoryFileOperator->setVersion2(p_nVersion);
    m_pEspecialFileOperator->setVersion2(p_nVersion);
}

int ISensorController::readStoredVersions(int& p_nStored, int& p_nStored2)
{
    // Both numbers come from one read: a second read that failed alone
    // would be taken for another version. A read that failed is made once
    // more before the start gives up on it.
    SensorConfigFile::VersionCheck check = SensorConfigFile::VersionCheck::Unreadable;
    for (int attempt = 0; attempt < 2 && check == SensorConfigFile::VersionCheck::Unreadable; ++attempt) {
        check = m_pFactoryFileOperator->checkVersions(m_nConfigVersion, m_nConfigVersion2, &p_nStored, &p_nStored2);
    }
    return static_cast<int>(check);
}

int ISensorController::checkSensorConfigVersion()
{
    using VersionChange = UnfinishedStartSteps::VersionChange;
    const std::string factory = firmwarePath(kFactoryFilePath);
    int stored = SensorConfigFile::kNoVersion;
    int stored2 = SensorConfigFile::kNoVersion;
    switch (static_cast<SensorConfigFile::VersionCheck>(readStoredVersions(stored, stored2))) {
    case SensorConfigFile::VersionCheck::Equal:
        return 1;
    case SensorConfigFile::VersionCheck::OtherVersion2:
        std::printf("sensor configure version 2 changed delete configure files \n");
        if (!removeVersionFiles(0)) {
            leaveVersionChange(VersionChange::FactoryOnly, stored, stored2);
        }
        return 1;
    case SensorConfigFile::VersionCheck::Absent:
        // Nothing tells of the scheme files' version: they are the host's
        // settings and stay; initConfigFile makes the factory file.
        return 1;
    case SensorConfigFile::VersionCheck::Unreadable:
        // Whatever the files hold is still there: nothing is removed or
        // made on a read that failed, and no save writes the factory file
        // before a read of its numbers decides.
        std::printf("sensor configure file %s cannot be read, configure files kept\n", kFactoryFilePath);
        leaveVersionChange(VersionChange::Unread, stored, stored2);
        return 1;
    case SensorConfigFile::VersionCheck::NoVersion: {
        // Damaged or cut short: only the factory file is made anew from the
        // module, its bytes kept aside.
        std::string kept;
        // Renamed but not yet synced is aside too: the new file's save
        // syncs the folder.
        if (!FileKeepAside::keepAside(factory, kept) && kept.empty()) {
            std::printf("sensor configure file %s cannot be kept aside, kept as it is\n", kFactoryFilePath);
            return 1;
        }
        std::printf("sensor configure file %s without version kept aside as %s%s\n", kFactoryFilePath,
                    kFactoryFilePath, kept.substr(factory.size()).c_str());
        return 1;
    }
    case SensorConfigFile::VersionCheck::OtherVersion:
        break;
    }
    int count = 0;
    if (schemeCount(count) == 0) {
        // Nothing removed: a save of this run finishes the change.
        leaveVersionChange(VersionChange::Whole, stored, stored2);
        return 0;
    }
    // The scheme files go first, the factory file last and only once every
    // scheme file is gone for sure: cut off or refused half way, the next
    // start finds the factory file of the other version still there and
    // does the change again.
    if (!removeVersionFiles(count)) {
        leaveVersionChange(VersionChange::Whole, stored, stored2);
    }
    return 1;
}

bool ISensorController::removeVersionFiles(int p_nSchemes)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool removed = true;
        for (int i = 0; i < p_nSchemes && removed; ++i) {
            removed = removeParameterFile(schemeFilePath(i));
        }
        if (removed && removeParameterFile(kFactoryFilePath)) {
            return true;
        }
    }
    return false;
}

void ISensorController::leaveVersionChange(UnfinishedStartSteps::VersionChange p_eKind, int p_nStored,
                                           int p_nStored2)
{
    if (p_eKind != UnfinishedStartSteps::VersionChange::Unread &&
        lookUp(kFactoryFilePath) == DiskManager::PathState::Absent) {
        return;  // gone all the same: this start makes it of this version
    }
    // Every save keeps the factory file's own version numbers until a save
    // finishes the change (where the numbers could not be read, no save
    // writes the factory file before they are): a start after a save that
    // could not finish it still finds the other version and does the change.
    std::printf("sensor configure files of another version not all removed, the next save removes them\n");
    if (p_eKind != UnfinishedStartSteps::VersionChange::Unread) {
        m_pFactoryFileOperator->setVersion(p_nStored);
        m_pFactoryFileOperator->setVersion2(p_nStored2);
    }
    m_objUnfinishedSteps.leaveVersionChange(p_eKind, p_nStored, p_nStored2);
    // The module holds no stored value yet: its values are this version's
    // factory file.
    std::string text;
    if (readFactoryValuesFromModule(text)) {
        m_objUnfinishedSteps.keepFactoryText(text);
    }
}

bool ISensorController::readFactoryValuesFromModule(std::string& p_strText)
{
    // Made before the start applies any stored value; a read that failed is
    // made once more. No later read stands in for it: by then the module
    // holds what the run applied and set.
    // A value its own setter would refuse is no answer either: read again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        factoryValuesReading(attempt);
        std::string text;
        std::map<int, int> values;
        if (getAllParametersFromSensor(text) == 0 || SensorParameterParser::parseSensorParameter(text, values) == 0) {
            continue;
        }
        bool taken = true;
        for (const std::pair<const int, int>& pair : values) {
            if (!takesValue(pair.first, pair.second)) {
                std::printf("sensor module value (%d,%d) refused by its setter, read again\n", pair.first, pair.second);
                taken = false;
                break;
            }
        }
        if (taken) {
            p_strText = text;
            return true;
        }
    }
    std::printf("sensor module values not read, %s waits for a start that reads them\n", kFactoryFilePath);
    return false;
}

int ISensorController::initConfigFile()
{
    // A save or a reset cut short leaves its new files beside the stored
    // ones: none of them is ever put in place now.
    int count = 0;
    if (schemeCount(count) != 0) {
        for (int i = 0; i < count; ++i) {
            AtomicFileWriter::removeStaleTemporaries(firmwarePath(schemeFilePath(i)));
        }
    }
    for (const char* path : {kFactoryFilePath, kEspecialFilePath, kSensorXmlPath}) {
        AtomicFileWriter::removeStaleTemporaries(firmwarePath(path));
    }
    if (lookUp(kSensorXmlPath) == DiskManager::PathState::Present) {
        checkSensorXML();  // one that does not load is made anew
    } else {
        createSensorXML();  // makes it only when it is not there
    }
    if (lookUp(kFactoryFilePath) == DiskManager::PathState::Absent) {
        // Written with the controller's version pairs at once, as flush
        // writes them; a write that failed is made once more, then left to
        // the next save, which writes the values read here.
        std::string text;
        const bool read = readFactoryValuesFromModule(text);
        if (!read || (m_pFactoryFileOperator->saveParametersToFile(text) == 0 &&
                      m_pFactoryFileOperator->saveParametersToFile(text) == 0)) {
            std::printf("sensor configure file %s not made, the next save makes it\n", kFactoryFilePath);
            m_objUnfinishedSteps.leaveFactoryFile();
            if (read) {
                m_objUnfinishedSteps.keepFactoryText(text);
            }
        }
    }
    if (makeMissingSchemeFiles() == 0) {
        // The scheme files that are not there are made by the next save.
        m_objUnfinishedSteps.leaveFactoryFile();
    }
    // A take that failed is made once more, whole, before it is left to
    // the saves of this run.
    std::string merged;
    if (!takeOldParamFile(merged) && !takeOldParamFile(merged)) {
        std::printf("sensor config file %s left: the first save of scheme 0 takes it\n", kOldParamFilePath);
        m_objUnfinishedSteps.leaveOldFileTake(merged);
    }
    return 1;
}

bool ISensorController::putOldParamFileAside()
{
    // Taken once: the old file goes under a name no start takes (its bytes
    // kept), or, when it cannot be renamed, it is removed. A rename not yet
    // synced is held by the next save in the folder.
    return keepAsideParameterFile(kOldParamFilePath, "taken into scheme 0") || removeParameterFile(kOldParamFilePath);
}

bool ISensorController::takeOldParamFile(std::string& p_strMerged)
{
    const DiskManager::PathState state = lookUp(kOldParamFilePath);
    if (state != DiskManager::PathState::Present) {
        if (state == DiskManager::PathState::Unknown) {
            std::printf("sensor config file %s cannot be looked up, not moved\n", kOldParamFilePath);
            return false;
        }
        return true;
    }
    SensorConfigFile* first = nullptr;
    {
        DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
        if (!m_pUsrFileOperatorList.empty()) {
            first = m_pUsrFileOperatorList.front();
        }
    }
    if (first == nullptr) {
        return true;  // no scheme file 0 to take the old file
    }
    SensorConfigFile oldFile(kOldParamFilePath);
    std::string text;
    switch (oldFile.readText(text)) {
    case WholeFileRead::Result::Read:
        break;
    case WholeFileRead::Result::Absent:
        return true;
    default:
        // Perhaps the host's settings: never read as something else.
        std::printf("sensor config file %s cannot be read, not moved\n", kOldParamFilePath);
        return false;
    }
    std::map<int, int> oldValues;
    if (SensorParameterParser::parseSensorParameter(text, oldValues) == 0 || oldValues.empty()) {
        // Cut, empty or damaged: never scheme 0.
        keepAsideWithoutPairs(kOldParamFilePath);
        return true;
    }
    // The old values of the ids the factory file holds; ids new in the
    // factory file take its value, ids it no longer holds are dropped.
    std::map<int, int> values;
    if (m_objUnfinishedSteps.versionChange() != UnfinishedStartSteps::VersionChange::None) {
        // The factory file there is not this version's: the take waits for
        // the save that finishes the change, and the run reads scheme 0 as
        // the merge with the values this version's factory file takes.
        std::printf("sensor config file %s waits for the version change\n", kOldParamFilePath);
        if (readKeptFactoryPairs(values)) {
            mergeOldValues(oldValues, values);
            p_strMerged = SensorParameterParser::createSensorParameterString(values);
        }
        return false;
    }
    if (!readFactoryPairs(values)) {
        std::printf("sensor configure file %s cannot be read whole, %s not moved\n", kFactoryFilePath,
                    kOldParamFilePath);
        return false;
    }
    mergeOldValues(oldValues, values);
    p_strMerged = SensorParameterParser::createSensorParameterString(values);
    // Scheme 0 that holds the merged pairs already (whoever wrote them) is
    // not written again. A save that failed at its folder sync has scheme 0
    // in place: the old file goes aside all the same, and the keep-aside's
    // sync holds both. Any other failure leaves scheme 0 as it was.
    std::map<int, int> written;
    if ((first->readParametersFromFile(written) == 0 || written != values) &&
        first->saveParametersToFile(values) == 0 &&
        (first->readParametersFromFile(written) == 0 || written != values)) {
        std::printf("sensor config file %s not moved\n", kOldParamFilePath);
        return false;
    }
    if (!putOldParamFileAside()) {
        std::printf("sensor config file %s taken into %s but neither kept aside nor removed\n", kOldParamFilePath,
                    first->getFilePath().c_str());
        return false;
    }
    std::printf("sensor config file %s moved into %s\n", kOldParamFilePath, first->getFilePath().c_str());
    return true;
}

void ISensorController::mergeOldValues(const std::map<int, int>& p_mapOld, std::map<int, int>& p_mapValues)
{
    for (std::pair<const int, int>& pair : p_mapValues) {
        const std::map<int, int>::const_iterator stored = p_mapOld.find(pair.first);
        if (stored != p_mapOld.end()) {
            pair.second = stored->second;
        }
    }
}

bool ISensorController::readKeptFactoryPairs(std::map<int, int>& p_mapValues)
{
    std::string text;
    return m_objUnfinishedSteps.factoryText(text) && factoryPairsOfText(text, p_mapValues);
}

bool ISensorController::factoryPairsOfText(const std::string& p_strText, std::map<int, int>& p_mapValues)
{
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(p_strText, values) == 0) {
        return false;
    }
    values.erase(SensorConfigFile::kVersionId);
    values.erase(SensorConfigFile::kVersion2Id);
    if (values.empty()) {
        return false;
    }
    p_mapValues.swap(values);
    return true;
}

bool ISensorController::readFactoryPairs(std::map<int, int>& p_mapValues)
{
    // A read that failed is made once more.
    std::string text;
    if (m_pFactoryFileOperator->readText(text) != WholeFileRead::Result::Read &&
        m_pFactoryFileOperator->readText(text) != WholeFileRead::Result::Read) {
        return false;
    }
    return factoryPairsOfText(text, p_mapValues);
}

bool ISensorController::writeSchemeFileFromFactory(int p_nIndex, const std::map<int, int>& p_mapFactory,
                                                   int p_nEnable)
{
    SensorConfigFile file(schemeFilePath(p_nIndex));
    return file.saveParametersToFile(schemeCopyText(p_mapFactory, p_nEnable)) != 0;
}

int ISensorController::keepAsideSchemeFileWithoutPairs(int p_nIndex)
{
    const std::string path = schemeFilePath(p_nIndex);
    SensorConfigFile file(path);
    std::string text;
    switch (file.readText(text)) {
    case WholeFileRead::Result::Read:
        break;
    case WholeFileRead::Result::Absent:
        return 1;
    default:
        // Perhaps there with the host's settings: never made anew.
        std::printf("sensor config file %s cannot be read, kept\n", path.c_str());
        return 0;
    }
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(text, values) != 0 && !values.empty()) {
        return 0;
    }
    // A keep-aside that failed is made once more.
    return keepAsideWithoutPairs(path) || keepAsideWithoutPairs(path) ? 1 : -1;
}

int ISensorController::makeMissingSchemeFiles()
{
    int count = 0;
    if (schemeCount(count) == 0) {
        initSensorFilesHandler();
        return 0;
    }
    // While a version change is left undone, the factory file there is the
    // other version's: a missing scheme file is made from the values this
    // version's factory file takes, or left.
    const UnfinishedStartSteps::VersionChange change = m_objUnfinishedSteps.versionChange();
    std::vector<int> wanted;
    bool unanswered = false;
    for (int i = 0; i < count; ++i) {
        const std::string path = schemeFilePath(i);
        switch (lookUp(path)) {
        case DiskManager::PathState::Present:
            switch (keepAsideSchemeFileWithoutPairs(i)) {
            case 1:
                wanted.push_back(i);
                break;
            case -1:
                unanswered = true;  // still in the way: the next save puts it aside
                break;
            default:
                break;
            }
            break;
        case DiskManager::PathState::Absent:
            std::printf("sensor config file %s not exist\n", path.c_str());
            wanted.push_back(i);
            break;
        case DiskManager::PathState::Unknown:
            // Neither there nor absent: never made anew over what it may
            // hold, and no other file is made disabled because of it.
            std::printf("sensor config file %s cannot be looked up, left to the next save\n", path.c_str());
            unanswered = true;
            break;
        }
    }
    initSensorFilesHandler();
    if (wanted.empty()) {
        return unanswered ? 0 : 1;
    }
    std::map<int, int> factory;
    const bool read = change == UnfinishedStartSteps::VersionChange::None ? readFactoryPairs(factory)
                                                                          : readKeptFactoryPairs(factory);
    if (!read) {
        std::printf("sensor configure file %s cannot be read whole, no scheme file made\n", kFactoryFilePath);
        return 0;
    }
    // Scheme 0 made anew takes part in the automatic switch, as after a
    // reset, whatever else a lookup found or could not find: the saves of
    // the host then go to a scheme file that the next start puts in force.
    // Another file made beside the host's files takes no part, so that
    // their windows decide as before. Each file is written whole and synced;
    // the first that cannot be written (twice) ends the making, and the next
    // save, or the next start, makes it and those after it as files beside
    // the ones made.
    for (int i : wanted) {
        const int enable = i == 0 ? 1 : 0;
        // A write that failed is made once more before the making ends.
        if (!writeSchemeFileFromFactory(i, factory, enable) && !writeSchemeFileFromFactory(i, factory, enable)) {
            std::printf("sensor config file %s not made\n", schemeFilePath(i).c_str());
            return 0;
        }
    }
    return unanswered ? 0 : 1;
}

int ISensorController::createSensorFile_Factory()
{
    // Only at a start, before any stored value is applied: later the module
    // holds the run's values, which are no factory values.
    std::string text;
    if (!readFactoryValuesFromModule(text)) {
        return 0;
    }
    // Written with the controller's version pairs at once, as flush writes
    // them: a start before the first flush takes it for a file of this
    // version, not for one without a version.
    return m_pFactoryFileOperator->saveParametersToFile(text) != 0 ? 1 : 0;
}

int ISensorController::isSensorSchemeFilesExist()
{
    int count = 0;
    if (schemeCount(count) == 0) {
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        const std::string path = schemeFilePath(i);
        if (lookUp(path) == DiskManager::PathState::Absent) {
            std::printf("sensor config file %s not exist\n", path.c_str());
            return 0;
        }
    }
    return 1;
}

int ISensorController::copySchemeFilesFromFactory()
{
    SchemeCopies copies;
    const int copied = writeSchemeCopies(copies) != 0 && putSchemeCopiesInPlace(copies) != 0 ? 1 : 0;
    discardKeptSchemeFiles(copies);
    return copied;
}

int ISensorController::writeSchemeCopies(SchemeCopies& p_objCopies)
{
    int count = 0;
    if (schemeCount(count) == 0 || count == 0) {
        return 0;
    }
    std::map<int, int> factory;
    if (!readFactoryPairs(factory)) {
        std::printf("sensor configure file %s cannot be read whole, scheme files kept\n", kFactoryFilePath);
        return 0;
    }
    // What each scheme file holds now, to put it back when a later one
    // cannot be put in place; one that cannot be read whole could not be
    // put back: nothing is written.
    SchemeCopies copies;
    copies.before.resize(static_cast<std::size_t>(count));
    copies.there.resize(static_cast<std::size_t>(count), false);
    for (int i = 0; i < count; ++i) {
        SensorConfigFile file(schemeFilePath(i));
        switch (file.readText(copies.before[static_cast<std::size_t>(i)])) {
        case WholeFileRead::Result::Read:
            copies.there[static_cast<std::size_t>(i)] = true;
            break;
        case WholeFileRead::Result::Absent:
            break;
        default:
            std::printf("sensor config file %s cannot be read, scheme files kept\n", schemeFilePath(i).c_str());
            return 0;
        }
    }
    for (int i = 0; i < count; ++i) {
        copies.texts.push_back(schemeCopyText(factory, i == 0 ? 1 : 0));
        std::string staged;
        if (!AtomicFileWriter::writeBeside(firmwarePath(schemeFilePath(i)), copies.texts.back(), staged)) {
            std::printf("sensor config file %s not made, scheme files kept\n", schemeFilePath(i).c_str());
            discardSchemeCopies(copies);
            return 0;
        }
        copies.staged.push_back(staged);
        resetStep(ResetStep::Copied);
    }
    // Named as a leftover of a save of this process, which the next start
    // removes when the power goes before the reset ends.
    copies.kept.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (!copies.there[static_cast<std::size_t>(i)]) {
            continue;
        }
        const std::string path = firmwarePath(schemeFilePath(i));
        char suffix[48];
        std::snprintf(suffix, sizeof(suffix), ".tmp.%ld.%u", static_cast<long>(::getpid()), 4000000000u + i);
        ::unlink((path + suffix).c_str());
        if (::link(path.c_str(), (path + suffix).c_str()) != 0) {
            std::printf("sensor config file %s cannot be kept for its put-back: %s, scheme files kept\n",
                        schemeFilePath(i).c_str(), std::strerror(errno));
            discardSchemeCopies(copies);
            discardKeptSchemeFiles(copies);
            return 0;
        }
        copies.kept[static_cast<std::size_t>(i)] = path + suffix;
    }
    p_objCopies = copies;
    return 1;
}

void ISensorController::discardKeptSchemeFiles(SchemeCopies& p_objCopies)
{
    for (std::string& kept : p_objCopies.kept) {
        // A removal that failed is made once more; one left after that goes
        // at the next start.
        if (!kept.empty() && ::unlink(kept.c_str()) != 0 && errno != ENOENT) {
            ::unlink(kept.c_str());
        }
        kept.clear();
    }
}

int ISensorController::putSchemeCopiesInPlace(SchemeCopies& p_objCopies)
{
    // A flush waits: it never writes a scheme file between these.
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    const std::size_t count = p_objCopies.staged.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string path = firmwarePath(schemeFilePath(static_cast<int>(i)));
        if (AtomicFileWriter::putInPlace(p_objCopies.staged[i], path)) {
            resetStep(ResetStep::Placed);
            continue;
        }
        std::printf("sensor config file %s not put in place, scheme files kept\n",
                    schemeFilePath(static_cast<int>(i)).c_str());
        // The files put in place so far go back to what they held.
        putSchemeFilesBack(p_objCopies, i);
        p_objCopies.staged.erase(p_objCopies.staged.begin(),
                                 p_objCopies.staged.begin() + static_cast<std::ptrdiff_t>(i));
        discardSchemeCopies(p_objCopies);
        discardKeptSchemeFiles(p_objCopies);
        return 0;
    }
    p_objCopies.staged.clear();
    p_objCopies.synced = DiskManager::syncDir(DiskManager::directoryOf(firmwarePath(schemeFilePath(0))));
    if (!p_objCopies.synced) {
        std::printf("scheme files put in place, their folder not synced\n");
    }
    return 1;
}

void ISensorController::putSchemeFilesBack(const SchemeCopies& p_objCopies, std::size_t p_nPlaced)
{
    bool renamed = false;
    for (std::size_t j = 0; j < p_nPlaced; ++j) {
        const std::string device = schemeFilePath(static_cast<int>(j));
        const std::string path = firmwarePath(device);
        bool back = false;
        if (!p_objCopies.there[j]) {
            back = removeParameterFile(device);
        } else if (j < p_objCopies.kept.size() && !p_objCopies.kept[j].empty() &&
                   AtomicFileWriter::putInPlace(p_objCopies.kept[j], path)) {
            back = true;
            renamed = true;
        } else {
            back = AtomicFileWriter::replaceFile(path, p_objCopies.before[j]);
        }
        if (!back) {
            std::printf("sensor config file %s not put back\n", device.c_str());
        }
    }
    if (renamed && !DiskManager::syncDir(DiskManager::directoryOf(firmwarePath(schemeFilePath(0))))) {
        std::printf("scheme files put back, their folder not synced\n");
    }
}

void ISensorController::discardSchemeCopies(SchemeCopies& p_objCopies)
{
    for (const std::string& staged : p_objCopies.staged) {
        AtomicFileWriter::discard(staged);
    }
    p_objCopies.staged.clear();
}

std::string ISensorController::schemeCopyText(const std::map<int, int>& p_mapFactory, int p_nEnable)
{
    // A scheme file holds no version pairs.
    std::map<int, int> values = p_mapFactory;
    const std::map<int, int>::iterator enable = values.find(500);
    if (enable != values.end()) {
        enable->second = p_nEnable;
    }
    return SensorParameterParser::createSensorParameterString(values);
}

int ISensorController::initSensorFilesHandler()
{
    int count = 0;
    if (schemeCount(count) == 0) {
        return 0;
    }
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    for (SensorConfigFile* file : m_pUsrFileOperatorList) {
        delete file;
    }
    m_pUsrFileOperatorList.clear();
    for (int i = 0; i < count; ++i) {
        const std::string path = schemeFilePath(i);
        std::printf("ISensorController::initSensorFilesHandler() szFileName(%s)\n", path.c_str());
        m_pUsrFileOperatorList.push_back(new SensorConfigFile(path));
    }
    return 1;
}

int ISensorController::resetSchemeFiles()
{
    int count = 0;
    if (schemeCount(count) == 0) {
        return 0;
    }
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    for (std::size_t i = 0; i < m_pUsrFileOperatorList.size() && static_cast<int>(i) < count; ++i) {
        m_pUsrFileOperatorList[i]->modifyParameter(500, i == 0 ? 1 : 0);
    }
    return 1;
}

int ISensorController::loadSchemeParamToMemory()
{
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    for (ParamScheme* scheme : m_pParamSchemeList) {
        delete scheme;
    }
    m_pParamSchemeList.clear();
    for (std::size_t i = 0; i < m_pUsrFileOperatorList.size(); ++i) {
        std::string text;
        readSchemeText(i, text);
        m_pParamSchemeList.push_back(schemeOfText(text));
    }
    return 1;
}

int ISensorController::readSchemeText(std::size_t p_nIndex, std::string& p_strText)
{
    std::string merged;
    if (p_nIndex == 0 && m_objUnfinishedSteps.oldFileTakeLeft(merged) && !merged.empty()) {
        p_strText = merged;
        return 1;
    }
    return p_nIndex < m_pUsrFileOperatorList.size() ? m_pUsrFileOperatorList[p_nIndex]->readParametersFromFile(p_strText)
                                                   : 0;
}

ParamScheme* ISensorController::schemeOfText(const std::string& p_strText)
{
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(p_strText, values);
    return schemeOfPairs(values);
}

ParamScheme* ISensorController::schemeOfPairs(const std::map<int, int>& p_mapValues)
{
    // An id that is not there counts as 0.
    int values[5] = {0, 0, 0, 0, 0};
    for (int id = 500; id <= 504; ++id) {
        const std::map<int, int>::const_iterator it = p_mapValues.find(id);
        if (it != p_mapValues.end()) {
            values[id - 500] = it->second;
        }
    }
    ParamScheme* scheme = new ParamScheme();
    scheme->setEnableFlag(values[0]);
    scheme->setStartTime(storedWindowTime(windowTime(values[1], values[2])));
    scheme->setEndTime(storedWindowTime(windowTime(values[3], values[4])));
    return scheme;
}

int ISensorController::timeOfDay()
{
    DVSystemTime now = DVSystemTime();
    DVDeviceTime::getCurrentTime(now);
    return now.wHour * 100 + now.wMinute;
}

int ISensorController::readCurrentParam(int& p_nScheme, std::string& p_strText)
{
    const int now = timeOfDay();
    {
        DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
        for (std::size_t i = 0; i < m_pParamSchemeList.size() && i < m_pUsrFileOperatorList.size(); ++i) {
            int enable = 0;
            int start = 0;
            int end = 0;
            m_pParamSchemeList[i]->getEnableFlag(enable);
            m_pParamSchemeList[i]->getStartTime(start);
            m_pParamSchemeList[i]->getEndTime(end);
            if (enable != 0 && start <= now && end > now) {
                readSchemeText(i, p_strText);
                p_nScheme = static_cast<int>(i);
                return 1;
            }
        }
    }
    p_nScheme = -1;
    m_pFactoryFileOperator->readParametersFromFile(p_strText);
    return 1;
}

int ISensorController::readParamByScheme(int p_nScheme, std::string& p_strText)
{
    std::string text;
    if (p_nScheme == -1) {
        if (m_pFactoryFileOperator->readParametersFromFile(text) == 0) {
            return 0;
        }
    } else {
        DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
        if (p_nScheme < 0 || static_cast<std::size_t>(p_nScheme) >= m_pUsrFileOperatorList.size() ||
            readSchemeText(static_cast<std::size_t>(p_nScheme), text) == 0) {
            return 0;
        }
    }
    // A file that is empty or does not parse applies nothing: the cache
    // would keep the scheme before it, and flush write that into this
    // scheme's file.
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(text, values);  // all pairs or none
    values.erase(SensorConfigFile::kVersionId);
    values.erase(SensorConfigFile::kVersion2Id);
    if (values.empty()) {
        std::printf("parameter file of scheme %d holds no parameter\n", p_nScheme);
        return 0;
    }
    p_strText = text;
    return 1;
}

int ISensorController::flush()
{
    // A switch, a reset or a whole set sends its pairs under
    // m_objParamMutex and notes what they leave before it lets go: a flush
    // waits for it, so it never saves the cache of no scheme.
    DVMutexGuard paramGuard(m_objParamMutex, __FILE_NAME__, __LINE__);
    // What the start left undone is done first: a save that the next
    // start would undo is not answered as done.
    const bool startFinished = finishStartSteps();
    const int current = m_nCurrentParamScheme;
    DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
    const bool known = current >= 0 && static_cast<std::size_t>(current) < m_pUsrFileOperatorList.size() &&
                       static_cast<std::size_t>(current) < m_pParamSchemeList.size();
    // After a switch that failed or applied only part of its file the cache
    // holds the values of no scheme: nothing is written (the factory file's
    // version pairs included) until a scheme is applied whole again.
    const bool applied = m_bSchemeApplied;
    // A return before the files are written saves none of them. While a
    // scheme is in force and applied, the cache may hold changes that its
    // file and the factory file lack: both stay noted as unsaved, so that no
    // host switch leaves them and no reset is made over them, until a flush
    // saves them or a switch gives them up. So it goes with 505 to 507 as
    // well: while the window the cache holds is refused, the host's switch
    // and reset answer 0 and change nothing, until the window is set right
    // (or given up by the automatic switch or a reset to the stored values).
    // While no scheme is applied (a partial switch, no host change since),
    // or none is in force yet, nothing is owed: the notes stay as they are.
    const bool owes = applied && (known || current == -1);
    const auto leftUnsaved = [this, owes](int p_nResult) {
        if (owes) {
            m_bFactoryFileUnsaved = true;
            m_bSchemeFileUnsaved = true;
        }
        return p_nResult;
    };
    // After a partial switch only the pairs it applied and those the host
    // changed since are taken from the cache; the scheme's file keeps the
    // rest, its window included.
    std::set<int> settled;
    std::map<int, int> fileValues;
    const bool partly = m_objPartlyApplied.settledIds(settled);
    if (partly) {
        SensorConfigFile* file = known ? m_pUsrFileOperatorList[static_cast<std::size_t>(current)]
                                       : (current == -1 ? m_pFactoryFileOperator : nullptr);
        // A file that cannot be read, or holds nothing, has nothing to keep:
        // nothing is written until the scheme is applied whole.
        std::string fileText;
        const int read = known ? readSchemeText(static_cast<std::size_t>(current), fileText)
                               : (file != nullptr ? file->readParametersFromFile(fileText) : 0);
        if (read == 0 || SensorParameterParser::parseSensorParameter(fileText, fileValues) == 0 ||
            fileValues.empty()) {
            return leftUnsaved(508);
        }
    }
    if (known) {
        int values[5] = {0, 0, 0, 0, 0};
        for (int id = 500; id <= 504; ++id) {
            if (!partly || settled.count(id) != 0) {
                m_pSensorLastValueCache->getSensorValue(id, values[id - 500]);
            } else if (fileValues.count(id) != 0) {
                values[id - 500] = fileValues[id];
            }
        }
        const long long start = windowTime(values[1], values[2]);
        const long long end = windowTime(values[3], values[4]);
        if (start > 2400) {
            return leftUnsaved(505);
        }
        if (end > 2400) {
            return leftUnsaved(506);
        }
        if (end <= start) {
            return leftUnsaved(507);
        }
        if (applied) {
            ParamScheme* scheme = m_pParamSchemeList[static_cast<std::size_t>(current)];
            scheme->setEnableFlag(values[0]);
            scheme->setStartTime(storedWindowTime(start));
            scheme->setEndTime(storedWindowTime(end));
        }
    }
    if (!applied) {
        return leftUnsaved(508);
    }
    std::set<int> common;
    std::set<int> especial;
    m_pIdManager->getCommonIdList(common);
    m_pIdManager->getEspecialIdList(especial);
    std::string commonText;
    std::string especialText;
    std::string factoryText;
    if (partly) {
        const std::map<int, int> commonValues = partlyAppliedValues(common, settled, fileValues);
        const std::map<int, int> especialValues = partlyAppliedValues(especial, settled, fileValues);
        // A class whose values are all missing would be dropped from the
        // files; a class the module declares no id of has nothing to lose.
        if ((!common.empty() && commonValues.empty()) || (!especial.empty() && especialValues.empty())) {
            return leftUnsaved(508);
        }
        commonText = SensorParameterParser::createSensorParameterString(commonValues);
        especialText = SensorParameterParser::createSensorParameterString(especialValues);
        // The factory file takes only especial values the module holds now.
        std::map<int, int> factoryValues;
        for (const std::pair<const int, int>& pair : especialValues) {
            if (settled.count(pair.first) != 0) {
                factoryValues.insert(pair);
            }
        }
        factoryText = SensorParameterParser::createSensorParameterString(factoryValues);
    } else {
        // A class whose values are not all at hand is not written: an empty
        // text would drop that class from the files.
        if (m_pSensorLastValueCache->getSensorValues(common, commonText) == 0 ||
            m_pSensorLastValueCache->getSensorValues(especial, especialText) == 0) {
            return leftUnsaved(508);
        }
        factoryText = especialText;
    }
    // Each file is saved even when one before it failed: a later one is
    // never left behind because of another's fault. A factory file whose
    // version numbers no read has given yet is never written: the write
    // would stamp it with this version's.
    const bool factoryUnread = m_objUnfinishedSteps.versionChange() == UnfinishedStartSteps::VersionChange::Unread;
    const bool factorySaved = !factoryUnread && m_pFactoryFileOperator->modifyParameters(factoryText) != 0;
    m_bFactoryFileUnsaved = !factorySaved;
    bool schemeSaved = true;
    if (known) {
        SensorConfigFile& file = *m_pUsrFileOperatorList[static_cast<std::size_t>(current)];
        std::string text = commonText + especialText;
        schemeSaved = withKeptDefaultPairs(file, text) && file.saveParametersToFile(text) != 0;
        m_bSchemeFileUnsaved = !schemeSaved;
    } else if (current == -1) {
        m_bSchemeFileUnsaved = !factorySaved;
    }
    const bool especialSaved = m_pEspecialFileOperator->saveParametersToFile(especialText) != 0;
    // Scheme 0 saved while the old single file is still to be taken holds
    // what the take gave it, and the host's changes since: the old file is
    // taken, so that no start merges it over the save.
    bool oldFileAside = true;
    std::string merged;
    if (known && current == 0 && schemeSaved && m_objUnfinishedSteps.oldFileTakeLeft(merged)) {
        oldFileAside = putOldParamFileAside();
        if (oldFileAside) {
            m_objUnfinishedSteps.oldFileTaken();
            std::printf("sensor config file %s taken by the save of scheme 0\n", kOldParamFilePath);
        }
    }
    // A scheme applied in part that the host has now saved is the one in
    // force: sensor.xml names it, so that a start that follows the record
    // comes back to this save, not to the scheme the switch left.
    bool recorded = true;
    if (partly && known && schemeSaved && m_nRecordedScheme != current) {
        recorded = recordScheme(current) != 0;
    }
    return factorySaved && schemeSaved && especialSaved && startFinished && oldFileAside && recorded ? 0 : 508;
}

bool ISensorController::finishStartSteps()
{
    using VersionChange = UnfinishedStartSteps::VersionChange;
    int stored = SensorConfigFile::kNoVersion;
    int stored2 = SensorConfigFile::kNoVersion;
    VersionChange change = m_objUnfinishedSteps.versionChange(stored, stored2);
    if (change == VersionChange::Unread) {
        switch (static_cast<SensorConfigFile::VersionCheck>(readStoredVersions(stored, stored2))) {
        case SensorConfigFile::VersionCheck::Unreadable:
            return false;
        case SensorConfigFile::VersionCheck::OtherVersion:
            change = VersionChange::Whole;
            break;
        case SensorConfigFile::VersionCheck::OtherVersion2:
            change = VersionChange::FactoryOnly;
            break;
        case SensorConfigFile::VersionCheck::NoVersion:
            // As a start does: kept aside and made anew.
            if (!keepAsideParameterFile(kFactoryFilePath, "holds no version")) {
                return false;
            }
            change = VersionChange::None;
            m_objUnfinishedSteps.leaveFactoryFile();
            break;
        default:
            change = VersionChange::None;
            break;
        }
        if (change == VersionChange::None) {
            m_objUnfinishedSteps.versionChangeDone();
        } else {
            m_pFactoryFileOperator->setVersion(stored);
            m_pFactoryFileOperator->setVersion2(stored2);
            m_objUnfinishedSteps.leaveVersionChange(change, stored, stored2);
        }
    }
    if (change == VersionChange::Whole || change == VersionChange::FactoryOnly) {
        int count = 0;
        if (change == VersionChange::Whole && schemeCount(count) == 0) {
            return false;
        }
        if (!removeVersionFiles(count)) {
            std::printf("sensor configure files of another version not all removed, the save is not kept\n");
            return false;
        }
        std::printf("sensor configure files of another version removed\n");
        m_pFactoryFileOperator->setVersion(m_nConfigVersion);
        m_pFactoryFileOperator->setVersion2(m_nConfigVersion2);
        m_objUnfinishedSteps.versionChangeDone();
        m_objUnfinishedSteps.leaveFactoryFile();
    }
    if (!m_objUnfinishedSteps.factoryFileLeft()) {
        return true;
    }
    // The factory file made as the start would have made it, from the
    // values the start read (the module holds the run's since), then the
    // scheme files that are not there, from it.
    const DiskManager::PathState factory = lookUp(kFactoryFilePath);
    if (factory == DiskManager::PathState::Unknown) {
        return false;
    }
    if (factory == DiskManager::PathState::Absent) {
        std::string text;
        if (!m_objUnfinishedSteps.factoryText(text)) {
            std::printf("sensor configure file %s waits for a start that reads the module\n", kFactoryFilePath);
            return false;
        }
        if (m_pFactoryFileOperator->saveParametersToFile(text) == 0) {
            std::printf("sensor configure file %s not made\n", kFactoryFilePath);
            return false;
        }
    }
    const int made = makeMissingSchemeFiles();
    loadSchemeParamToMemory();
    if (made == 0) {
        return false;  // the next save makes the rest
    }
    m_objUnfinishedSteps.factoryFileMade();
    return true;
}

std::map<int, int> ISensorController::partlyAppliedValues(const std::set<int>& p_setIds,
                                                          const std::set<int>& p_setSettled,
                                                          const std::map<int, int>& p_mapFile)
{
    std::map<int, int> values;
    for (int id : p_setIds) {
        int value = 0;
        if (p_setSettled.count(id) != 0 && m_pSensorLastValueCache->getSensorValue(id, value) != 0) {
            values[id] = value;
            continue;
        }
        const std::map<int, int>::const_iterator stored = p_mapFile.find(id);
        if (stored != p_mapFile.end()) {
            values[id] = stored->second;
        }
    }
    return values;
}

int ISensorController::resetParameters()
{
    const bool before = m_bResetting.exchange(true);
    const bool held = m_bResettingHeld.exchange(false);  // the reset turns it off at its end
    const auto unchanged = [this, before, held]() {
        m_bResettingHeld = held;
        m_bResetting = before;
        return 0;
    };
    // Every scheme file becomes a copy of the factory file, which takes the
    // current especial values first: when it could not, nothing is reset
    // and the cache keeps them for the next flush. The flush makes a factory
    // file the start left to the saves, from what the start read, under the
    // parameter lock as every writer of it.
    flush();
    // From the first copy to the end of the switch to scheme 0 under one
    // hold: a flush waits for the whole of it, so it never writes the
    // scheme before the reset into a copy.
    DVMutexGuard guard(m_objParamMutex, __FILE_NAME__, __LINE__);
    // A switch the automatic step chose before this reset is not made.
    ++m_nResets;
    if (m_bFactoryFileUnsaved) {
        ErrorPrintf("factory file not saved, no reset");
        return unchanged();
    }
    // Only the module's values read before the run applied anything are
    // factory values: with no factory file of this version, nothing is
    // copied (the module's values now are the run's).
    if (m_objUnfinishedSteps.versionChange() != UnfinishedStartSteps::VersionChange::None ||
        lookUp(kFactoryFilePath) != DiskManager::PathState::Present) {
        ErrorPrintf("no factory file of this version, no reset");
        return unchanged();
    }
    // The mode sensor.xml holds, put back when the reset cannot go on: a
    // reset that changes nothing leaves the file as it was. A sensor.xml
    // that is not there is made by the next write from the values in
    // memory: then the mode in memory is the one to put back.
    int mode = m_nParamMode;
    if (getParamSchemeModeFromFile(mode) == 0 && lookUp(kSensorXmlPath) != DiskManager::PathState::Absent) {
        ErrorPrintf("scheme mode not read from sensor.xml, no reset");
        return unchanged();
    }
    // Every copy is written and synced beside its scheme file first: a
    // flash that fills, or any other fault, fails the reset here, before
    // anything changed.
    SchemeCopies copies;
    if (writeSchemeCopies(copies) == 0) {
        ErrorPrintf("scheme files not made from the factory file, no reset");
        return unchanged();
    }
    // The copies go in place and their folder is synced before sensor.xml
    // notes the mode: the power lost between the two leaves the host's
    // files with the host's mode, or the copies; never the reset's mode
    // over the host's files.
    if (putSchemeCopiesInPlace(copies) == 0) {
        ErrorPrintf("scheme files not put in place, no reset");
        return unchanged();
    }
    if (setParamSchemeModeToFile(0) == 0) {
        ErrorPrintf("setParamSchemeModeToFile @resetParameters failed, no reset");
        putSchemeFilesBack(copies, copies.texts.size());
        discardKeptSchemeFiles(copies);
        setParamSchemeModeToFile(mode);  // a write cut after its rename
        return unchanged();
    }
    discardKeptSchemeFiles(copies);
    // The copies are in place: what follows runs from the pairs written,
    // whatever a read of the files would give.
    initSensorFilesHandler();
    {
        DVMutexGuard listGuard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
        for (ParamScheme* scheme : m_pParamSchemeList) {
            delete scheme;
        }
        m_pParamSchemeList.clear();
        for (std::size_t i = 0; i < copies.texts.size(); ++i) {
            m_pParamSchemeList.push_back(schemeOfText(copies.texts[i]));
        }
    }
    resetStep(ResetStep::Loaded);
    // The scheme files are replaced: the reset goes to scheme 0 even when
    // the flush left the current one's file unsaved.
    const int switched = applyScheme(0, copies.texts.front());
    m_bResetting = false;
    if (switched == 0) {
        ErrorPrintf("switchScheme @resetParameters failed");
        return 0;
    }
    if (recordScheme(0) == 0) {
        // Noted again when scheme 0 is chosen again.
        ErrorPrintf("setParamSchemeToFile @resetParameters failed, scheme 0 in force");
    }
    // The folder's sync holds the renames; a sensor.xml write above synced
    // it as well.
    if (!copies.synced && !DiskManager::syncDir(DiskManager::directoryOf(firmwarePath(kSensorXmlPath)))) {
        ErrorPrintf("scheme files put in place but not synced @resetParameters");
        return 0;
    }
    // Scheme 0 is a factory copy now: an old single file still to be taken
    // is never merged over it.
    std::string merged;
    if (m_objUnfinishedSteps.oldFileTakeLeft(merged)) {
        if (putOldParamFileAside()) {
            m_objUnfinishedSteps.oldFileTaken();
        } else {
            ErrorPrintf("old parameter file neither kept aside nor removed @resetParameters");
            return 0;
        }
    }
    std::printf("resetParameters success\n");
    return 1;
}

void ISensorController::resetStep(ResetStep) {}

void ISensorController::factoryValuesReading(int) {}

bool ISensorController::takesValue(int, int)
{
    return true;
}

bool ISensorController::withKeptDefaultPairs(SensorConfigFile& p_objFile, std::string& p_strText)
{
    std::set<int> keepDefault;
    m_pIdManager->getKeepDefaultValueList(keepDefault);
    if (keepDefault.empty()) {
        return true;
    }
    std::string stored;
    switch (p_objFile.readText(stored)) {
    case WholeFileRead::Result::Read:
        break;
    case WholeFileRead::Result::Absent:
        return true;
    default:
        std::printf("sensor config file %s cannot be read, not saved\n", p_objFile.getFilePath().c_str());
        return false;
    }
    std::map<int, int> held;
    std::map<int, int> values;
    // A file that does not parse has no pair to keep.
    if (SensorParameterParser::parseSensorParameter(stored, held) == 0 ||
        SensorParameterParser::parseSensorParameter(p_strText, values) == 0) {
        return true;
    }
    bool kept = false;
    for (int id : keepDefault) {
        const std::map<int, int>::const_iterator pair = held.find(id);
        if (pair != held.end()) {
            values[id] = pair->second;
            kept = true;
        }
    }
    if (kept) {
        p_strText = SensorParameterParser::createSensorParameterString(values);
    }
    return true;
}
