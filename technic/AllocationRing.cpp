#include "technic/AllocationRing.h"

#include "technic/ProcessFlags.h"
#include "technic/PthreadMutexGuard.h"

#include <new>

AllocationRing::AllocationRing() : m_nNext(0)
{
}

AllocationRing::~AllocationRing()
{
}

AllocationRing* AllocationRing::getInstance()
{
    // Built in static storage on first use and never destroyed: the ring and
    // its lock stay usable for allocations made during exit-time teardown.
    alignas(AllocationRing) static unsigned char s_storage[sizeof(AllocationRing)];
    static AllocationRing* s_pRing = new (s_storage) AllocationRing();
    return s_pRing;
}

void AllocationRing::record(void* p_pAddress, std::size_t p_nSize, const char* p_szFile, int p_nLine)
{
    int threadId = getThreadId();
    PthreadMutexGuard guard(m_lock);
    AllocationRecord& entry = m_entries[m_nNext];
    entry.address = p_pAddress;
    entry.threadId = threadId;
    entry.size = p_nSize;
    entry.line = p_nLine;
    entry.file = p_szFile;
    m_nNext = (m_nNext + 1) % kSize;
}

int AllocationRing::getNext()
{
    PthreadMutexGuard guard(m_lock);
    return m_nNext;
}

AllocationRecord AllocationRing::getEntry(int p_nIndex)
{
    AllocationRecord entry;
    if (p_nIndex < 0 || p_nIndex >= kSize) {
        return entry;
    }
    PthreadMutexGuard guard(m_lock);
    entry = m_entries[p_nIndex];
    return entry;
}
