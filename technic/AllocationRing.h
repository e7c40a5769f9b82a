#ifndef TECHNIC_ALLOCATIONRING_H
#define TECHNIC_ALLOCATIONRING_H

#include "technic/AllocationRecord.h"
#include "technic/PthreadMutex.h"

#include <cstddef>

// The last 100 tracked allocations of the process, oldest first from
// getNext(). One process-wide instance that is never torn down, so a tracked
// allocation made while the process exits is still recorded.
class AllocationRing {
public:
    static const int kSize = 100;

    static AllocationRing* getInstance();

    // Writes the record at the current index and advances it (mod 100).
    void record(void* p_pAddress, std::size_t p_nSize, const char* p_szFile, int p_nLine);

    // Diagnostics: the index the next allocation overwrites, and a copy of
    // one record (an index outside 0..99 gives an empty record).
    int getNext();
    AllocationRecord getEntry(int p_nIndex);

    AllocationRing(const AllocationRing&) = delete;
    AllocationRing& operator=(const AllocationRing&) = delete;

private:
    AllocationRing();
    ~AllocationRing();

    PthreadMutex m_lock;
    int m_nNext;
    AllocationRecord m_entries[kSize];
};

#endif
