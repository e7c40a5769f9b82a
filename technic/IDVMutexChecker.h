#ifndef TECHNIC_IDVMUTEXCHECKER_H
#define TECHNIC_IDVMUTEXCHECKER_H

class DVMutex;

// Observer of every DVMutex lock and unlock. Both hooks are called while the
// caller holds the mutex (onLock right after acquiring it, onUnlock right
// before releasing it), from any thread: a checker must not lock that mutex
// and must be safe for concurrent calls.
class IDVMutexChecker {
public:
    explicit IDVMutexChecker(int p_nTag);
    virtual ~IDVMutexChecker();

    virtual void onLock(DVMutex* p_pMutex, const char* p_szFile, int p_nLine, unsigned int p_nId) = 0;
    virtual void onUnlock(DVMutex* p_pMutex, const char* p_szFile, int p_nLine, unsigned int p_nId) = 0;

    // The integer given to the constructor; nothing in the system reads it.
    int getTag() const;

private:
    int m_nTag;
};

#endif
