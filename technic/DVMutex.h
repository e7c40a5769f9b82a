#ifndef TECHNIC_DVMUTEX_H
#define TECHNIC_DVMUTEX_H

class PthreadMutex;

// Non-recursive mutex whose Lock and Unlock carry the caller's source
// position. Every lock and unlock is reported to the mutex checker
// (technic/MutexChecker.h) while the mutex is held, and each live DVMutex has
// a process-unique id. Locking or unlocking a mutex whose record is not
// initialised throws std::runtime_error. Never copied or assigned.
class DVMutex {
public:
    DVMutex();
    ~DVMutex();

    DVMutex(const DVMutex&) = delete;
    DVMutex& operator=(const DVMutex&) = delete;

    // Initialises the record again: -1 on a constructed mutex (nothing changes).
    int init();
    // Both return 0; an uninitialised record throws std::runtime_error.
    int Lock(const char* p_szFile, int p_nLine);
    int Unlock(const char* p_szFile, int p_nLine);

private:
    PthreadMutex* m_pRecord;
    unsigned int m_nId;
};

// Holds a DVMutex for the lifetime of a block; the unlock also happens when
// the block is left by an exception.
class DVMutexGuard {
public:
    DVMutexGuard(DVMutex& p_mutex, const char* p_szFile, int p_nLine)
        : m_mutex(p_mutex), m_szUnlockFile(nullptr), m_nUnlockLine(0)
    {
        m_mutex.Lock(p_szFile, p_nLine);
    }

    // The same, with the source position that the unlock reports.
    DVMutexGuard(DVMutex& p_mutex, const char* p_szFile, int p_nLine, const char* p_szUnlockFile,
                 int p_nUnlockLine)
        : m_mutex(p_mutex), m_szUnlockFile(p_szUnlockFile), m_nUnlockLine(p_nUnlockLine)
    {
        m_mutex.Lock(p_szFile, p_nLine);
    }

    ~DVMutexGuard()
    {
        if (m_szUnlockFile != nullptr) {
            m_mutex.Unlock(m_szUnlockFile, m_nUnlockLine);
        } else {
            m_mutex.Unlock(__FILE_NAME__, __LINE__);
        }
    }

    DVMutexGuard(const DVMutexGuard&) = delete;
    DVMutexGuard& operator=(const DVMutexGuard&) = delete;

private:
    DVMutex& m_mutex;
    const char* m_szUnlockFile;
    int m_nUnlockLine;
};

#endif
