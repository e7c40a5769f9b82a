// The pair lock handed on in turns, with a thread that ends while it waits
// for its turn: a controller thread cancelled after its stop time-out.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "sensor/core/PairTurns.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/Wait.h"

namespace {

// True once thread p_nThreadId of this process sleeps in the kernel (a
// wait on the lock's condition: the only thing that can block it here).
bool sleepsInTheKernel(int p_nThreadId)
{
    return waitUntil([&] { return threadState(::getpid(), p_nThreadId) == 'S'; }, 5000);
}

// A thread that asks for a turn and holds it once it comes.
struct Waiter {
    PairTurns* turns = nullptr;
    pthread_t thread;
    std::atomic<int> threadId{0};
    std::atomic<bool> holds{false};
};

void* waitForTurn(void* p_pWaiter)
{
    Waiter* waiter = static_cast<Waiter*>(p_pWaiter);
    waiter->threadId = static_cast<int>(::syscall(SYS_gettid));
    std::lock_guard<PairTurns> turn(*waiter->turns);
    waiter->holds = true;
    return nullptr;
}

// Starts p_waiter's thread and returns once it waits for its turn.
::testing::AssertionResult startWaiting(PairTurns& p_turns, Waiter& p_waiter)
{
    p_waiter.turns = &p_turns;
    if (pthread_create(&p_waiter.thread, nullptr, &waitForTurn, &p_waiter) != 0) {
        return ::testing::AssertionFailure() << "no thread";
    }
    if (!waitUntil([&] { return p_waiter.threadId != 0; }, 5000) || !sleepsInTheKernel(p_waiter.threadId)) {
        return ::testing::AssertionFailure() << "the thread never waited";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PairTurns, AThreadEndedWhileItWaitsGivesUpItsTurn)
{
    // Left to the thread still waiting when the test fails.
    PairTurns* const lock = new PairTurns();
    PairTurns& turns = *lock;
    turns.lock();

    // The turn after the holder's, whose thread is cancelled while it
    // waits, and the turn after that one.
    Waiter cancelled;
    ASSERT_TRUE(startWaiting(turns, cancelled));
    Waiter next;
    ASSERT_TRUE(startWaiting(turns, next));

    ASSERT_EQ(pthread_cancel(cancelled.thread), 0);
    void* result = nullptr;
    ASSERT_EQ(pthread_join(cancelled.thread, &result), 0);
    EXPECT_EQ(result, PTHREAD_CANCELED);
    EXPECT_FALSE(cancelled.holds);

    turns.unlock();
    const bool served = waitUntil([&] { return next.holds.load(); }, 5000);
    EXPECT_TRUE(served) << "the turn after the cancelled one never came";
    if (!served) {
        pthread_detach(next.thread);
        return;
    }
    ASSERT_EQ(pthread_join(next.thread, nullptr), 0);
    // And every turn after it.
    turns.lock();
    turns.unlock();
    delete lock;
}
