#include "technic/NullDVMutexChecker.h"

NullDVMutexChecker::NullDVMutexChecker() : IDVMutexChecker(210)
{
}

NullDVMutexChecker::~NullDVMutexChecker()
{
}

void NullDVMutexChecker::onLock(DVMutex*, const char*, int, unsigned int)
{
}

void NullDVMutexChecker::onUnlock(DVMutex*, const char*, int, unsigned int)
{
}
