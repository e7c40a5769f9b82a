#include "technic/MutexChecker.h"

#include "technic/NullDVMutexChecker.h"

#include <atomic>

namespace {
std::atomic<IDVMutexChecker*> s_installedChecker{nullptr};
}

IDVMutexChecker* getMutexChecker()
{
    IDVMutexChecker* checker = s_installedChecker.load(std::memory_order_acquire);
    if (checker != nullptr) {
        return checker;
    }
    return NullDVMutexChecker::getInstance();
}

void setMutexChecker(IDVMutexChecker* p_pChecker)
{
    s_installedChecker.store(p_pChecker, std::memory_order_release);
}
