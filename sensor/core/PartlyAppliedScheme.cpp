#include "sensor/core/PartlyAppliedScheme.h"

PartlyAppliedScheme::PartlyAppliedScheme() : m_bOpen(false) {}

PartlyAppliedScheme::~PartlyAppliedScheme() {}

void PartlyAppliedScheme::begin(const std::set<int>& p_setApplied)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bOpen = true;
    m_setSettled = p_setApplied;
}

void PartlyAppliedScheme::settle(int p_nId)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_bOpen) {
        m_setSettled.insert(p_nId);
    }
}

void PartlyAppliedScheme::end()
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    m_bOpen = false;
    m_setSettled.clear();
}

bool PartlyAppliedScheme::settledIds(std::set<int>& p_setIds)
{
    DVMutexGuard guard(m_objMutex, __FILE_NAME__, __LINE__);
    if (m_bOpen) {
        p_setIds = m_setSettled;
    }
    return m_bOpen;
}
