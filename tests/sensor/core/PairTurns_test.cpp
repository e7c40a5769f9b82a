// The pair lock handed on in turns, with a thread that ends while it waits
// for its turn: a controller thread cancelled after its stop time-out.

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "sensor/core/PairTurns.h"
#include "tests/support/Wait.h"

namespace {

// True once thread p_nThreadId of this process sleeps in the kernel (a
// wait on the lock's condition: the only thing that can block it here).
bool sleepsInTheKernel(int p_nThreadId)
{
    const std::string stat = "/proc/self/task/" + std::to_string(p_nThreadId) + "/stat";
    return waitUntil(
        [&] {
            std::ifstream file(stat);
            std::string text;
            std::getline(file, text);
            const std::string::size_type close = text.rfind(')');
            return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'S';
        },
        5000);
}

struct Waiter {
    std::atomic<int> threadId{0};
    std::atomic<bool> holds{false};
};

void* waitForTurn(void* p_pArgument)
{
    auto* context = static_cast<std::pair<PairTurns*, Waiter*>*>(p_pArgument);
    context->second->threadId = static_cast<int>(::syscall(SYS_gettid));
    std::lock_guard<PairTurns> turn(*context->first);
    context->second->holds = true;
    return nullptr;
}

}  // namespace

TEST(PairTurns, AThreadEndedWhileItWaitsGivesUpItsTurn)
{
    // Left to the thread still waiting when the test fails.
    PairTurns* const lock = new PairTurns();
    PairTurns& turns = *lock;
    turns.lock();

    // The turn after the holder's: its thread is cancelled while it waits.
    Waiter cancelled;
    std::pair<PairTurns*, Waiter*> cancelledContext(&turns, &cancelled);
    pthread_t cancelledThread;
    ASSERT_EQ(pthread_create(&cancelledThread, nullptr, &waitForTurn, &cancelledContext), 0);
    ASSERT_TRUE(waitUntil([&] { return cancelled.threadId != 0; }, 5000));
    ASSERT_TRUE(sleepsInTheKernel(cancelled.threadId));

    // The turn after that one.
    Waiter next;
    std::pair<PairTurns*, Waiter*> nextContext(&turns, &next);
    pthread_t nextThread;
    ASSERT_EQ(pthread_create(&nextThread, nullptr, &waitForTurn, &nextContext), 0);
    ASSERT_TRUE(waitUntil([&] { return next.threadId != 0; }, 5000));
    ASSERT_TRUE(sleepsInTheKernel(next.threadId));

    ASSERT_EQ(pthread_cancel(cancelledThread), 0);
    void* result = nullptr;
    ASSERT_EQ(pthread_join(cancelledThread, &result), 0);
    EXPECT_EQ(result, PTHREAD_CANCELED);
    EXPECT_FALSE(cancelled.holds);

    turns.unlock();
    const bool served = waitUntil([&] { return next.holds.load(); }, 5000);
    EXPECT_TRUE(served) << "the turn after the cancelled one never came";
    if (!served) {
        pthread_detach(nextThread);
        return;
    }
    ASSERT_EQ(pthread_join(nextThread, nullptr), 0);
    // And every turn after it.
    turns.lock();
    turns.unlock();
    delete lock;
}
