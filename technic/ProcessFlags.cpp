#include "technic/ProcessFlags.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>

namespace {
// Constant-initialised: true before any code of the process runs.
std::atomic<bool> s_bSystemRunning{true};
}

bool getSystemRunningFlag()
{
    return s_bSystemRunning.load();
}

void storeSystemRunningFlag(bool p_bFlag)
{
    s_bSystemRunning.store(p_bFlag);
}

int getThreadId()
{
    return static_cast<int>(::syscall(SYS_gettid));
}
