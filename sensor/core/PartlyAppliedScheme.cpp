#include "sensor/core/PartlyAppliedScheme.h"

PartlyAppliedScheme::PartlyAppliedScheme() : m_bOpen(false), m_nStoppedId(0), m_nSwitches(0), m_bHostSet(false) {}

PartlyAppliedScheme::~PartlyAppliedScheme() {}

void PartlyAppliedScheme::switchStarts()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_nSwitches++ == 0) {
        m_bHostSet = false;
        m_setHostChanged.clear();
    }
}

bool PartlyAppliedScheme::begin(const std::set<int>& p_setApplied, int p_nStoppedId,
                                const std::map<int, int>& p_mapFile)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bOpen = true;
    m_nStoppedId = p_nStoppedId;
    m_mapFile = p_mapFile;
    m_setSettled = p_setApplied;
    m_setSettled.insert(m_setHostChanged.begin(), m_setHostChanged.end());
    const bool hostSet = m_bHostSet;
    countSwitchEnded();
    return hostSet;
}

void PartlyAppliedScheme::hostSet()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_nSwitches > 0) {
        m_bHostSet = true;
    }
}

void PartlyAppliedScheme::settle(int p_nId)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_bOpen) {
        m_setSettled.insert(p_nId);
    }
    if (m_nSwitches > 0) {
        m_setHostChanged.insert(p_nId);
    }
}

void PartlyAppliedScheme::settleApplied(const std::set<int>& p_setIds)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_bOpen) {
        m_setSettled.insert(p_setIds.begin(), p_setIds.end());
    }
}

void PartlyAppliedScheme::end()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bOpen = false;
    m_setSettled.clear();
    m_mapFile.clear();
}

void PartlyAppliedScheme::switchEnds()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    countSwitchEnded();
}

void PartlyAppliedScheme::countSwitchEnded()
{
    if (m_nSwitches > 0) {
        --m_nSwitches;
    }
}

bool PartlyAppliedScheme::settledIds(std::set<int>& p_setIds)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_bOpen) {
        p_setIds = m_setSettled;
    }
    return m_bOpen;
}

bool PartlyAppliedScheme::stoppedAt(int p_nId)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    return m_bOpen && p_nId == m_nStoppedId && m_setSettled.count(p_nId) == 0;
}

bool PartlyAppliedScheme::keptValue(int p_nId, int& p_nValue)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    // While a switch sends its pairs, they and not those of the scheme
    // partly applied before are what the rules meet.
    if (!m_bOpen || m_nSwitches > 0 || m_setSettled.count(p_nId) != 0) {
        return false;
    }
    const std::map<int, int>::const_iterator kept = m_mapFile.find(p_nId);
    if (kept == m_mapFile.end()) {
        return false;
    }
    p_nValue = kept->second;
    return true;
}
