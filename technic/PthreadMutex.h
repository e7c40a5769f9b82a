#ifndef TECHNIC_PTHREADMUTEX_H
#define TECHNIC_PTHREADMUTEX_H

#include <pthread.h>

#include <atomic>
#include <cstdint>

// POSIX mutex (default attributes: neither recursive nor error-checking) with
// an initialisation marker. The marker is 0x55aa55aa from construction to
// destruction and 0 otherwise; lock and unlock refuse a record whose marker is
// not set, so a destroyed or never-constructed record is never touched.
class PthreadMutex {
public:
    PthreadMutex();
    ~PthreadMutex();

    PthreadMutex(const PthreadMutex&) = delete;
    PthreadMutex& operator=(const PthreadMutex&) = delete;

    // -1 when already initialised (nothing changes), otherwise 0.
    int init();
    // 0 when the mutex is held; -2 when the record is not initialised (nothing
    // is locked) or was destroyed while the caller waited.
    int lock();
    // 0 after unlocking; -2 when the record is not initialised (nothing unlocked).
    int unlock();
    bool isValid() const;
    std::uint32_t getKey() const;

    static const std::uint32_t kMagic = 0x55aa55aaU;

private:
    pthread_mutex_t m_mutex;
    std::atomic<std::uint32_t> m_nMagic;
};

#endif
