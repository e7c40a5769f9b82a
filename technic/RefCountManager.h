#ifndef TECHNIC_REFCOUNTMANAGER_H
#define TECHNIC_REFCOUNTMANAGER_H

#include "technic/PthreadMutex.h"
#include "technic/SafePointerNameManager.h"

#include <cstdint>
#include <vector>

class ref_count;

// The process-wide pool of SafePointer count records. It starts with 128
// records and grows 128 at a time while it holds at most 20000 (so it stops
// at 20096). Records are never destroyed while the pool lives, so a record's
// address stays valid for every handle that holds it.
// Lock order: a record, then the pool, then the per-type names.
class RefCountManager {
public:
    // The one instance, created on first use and never destroyed.
    static RefCountManager* getInstance();

    RefCountManager();
    ~RefCountManager();

    RefCountManager(const RefCountManager&) = delete;
    RefCountManager& operator=(const RefCountManager&) = delete;

    // A record with count 1 pointing at p_pPointer. Throws DVRuntimeError
    // ("too much safe poniter" and the per-type summary) when the pool is full.
    ref_count* retrieveRefCount(void* p_pPointer, const char* p_szTypeName);
    // Marks the record free. Throws DVRuntimeError ("double free
    // poniter(0x%08x)") when it is not handed out.
    void returnbackRefCount(ref_count* p_pRecord, const char* p_szTypeName);

    // Live objects per type name (diagnostics).
    SafePointerNameManager& getNameManager();

    static const std::size_t kGrowStep = 128;
    static const std::size_t kGrowLimit = 20000;

private:
    bool findFree(std::uint32_t& p_nIndex);
    std::uint32_t grow();

    std::vector<ref_count*> m_records;
    std::vector<std::uint32_t> m_usedBits;
    SafePointerNameManager m_names;
    PthreadMutex m_mutex;
    std::uint32_t m_nHint;
};

#endif
