#ifndef TESTS_SENSOR_SUPPORT_PAIRLOCKORDER_H
#define TESTS_SENSOR_SUPPORT_PAIRLOCKORDER_H

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "sensor/core/PairTurns.h"
#include "technic/DVMutex.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Wait.h"

// Whether a controller thread's pass takes the pair lock before its own
// lock (a host set that holds the pair lock takes that one too: the other
// order is a deadlock). The test holds the pair lock while p_pass runs in a
// thread of its own; once that thread sleeps (it waits for the pair lock),
// p_own must be free. Bounded in time either way: the pair lock is let go
// after at most a second and the pass then ends.
inline ::testing::AssertionResult takesThePairLockFirst(PairTurns& p_pair, DVMutex& p_own,
                                                        const std::function<void()>& p_pass)
{
    std::atomic<int> threadId(0);
    p_pair.lock();
    std::thread pass([&] {
        threadId = static_cast<int>(::syscall(SYS_gettid));
        p_pass();
    });
    // Asleep twice, 50 ms apart: it waits for a lock, not for a moment.
    const auto sleeps = [&] { return threadState(::getpid(), threadId) == 'S'; };
    bool waits = waitUntil([&] { return threadId != 0; }, 5000) && waitUntil(sleeps, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    waits = waits && sleeps();
    std::future<void> own = std::async(std::launch::async, [&p_own] {
        DVMutexGuard guard(p_own, __FILE_NAME__, __LINE__);
    });
    const bool free = own.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    p_pair.unlock();
    pass.join();
    own.get();
    if (!waits) {
        return ::testing::AssertionFailure() << "the pass never waited for the pair lock";
    }
    if (!free) {
        return ::testing::AssertionFailure() << "the pass held its own lock while it waited for the pair lock";
    }
    return ::testing::AssertionSuccess();
}

#endif
