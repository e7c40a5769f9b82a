#ifndef TECHNIC_PTHREADMUTEXGUARD_H
#define TECHNIC_PTHREADMUTEXGUARD_H

#include "technic/PthreadMutex.h"

// Holds a PthreadMutex for the lifetime of a block; the unlock also happens
// when the block is left by an exception. Like the bare calls, it locks and
// unlocks whatever PthreadMutex::lock and PthreadMutex::unlock report.
class PthreadMutexGuard {
public:
    explicit PthreadMutexGuard(PthreadMutex& p_mutex) : m_mutex(p_mutex) { m_mutex.lock(); }
    ~PthreadMutexGuard() { m_mutex.unlock(); }

    PthreadMutexGuard(const PthreadMutexGuard&) = delete;
    PthreadMutexGuard& operator=(const PthreadMutexGuard&) = delete;

private:
    PthreadMutex& m_mutex;
};

#endif
