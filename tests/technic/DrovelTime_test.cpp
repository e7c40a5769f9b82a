/*
 * Checks a time value of seconds and microseconds, the blocking wait that takes one, a device
 * clock derived from tick counts, and a stopwatch. The wait is the shared tool: the clock and
 * stopwatch tests sleep with it and then check that their readings moved by about that span. Lower
 * bounds sit at or just under the requested time, while upper bounds are loose enough for a busy
 * machine.
 */
#include "technic/CostTimer.h"
#include "technic/DVDeviceTime.h"
#include "technic/DrovelTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {

double seconds(const DrovelTime& t)
{
    return static_cast<double>(t.m_sec) + static_cast<double>(t.m_usec) / 1000000.0;
}

void ignoreSignal(int)
{
}

}  // namespace

TEST(DrovelTime, NegativePartsAreStoredAsZero)
{
    // Each negative part is replaced on its own, so {-5, 200} keeps its 200. Microseconds of a
    // million or more are not carried into the seconds: 1500000 stays as it is beside 3.
    const struct {
        long sec;
        long usec;
        long expectedSec;
        long expectedUsec;
    } cases[] = {{-5, 200, 0, 200}, {2, -1, 2, 0}, {-1, -1, 0, 0}, {3, 1500000, 3, 1500000}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        const DrovelTime t(c.sec, c.usec);
        EXPECT_EQ(t.m_sec, c.expectedSec) << c.sec << "," << c.usec;
        EXPECT_EQ(t.m_usec, c.expectedUsec) << c.sec << "," << c.usec;
    }
}

TEST(DrovelTime, WaitBlocksForTheSpanUnlessASignalComes)
{
    using Clock = std::chrono::steady_clock;
    auto start = Clock::now();
    EXPECT_EQ(DrovelTime::wait(DrovelTime(0, 300000)), 0);
    double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_GE(waited, 0.29);
    EXPECT_LT(waited, 1.0);

    start = Clock::now();
    EXPECT_EQ(DrovelTime::wait(DrovelTime(0, 0)), 0);
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 0.1);

    // A signal ends the wait early with -1.
    struct sigaction action = {};
    struct sigaction previous = {};
    // A handler is needed because the default action of SIGUSR1 ends the process. The flags stay
    // zero, so SA_RESTART is not requested.
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
    // Taken here because pthread_self() inside the lambda would name the helper thread, and the
    // signal has to hit the thread that is blocked in the wait.
    const pthread_t waiter = pthread_self();
    std::thread interrupter([waiter] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pthread_kill(waiter, SIGUSR1);
    });
    start = Clock::now();
    const int result = DrovelTime::wait(DrovelTime(5, 0));
    waited = std::chrono::duration<double>(Clock::now() - start).count();
    interrupter.join();
    // The old action comes back only after the join, when the helper has sent its signal.
    sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(result, -1);
    EXPECT_LT(waited, 2.0);
}

TEST(DVDeviceTime, RunningTimeFromTicks)
{
    // The result is ticks / rate plus 10000 seconds: 12350 ticks at 100 per second are 123.5 s,
    // giving 10123 and 500000.
    const struct {
        long ticks;
        long rate;
        long sec;
        long usec;
    } cases[] = {
        {12350, 100, 10123, 500000},
        {-30000, 100, 9700, 0},
        {0, 100, 10000, 0},
        {1, 100, 10000, 10000},
        {-2000000, 100, 0, 0},      // before the offset: negative parts become 0
        {12345, 1000, 10012, 345000},
        {5, 0, 0, 0},               // no usable tick rate
    };
    for (const auto& c : cases) {
        const DrovelTime t = DVDeviceTime::ticksToTime(c.ticks, c.rate);
        EXPECT_EQ(t.m_sec, c.sec) << c.ticks << "/" << c.rate;
        EXPECT_EQ(t.m_usec, c.usec) << c.ticks << "/" << c.rate;
    }
}

TEST(DVDeviceTime, CurrentTimeAdvancesWithTheWait)
{
    const long rate = DVDeviceTime::getClockTicks();
    ASSERT_GT(rate, 0);
    EXPECT_EQ(DVDeviceTime::getClockTicks(), rate);
    const DrovelTime first = DVDeviceTime::getCurrentTime();
    EXPECT_GE(first.m_sec, 10000);
    EXPECT_LT(first.m_usec, 1000000);
    DrovelTime::wait(DrovelTime(0, 300000));
    const DrovelTime second = DVDeviceTime::getCurrentTime();
    // The clock moves in whole ticks, so the difference of two readings can fall one tick short of
    // the real span. The 1e-6 absorbs floating-point rounding.
    const double tick = 1.0 / static_cast<double>(rate);
    EXPECT_GE(seconds(second) - seconds(first), 0.3 - tick - 1e-6);
    EXPECT_LT(seconds(second) - seconds(first), 0.8);
}

TEST(CostTimer, MeasuresMicroseconds)
{
    CostTimer timer;
    timer.start();
    DrovelTime::wait(DrovelTime(0, 200000));
    timer.stop();
    EXPECT_GE(timer.getCostTime(), 195000);
    EXPECT_LT(timer.getCostTime(), 700000);

    // A new start drops the 200 ms measured before; a running total would break the 100000 limit.
    timer.start();
    timer.stop();
    EXPECT_GE(timer.getCostTime(), 0);
    EXPECT_LT(timer.getCostTime(), 100000);
}
