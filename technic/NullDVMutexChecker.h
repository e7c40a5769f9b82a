#ifndef TECHNIC_NULLDVMUTEXCHECKER_H
#define TECHNIC_NULLDVMUTEXCHECKER_H

#include "technic/IDVMutexChecker.h"
#include "technic/Singlton.h"

// The checker in use when none is installed: both hooks do nothing.
class NullDVMutexChecker : public IDVMutexChecker, public Singlton<NullDVMutexChecker> {
public:
    NullDVMutexChecker();
    ~NullDVMutexChecker() override;

    void onLock(DVMutex* p_pMutex, const char* p_szFile, int p_nLine, unsigned int p_nId) override;
    void onUnlock(DVMutex* p_pMutex, const char* p_szFile, int p_nLine, unsigned int p_nId) override;
};

#endif
