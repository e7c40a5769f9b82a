#include "technic/DVDeviceTime.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sys/times.h>
#include <unistd.h>

#include "technic/GlobalEnv.h"

namespace {
// Asked for once; concurrent first calls store the same value.
std::atomic<long> g_clockTicks(0);
}  // namespace

long DVDeviceTime::getClockTicks()
{
    const long stored = g_clockTicks.load(std::memory_order_relaxed);
    if (stored != 0) {
        return stored;
    }
    const long asked = ::sysconf(_SC_CLK_TCK);
    g_clockTicks.store(asked, std::memory_order_relaxed);
    if (asked >= 0) {
        return asked;
    }
    if (GlobalEnv::getInstance()->getPrintFlag()) {
        std::puts("time error");
    }
    return -1;
}

DrovelTime DVDeviceTime::ticksToTime(long ticks, long ticksPerSecond)
{
    const double x = static_cast<double>(ticks) / static_cast<double>(ticksPerSecond) + 10000.0;
    // Out-of-range values (a tick rate of 0) give 0 rather than an undefined conversion.
    if (!std::isfinite(x) || std::fabs(x) > 9.0e12) {
        return DrovelTime(0, 0);
    }
    const long seconds = static_cast<long>(x);
    const long microseconds = static_cast<long>(static_cast<std::int64_t>(x * 1000000.0) % 1000000);
    return DrovelTime(seconds, microseconds);
}

DrovelTime DVDeviceTime::getCurrentTime()
{
    struct tms unused;
    const long ticks = static_cast<long>(::times(&unused));
    return ticksToTime(ticks, getClockTicks());
}
