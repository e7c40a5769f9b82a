// ISensorController: parameter access.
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

// Parameter access.

int ISensorController::setParameter(int p_nId, int p_nValue)
{
    // A set to the value already held changes nothing that flush writes.
    const bool held = m_pSensorLastValueCache->isEqualToCache(p_nId, p_nValue) != 0;
    std::set<int> followed;
    if (applyParameter(p_nId, p_nValue, &followed) == 0) {
        return 0;
    }
    if (p_nId != SensorConfigFile::kVersionId && p_nId != SensorConfigFile::kVersion2Id) {
        // The value held of the pair the partial switch stopped at is the
        // host's choice over the file's, which the module did not take.
        if (!held || m_objPartlyApplied.stoppedAt(p_nId)) {
            m_objPartlyApplied.settle(p_nId);
        }
        for (int id : followed) {
            m_objPartlyApplied.settle(id);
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

void ISensorController::followValue(int p_nId, int p_nValue)
{
    // While a stored file is applied the whole-set entries hold the file's
    // own values, which its later pairs and the order rules read.
    if (!m_bResetting) {
        m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
    }
    m_pSensorLastValueCache->setSensorValue(p_nId, p_nValue);
    if (m_objPairThread.load() == std::this_thread::get_id()) {
        m_setFollowed.insert(p_nId);
    }
}

int ISensorController::applyParameter(int p_nId, int p_nValue, std::set<int>* p_pFollowed)
{
    if (p_nId == SensorConfigFile::kVersionId || p_nId == SensorConfigFile::kVersion2Id) {
        return 1;
    }
    std::lock_guard<PairTurns> pair(m_objPairLock);
    // A keep-default-value id (a selection such as the privacy-mask region)
    // goes to the module at every set.
    if (m_pIdManager->getIdType(p_nId) != 4 && m_setUnsureIds.count(p_nId) == 0 &&
        m_pSensorLastValueCache->isEqualToCache(p_nId, p_nValue) != 0) {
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
        m_setFollowed.clear();
        if (setParameterToSensor(p_nId, p_nValue) != 1) {
            ErrorPrintf("setParameterToSensor (%d,%d) failed", p_nId, p_nValue);
            m_setUnsureIds.insert(p_nId);
            return 0;
        }
        m_setUnsureIds.erase(p_nId);
        sendOpenedKeptValues(p_nId, hadOld, old, p_nValue);
        if (p_pFollowed != nullptr) {
            for (int id : m_setFollowed) {
                if (id != p_nId) {
                    p_pFollowed->insert(id);
                }
            }
        }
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
            // Not in force: the caches take what the module holds (unless
            // the family's set gave it already), so that no flush saves a
            // pair that no start could apply.
            int held = 0;
            if (m_setFollowed.count(gate.dependentId) == 0 &&
                getParameterFromSensor(gate.dependentId, held) == 1 && held != kept) {
                followValue(gate.dependentId, held);
            }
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
        bool sent = applyParameter(id, value, p_pChanged) != 0;
        if (!sent && p_bWholeFile) {
            // A reply lost or late on the line stops no stored file: the
            // pair is sent once more, whole, before the next one goes. One
            // the module refuses for good is refused again and left.
            ErrorPrintf("setParameter (%d,%d) failed, sent once more", id, value);
            sent = applyParameter(id, value, p_pChanged) != 0;
        }
        if (!sent) {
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

bool ISensorController::appliedFileValue(int p_nId, int& p_nValue)
{
    int filed = 0;
    if (!m_bResetting || m_pSensorUserValueCache->getSensorValue(p_nId, filed) == 0) {
        return false;
    }
    p_nValue = filed;
    return true;
}

bool ISensorController::keptFileValue(int p_nId, int& p_nValue)
{
    return m_objPartlyApplied.keptValue(p_nId, p_nValue);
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
