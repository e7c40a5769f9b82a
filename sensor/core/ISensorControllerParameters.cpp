// ISensorController: parameter access, parameter files and flush.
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

static_assert(ISensorController::kRefusedIdZero == -SensorConfigFile::kVersionId,
              "negated, the result of a refused id 0 names an id whose pairs are never refused");

namespace {

DiskManager::PathState lookUp(const std::string& p_strDevicePath)
{
    return DiskManager::lookup(firmwarePath(p_strDevicePath).c_str());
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

// Parameter access.

int ISensorController::setParameter(int p_nId, int p_nValue)
{
    // A set to the value already held changes nothing that flush writes.
    const bool held = m_pSensorLastValueCache->isEqualToCache(p_nId, p_nValue) != 0;
    if (applyParameter(p_nId, p_nValue) == 0) {
        return 0;
    }
    if (p_nId != SensorConfigFile::kVersionId && p_nId != SensorConfigFile::kVersion2Id) {
        if (!held) {
            m_objPartlyApplied.settle(p_nId);
        }
        keepHostValues();
    }
    return 1;
}

void ISensorController::keepHostValues()
{
    m_objPartlyApplied.hostSet();
    if (!m_bSchemeApplied.exchange(true) && m_bResettingHeld.exchange(false)) {
        m_bResetting = false;
    }
}

int ISensorController::applyParameter(int p_nId, int p_nValue)
{
    if (p_nId == SensorConfigFile::kVersionId || p_nId == SensorConfigFile::kVersion2Id) {
        return 1;
    }
    std::lock_guard<PairTurns> pair(m_objPairLock);
    // A keep-default-value id (a selection such as the privacy-mask region)
    // goes to the module at every set.
    if (m_pIdManager->getIdType(p_nId) != 4 && m_pSensorLastValueCache->isEqualToCache(p_nId, p_nValue) != 0) {
        if (m_pSensorUserValueCache->isIdExist(p_nId) != 0) {
            m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
        }
        return 1;
    }
    int old = 0;
    const bool hadOld = m_pSensorLastValueCache->getSensorValue(p_nId, old) != 0;
    // While the pair is sent its own gates, and those of the kept values it
    // sends again, read the value it sets.
    struct InFlight {
        ISensorController& controller;
        InFlight(ISensorController& p_controller, int p_nId, int p_nValue) : controller(p_controller)
        {
            controller.m_nPairId = p_nId;
            controller.m_nPairValue = p_nValue;
            controller.m_objPairThread = std::this_thread::get_id();
        }
        ~InFlight() { controller.m_objPairThread = std::thread::id(); }
    };
    {
        InFlight inFlight(*this, p_nId, p_nValue);
        if (setParameterToSensor(p_nId, p_nValue) != 1) {
            ErrorPrintf("setParameterToSensor (%d,%d) failed", p_nId, p_nValue);
            return 0;
        }
        sendOpenedKeptValues(p_nId, hadOld, old, p_nValue);
    }
    // The module has the value now: a whole-set entry of the id follows it.
    if (m_pSensorUserValueCache->isIdExist(p_nId) != 0) {
        m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
    }
    int stored = 1;
    switch (m_pIdManager->getIdType(p_nId)) {
    case 1:
    case 2:
    case 4:
        // The cache holds what the module holds. Flush writes no
        // keep-default-value id: the value its scheme file holds stays, the
        // one each start puts back.
        stored = m_pSensorLastValueCache->setSensorValue(p_nId, p_nValue);
        break;
    case 3:
        return 1;
    default:
        ErrorPrintf("id type is unknow");
        return 0;
    }
    if (stored == 0) {
        ErrorPrintf("setValue to cache failed");
        return 0;
    }
    return 1;
}

const std::vector<ISensorController::KeptGate>& ISensorController::keptGates() const
{
    static const std::vector<KeptGate> kNone;
    return kNone;
}

void ISensorController::sendOpenedKeptValues(int p_nId, bool p_bHadOld, int p_nOld, int p_nValue)
{
    for (const KeptGate& gate : keptGates()) {
        if (gate.governingId != p_nId || !opens(gate, p_nValue) || (p_bHadOld && opens(gate, p_nOld))) {
            continue;
        }
        int kept = 0;
        if (m_pSensorLastValueCache->getSensorValue(gate.dependentId, kept) == 0) {
            continue;
        }
        if (setParameterToSensor(gate.dependentId, kept) != 1) {
            ErrorPrintf("kept value (%d,%d) not sent at the set of (%d,%d), skipped", gate.dependentId, kept, p_nId,
                        p_nValue);
        }
    }
}

bool ISensorController::applyParameters(const std::string& p_strText, int& p_nFailedId, int& p_nApplied,
                                        std::set<int>* p_pApplied, std::set<int>* p_pChanged, bool p_bWholeFile)
{
    p_nApplied = 0;
    // While the pairs go out, an id that the cache does not hold yet answers
    // its value in the text (a frame of several ids at the first start);
    // afterwards the text's entries are only the pairs the module took: a
    // pair refused, and those after it, are never read from there again.
    m_pSensorUserValueCache->clear();
    m_pSensorUserValueCache->setSensorValues(p_strText);
    std::map<int, int> taken;
    struct Taken {
        SensorCache& entries;
        const std::map<int, int>& pairs;
        ~Taken() { entries.replaceSensorValues(SensorParameterParser::createSensorParameterString(pairs)); }
    } keepTaken{*m_pSensorUserValueCache, taken};
    SensorCache pairs;
    pairs.setSensorValues(p_strText);
    int id = 0;
    int value = 0;
    for (int more = pairs.getFirstIdValue(id, value); more != 0; more = pairs.getNextIdValue(id, value)) {
        const bool held = m_pSensorLastValueCache->isEqualToCache(id, value) != 0;
        if (applyParameter(id, value) == 0) {
            ErrorPrintf("setParameter (%d,%d) failed", id, value);
            p_nFailedId = id;
            if (p_bWholeFile) {
                // A stored file's pairs after the refused one are not tried:
                // the line names all that the module did not take.
                std::string rest;
                for (int more = 1; more != 0; more = pairs.getNextIdValue(id, value)) {
                    char pair[32];
                    std::snprintf(pair, sizeof(pair), "(%d,%d)", id, value);
                    rest += pair;
                }
                std::printf("parameter file pairs not applied: %s\n", rest.c_str());
            }
            return false;
        }
        if (id != SensorConfigFile::kVersionId && id != SensorConfigFile::kVersion2Id) {
            taken[id] = value;
        }
        ++p_nApplied;
        if (p_pApplied != nullptr) {
            p_pApplied->insert(id);
        }
        if (p_pChanged != nullptr && !held) {
            p_pChanged->insert(id);
        }
        pairApplied(id);
    }
    return true;
}

void ISensorController::pairApplied(int)
{
}

int ISensorController::setParameters(const std::string& p_strText)
{
    int failedId = 0;
    int applied = 0;
    std::set<int> changed;
    bool whole = false;
    {
        // With what the pairs leave noted: a flush waits for both.
        DVMutexGuard guard(m_objParamMutex, __FILE_NAME__, __LINE__);
        whole = applyParameters(p_strText, failedId, applied, nullptr, &changed);
        for (int id : changed) {
            if (id != SensorConfigFile::kVersionId && id != SensorConfigFile::kVersion2Id) {
                m_objPartlyApplied.settle(id);
            }
        }
        if (applied > 0) {
            keepHostValues();
        }
    }
    if (whole) {
        return 0;
    }
    if (failedId == 0) {
        return kRefusedIdZero;
    }
    // The lowest id has no negation: it stands for itself.
    return failedId == std::numeric_limits<int>::min() ? failedId : -failedId;
}

int ISensorController::getParameter(int p_nId, int& p_nValue)
{
    // The set under way answers its own id to the thread that sends it.
    if (m_objPairThread.load() == std::this_thread::get_id() && p_nId == m_nPairId) {
        p_nValue = m_nPairValue;
        return 1;
    }
    // An id the cache takes answers as getParameters does; one it never
    // takes (sent only) answers what the last whole set applied of it.
    if (m_pSensorLastValueCache->getSensorValue(p_nId, p_nValue) != 0) {
        return 1;
    }
    return m_pSensorUserValueCache->getSensorValue(p_nId, p_nValue) != 0 ? 1 : 0;
}

int ISensorController::getParameters(const std::string& p_strIdText, std::string& p_strText)
{
    DVMutexGuard guard(m_objParamMutex, __FILE_NAME__, __LINE__);
    return m_pSensorLastValueCache->getSensorValues(p_strIdText, p_strText) != 0 ? 1 : 0;
}

int ISensorController::getAllParameters(std::string& p_strText)
{
    if (stopPTZ() == 0) {
        ErrorPrintf("stop PTZ @getAllParameters failed");
        return 0;
    }
    std::string text;
    std::string before;
    {
        // The values are taken after what a switch, a reset or a whole set
        // under way applies, and only what UpdateParameters changed goes
        // back into the cache, where it still holds the value taken: a host's
        // set beside the read-out is never put back to an older value.
        DVMutexGuard guard(m_objParamMutex, __FILE_NAME__, __LINE__);
        if (m_pSensorLastValueCache->getAllSensorValues(text) == 0) {
            ErrorPrintf("getAllSensorValues failed");
            return 0;
        }
        before = text;
        if (UpdateParameters(text) == 0) {
            ErrorPrintf("UpdateParameters() failed");
            return 0;
        }
        // In one step: a flush never finds the cache half loaded.
        if (text != before && m_pSensorLastValueCache->updateSensorValues(before, text) == 0) {
            ErrorPrintf("setSensorValues failed");
            return 0;
        }
    }
    if (text != before) {
        std::printf("save sensor parameter\n");
        flush();  // it takes m_objParamMutex itself
    }
    p_strText = text;
    return 1;
}

int ISensorController::getAllParametersFromSensor(std::string& p_strText)
{
    std::set<int> common;
    std::set<int> especial;
    std::set<int> keepDefault;
    m_pIdManager->getCommonIdList(common);
    m_pIdManager->getEspecialIdList(especial);
    m_pIdManager->getKeepDefaultValueList(keepDefault);
    SensorCache values;
    const std::set<int>* classes[] = {&common, &especial, &keepDefault};
    for (const std::set<int>* ids : classes) {
        for (int id : *ids) {
            int value = 0;
            if (getParameterFromSensor(id, value) == 0) {
                ErrorPrintf("getParameterFromSensor (%d) failed", id);
                return 0;
            }
            values.setSensorValue(id, value);
        }
    }
    values.getAllSensorValues(p_strText);
    return 1;
}

int ISensorController::UpdateParametersIdValue(std::string& p_strText, int p_nId, int p_nValue)
{
    char key[24];
    std::snprintf(key, sizeof(key), "(%d,", p_nId);
    const std::string::size_type start = p_strText.find(key);
    if (start == std::string::npos) {
        return 0;
    }
    const std::string::size_type end = p_strText.find(')', start);
    if (end == std::string::npos) {
        return 0;
    }
    char pair[32];
    std::snprintf(pair, sizeof(pair), "(%d,%d)", p_nId, p_nValue);
    p_strText.replace(start, end - start + 1, pair);
    return 1;
}

int ISensorController::resetToLastParameters()
{
    const bool before = m_bResetting.exchange(true);
    {
        // The stored text, its pairs and what they leave noted under one
        // hold: a flush waits for them.
        DVMutexGuard guard(m_objParamMutex, __FILE_NAME__, __LINE__);
        std::string text;
        if (readParamByScheme(m_nCurrentParamScheme, text) == 0) {
            ErrorPrintf("read user setting failed");
            m_bResetting = before;
            return 0;
        }
        int failedId = 0;
        int applied = 0;
        std::set<int> appliedIds;
        if (!applyParameters(text, failedId, applied, &appliedIds, nullptr, true)) {
            ErrorPrintf("setParameters @resetToLastParameters failed");
            // What it applied is the scheme's own, where the scheme is in part.
            m_objPartlyApplied.settleApplied(appliedIds);
            if (applied == 0) {
                m_bResetting = before;  // nothing was applied
            }
            return 0;
        }
        m_objPartlyApplied.end();
        m_bSchemeApplied = true;
        m_bResettingHeld = false;  // cleared below in any case
    }
    const int flushed = flush();
    m_bResetting = false;
    if (flushed != 0) {
        ErrorPrintf("flush @resetToLastParameters false\n");
        return 0;
    }
    return 1;
}

int ISensorController::setParameterToSensor(int p_nId, int)
{
    return (p_nId >= 500 && p_nId <= 504) ? 1 : -1;
}

int ISensorController::getParameterFromSensor(int p_nId, int& p_nValue)
{
    switch (p_nId) {
    case 500:
        if (getEnableParam(p_nValue) == 0) {
            ErrorPrintf("getEnableParam failed");
            return 0;
        }
        return 1;
    case 501:
        if (getParamStartTime_H(p_nValue) == 0) {
            ErrorPrintf("getParamStartTime_H failed");
            return 0;
        }
        return 1;
    case 502:
        if (getParamStartTime_M(p_nValue) == 0) {
            ErrorPrintf("getParamStartTime_M failed");
            return 0;
        }
        return 1;
    case 503:
        if (getParamEndTime_H(p_nValue) == 0) {
            ErrorPrintf("getParamEndTime_H failed");
            return 0;
        }
        return 1;
    case 504:
        if (getParamEndTime_M(p_nValue) == 0) {
            ErrorPrintf("getParamEndTime_M failed");
            return 0;
        }
        return 1;
    default:
        return 0;
    }
}

// Parameter files.

std::string ISensorController::schemeFilePath(int p_nIndex) const
{
    char path[96];
    std::snprintf(path, sizeof(path), "%s%d.cfg", kSchemeFilePrefix, p_nIndex);
    return path;
}

int ISensorController::schemeCount(int& p_nCount)
{
    int count = 0;
    if (getParamSchemeNum(count) == 0) {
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

int ISensorController::checkSensorConfigVersion()
{
    // Both numbers come from one read: a second read that failed alone
    // would be taken for another version.
    const std::string factory = firmwarePath(kFactoryFilePath);
    int stored = SensorConfigFile::kNoVersion;
    int stored2 = SensorConfigFile::kNoVersion;
    switch (m_pFactoryFileOperator->checkVersions(m_nConfigVersion, m_nConfigVersion2, &stored, &stored2)) {
    case SensorConfigFile::VersionCheck::Equal:
        return 1;
    case SensorConfigFile::VersionCheck::OtherVersion2:
        std::printf("sensor configure version 2 changed delete configure files \n");
        if (!removeParameterFile(kFactoryFilePath)) {
            leaveVersionChange(stored, stored2);
        }
        return 1;
    case SensorConfigFile::VersionCheck::Absent:
        // Nothing tells of the scheme files' version: they are the host's
        // settings and stay; initConfigFile makes the factory file.
        return 1;
    case SensorConfigFile::VersionCheck::Unreadable:
        // Whatever the files hold is still there: nothing is removed or
        // made on a read that failed. The next start reads again.
        std::printf("sensor configure file %s cannot be read, configure files kept\n", kFactoryFilePath);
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
        return 0;  // nothing removed: the next start decides again
    }
    // The scheme files go first, the factory file last and only once every
    // scheme file is gone for sure: cut off or refused half way, the next
    // start finds the factory file of the other version still there and
    // does the change again.
    for (int i = 0; i < count; ++i) {
        if (!removeParameterFile(schemeFilePath(i))) {
            leaveVersionChange(stored, stored2);
            return 1;
        }
    }
    if (!removeParameterFile(kFactoryFilePath)) {
        leaveVersionChange(stored, stored2);
    }
    return 1;
}

void ISensorController::leaveVersionChange(int p_nStored, int p_nStored2)
{
    if (m_pFactoryFileOperator->lookup() == DiskManager::PathState::Absent) {
        return;  // gone all the same: this start makes it of this version
    }
    // Every save of this run keeps the factory file's own version numbers,
    // so that the next start still finds the other version and does the
    // change again.
    std::printf("sensor configure files of another version not all removed, the next start removes them\n");
    m_pFactoryFileOperator->setVersion(p_nStored);
    m_pFactoryFileOperator->setVersion2(p_nStored2);
}

int ISensorController::initConfigFile()
{
    if (lookUp(kSensorXmlPath) == DiskManager::PathState::Present) {
        checkSensorXML();  // one that does not load is made anew
    } else {
        createSensorXML();  // makes it only when it is not there
    }
    if (m_pFactoryFileOperator->lookup() == DiskManager::PathState::Absent) {
        createSensorFile_Factory();
    }
    makeMissingSchemeFiles();
    takeOldParamFile();
    return 1;
}

void ISensorController::takeOldParamFile()
{
    const DiskManager::PathState state = lookUp(kOldParamFilePath);
    if (state != DiskManager::PathState::Present) {
        if (state == DiskManager::PathState::Unknown) {
            std::printf("sensor config file %s cannot be looked up, not moved\n", kOldParamFilePath);
        }
        return;
    }
    SensorConfigFile* first = nullptr;
    {
        DVMutexGuard guard(m_objSchemeListMutex, __FILE_NAME__, __LINE__);
        if (!m_pUsrFileOperatorList.empty()) {
            first = m_pUsrFileOperatorList.front();
        }
    }
    if (first == nullptr) {
        return;  // no scheme file 0 to take the old file
    }
    SensorConfigFile oldFile(kOldParamFilePath);
    std::string text;
    switch (oldFile.readText(text)) {
    case WholeFileRead::Result::Read:
        break;
    case WholeFileRead::Result::Absent:
        return;
    default:
        // Perhaps the host's settings: left for the next start.
        std::printf("sensor config file %s cannot be read, not moved\n", kOldParamFilePath);
        return;
    }
    std::map<int, int> oldValues;
    if (SensorParameterParser::parseSensorParameter(text, oldValues) == 0 || oldValues.empty()) {
        // Cut, empty or damaged: never scheme 0.
        keepAsideWithoutPairs(kOldParamFilePath);
        return;
    }
    // The old values of the ids the factory file holds; ids new in the
    // factory file take its value, ids it no longer holds are dropped.
    std::map<int, int> values;
    if (!readFactoryPairs(values)) {
        std::printf("sensor configure file %s cannot be read whole, %s not moved\n", kFactoryFilePath,
                    kOldParamFilePath);
        return;
    }
    for (std::pair<const int, int>& pair : values) {
        const std::map<int, int>::const_iterator stored = oldValues.find(pair.first);
        if (stored != oldValues.end()) {
            pair.second = stored->second;
        }
    }
    if (first->saveParametersToFile(values) == 0) {
        // A save that failed at its folder sync has scheme 0 in place: the
        // old file goes aside all the same, and the keep-aside's sync holds
        // both. Any other failure leaves scheme 0 as it was, and the old
        // file for the next start.
        std::map<int, int> written;
        if (first->readParametersFromFile(written) == 0 || written != values) {
            std::printf("sensor config file %s not moved\n", kOldParamFilePath);
            return;
        }
    }
    // Taken once: the old file goes under a name no start takes (its bytes
    // kept), or, when it cannot be renamed, it is removed. Cut off before
    // that, the next start takes it once more, to the same scheme file 0;
    // a rename not yet synced is held by the next save in the folder, the
    // host's first flush.
    if (!keepAsideParameterFile(kOldParamFilePath, "taken into scheme 0") &&
        !removeParameterFile(kOldParamFilePath)) {
        std::printf("sensor config file %s taken into %s but neither kept aside nor removed\n", kOldParamFilePath,
                    first->getFilePath().c_str());
        return;
    }
    std::printf("sensor config file %s moved into %s\n", kOldParamFilePath, first->getFilePath().c_str());
}

bool ISensorController::readFactoryPairs(std::map<int, int>& p_mapValues)
{
    std::string text;
    if (m_pFactoryFileOperator->readText(text) != WholeFileRead::Result::Read) {
        return false;
    }
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(text, values) == 0) {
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

bool ISensorController::writeSchemeFileFromFactory(int p_nIndex, const std::map<int, int>& p_mapFactory,
                                                   int p_nEnable)
{
    SensorConfigFile file(schemeFilePath(p_nIndex));
    return file.saveParametersToFile(schemeCopyText(p_mapFactory, p_nEnable)) != 0;
}

bool ISensorController::keepAsideSchemeFileWithoutPairs(int p_nIndex)
{
    const std::string path = schemeFilePath(p_nIndex);
    SensorConfigFile file(path);
    std::string text;
    switch (file.readText(text)) {
    case WholeFileRead::Result::Read:
        break;
    case WholeFileRead::Result::Absent:
        return true;
    default:
        // Perhaps there with the host's settings: never made anew.
        std::printf("sensor config file %s cannot be read, kept\n", path.c_str());
        return false;
    }
    std::map<int, int> values;
    if (SensorParameterParser::parseSensorParameter(text, values) != 0 && !values.empty()) {
        return false;
    }
    return keepAsideWithoutPairs(path);
}

int ISensorController::makeMissingSchemeFiles()
{
    int count = 0;
    if (schemeCount(count) == 0) {
        initSensorFilesHandler();
        return 0;
    }
    std::vector<int> wanted;
    for (int i = 0; i < count; ++i) {
        const std::string path = schemeFilePath(i);
        switch (lookUp(path)) {
        case DiskManager::PathState::Present:
            if (keepAsideSchemeFileWithoutPairs(i)) {
                wanted.push_back(i);
            }
            break;
        case DiskManager::PathState::Absent:
            std::printf("sensor config file %s not exist\n", path.c_str());
            wanted.push_back(i);
            break;
        case DiskManager::PathState::Unknown:
            // Perhaps there with the host's settings: never made anew.
            std::printf("sensor config file %s cannot be looked up, kept\n", path.c_str());
            break;
        }
    }
    initSensorFilesHandler();
    if (wanted.empty()) {
        return 1;
    }
    std::map<int, int> factory;
    if (!readFactoryPairs(factory)) {
        std::printf("sensor configure file %s cannot be read whole, no scheme file made\n", kFactoryFilePath);
        return 0;
    }
    // When no scheme file was left, scheme 0 alone takes part in the
    // automatic switch, as after a reset; a file made beside the host's
    // files takes no part, so that their windows decide as before. Each
    // file is written whole and synced; the first that cannot be written
    // ends the making, and the next start makes it and those after it as
    // files beside the ones made.
    const bool allMade = static_cast<int>(wanted.size()) == count;
    for (int i : wanted) {
        if (!writeSchemeFileFromFactory(i, factory, allMade && i == 0 ? 1 : 0)) {
            std::printf("sensor config file %s not made\n", schemeFilePath(i).c_str());
            return 0;
        }
    }
    return 1;
}

int ISensorController::createSensorFile_Factory()
{
    std::string text;
    if (getAllParametersFromSensor(text) == 0) {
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
    return writeSchemeCopies(copies) != 0 && putSchemeCopiesInPlace(copies) != 0 ? 1 : 0;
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
    p_objCopies = copies;
    return 1;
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
        for (std::size_t j = 0; j < i; ++j) {
            const std::string device = schemeFilePath(static_cast<int>(j));
            const bool back = p_objCopies.there[j]
                                  ? AtomicFileWriter::replaceFile(firmwarePath(device), p_objCopies.before[j])
                                  : removeParameterFile(device);
            if (!back) {
                std::printf("sensor config file %s not put back\n", schemeFilePath(static_cast<int>(j)).c_str());
            }
        }
        for (std::size_t j = i; j < count; ++j) {
            AtomicFileWriter::discard(p_objCopies.staged[j]);
        }
        p_objCopies.staged.clear();
        return 0;
    }
    p_objCopies.staged.clear();
    p_objCopies.synced = DiskManager::syncDir(DiskManager::directoryOf(firmwarePath(schemeFilePath(0))));
    if (!p_objCopies.synced) {
        std::printf("scheme files put in place, their folder not synced\n");
    }
    return 1;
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
    for (SensorConfigFile* file : m_pUsrFileOperatorList) {
        std::map<int, int> values;
        file->readParametersFromFile(values);
        m_pParamSchemeList.push_back(schemeOfPairs(values));
    }
    return 1;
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
                m_pUsrFileOperatorList[i]->readParametersFromFile(p_strText);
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
            m_pUsrFileOperatorList[static_cast<std::size_t>(p_nScheme)]->readParametersFromFile(text) == 0) {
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
        if (file == nullptr || file->readParametersFromFile(fileValues) == 0 || fileValues.empty()) {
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
    // never left behind because of another's fault.
    const bool factorySaved = m_pFactoryFileOperator->modifyParameters(factoryText) != 0;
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
    return factorySaved && schemeSaved && especialSaved ? 0 : 508;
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
