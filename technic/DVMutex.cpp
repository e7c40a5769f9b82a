#include "technic/DVMutex.h"

#include "technic/DVMutexIDAlloc.h"
#include "technic/IDVMutexChecker.h"
#include "technic/MutexChecker.h"
#include "technic/PthreadMutex.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace {

[[noreturn]] void throwNotInitialised(const DVMutex* p_pMutex, const PthreadMutex* p_pRecord,
                                      const char* p_szAction, const char* p_szFile, int p_nLine)
{
    char text[256];
    std::snprintf(text, sizeof(text), "Mutex(0x%" PRIxPTR ") not initialized(Key=%x),%s at line %d of %s ",
                  reinterpret_cast<std::uintptr_t>(p_pMutex),
                  static_cast<unsigned int>(p_pRecord != nullptr ? p_pRecord->getKey() : 0U),
                  p_szAction, p_nLine, p_szFile != nullptr ? p_szFile : "");
    throw std::runtime_error(text);
}

}  // namespace

DVMutex::DVMutex() : m_pRecord(new PthreadMutex()), m_nId(0)
{
    try {
        m_nId = Singlton<DVMutexIDAlloc>::getInstance()->allocID();
    } catch (...) {
        delete m_pRecord;
        throw;
    }
}

DVMutex::~DVMutex()
{
    Singlton<DVMutexIDAlloc>::getInstance()->freeID(m_nId);
    delete m_pRecord;
    // A mutex used after its destruction must find no record rather than a
    // freed one; the volatile store keeps this write from being dropped as
    // dead.
    *static_cast<PthreadMutex* volatile*>(&m_pRecord) = nullptr;
}

int DVMutex::init()
{
    if (m_pRecord == nullptr) {
        return -2;
    }
    return m_pRecord->init();
}

int DVMutex::Lock(const char* p_szFile, int p_nLine)
{
    PthreadMutex* record = m_pRecord;
    if (record == nullptr || !record->isValid()) {
        throwNotInitialised(this, record, "lock", p_szFile, p_nLine);
    }
    record->lock();
    getMutexChecker()->onLock(this, p_szFile, p_nLine, m_nId);
    return 0;
}

int DVMutex::Unlock(const char* p_szFile, int p_nLine)
{
    PthreadMutex* record = m_pRecord;
    if (record == nullptr || !record->isValid()) {
        throwNotInitialised(this, record, "unlock", p_szFile, p_nLine);
    }
    getMutexChecker()->onUnlock(this, p_szFile, p_nLine, m_nId);
    record->unlock();
    return 0;
}
