// The pair lock handed on in turns, with a thread that ends while it waits
// for its turn: a controller thread cancelled after its stop time-out.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <time.h>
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

// A thread that asks for a turn and holds it once it comes; with a give-up
// it asks through lockUnless, and notes when it gave up.
struct Waiter {
    PairTurns* turns = nullptr;
    std::function<bool()> giveUp;
    pthread_t thread;
    std::atomic<int> threadId{0};
    std::atomic<bool> holds{false};
    std::atomic<bool> gaveUp{false};
};

void* waitForTurn(void* p_pWaiter)
{
    Waiter* waiter = static_cast<Waiter*>(p_pWaiter);
    waiter->threadId = static_cast<int>(::syscall(SYS_gettid));
    if (!waiter->giveUp) {
        std::lock_guard<PairTurns> turn(*waiter->turns);
        waiter->holds = true;
    } else if (waiter->turns->lockUnless(waiter->giveUp)) {
        waiter->holds = true;
        waiter->turns->unlock();
    } else {
        waiter->gaveUp = true;
    }
    return nullptr;
}

// Joins p_thread when it ends within five seconds. Otherwise it is left
// running, detached, with what it uses (the caller leaks that), and the
// result is false: a thread that never ends fails the test, it does not hang
// the program.
bool joinedInTime(pthread_t p_thread, void** p_pResult = nullptr)
{
    timespec until;
    ::clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += 5;
    if (::pthread_timedjoin_np(p_thread, p_pResult, &until) == 0) {
        return true;
    }
    ::pthread_detach(p_thread);
    return false;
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
    ASSERT_TRUE(joinedInTime(cancelled.thread, &result)) << "the cancelled waiter never ended";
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

namespace {

// A waiter that gives its turn up when it wakes after its turn came: by its
// give-up, or by a cancellation that came while it waited with
// cancellation off and that it acts on when it looks again.
enum class Leaving { kGivesUp, kCancelled };

}  // namespace

TEST(PairTurns, AWaiterWhoseTurnCameBeforeItWokeAndThatLeavesHandsTheTurnOn)
{
    for (Leaving leaving : {Leaving::kGivesUp, Leaving::kCancelled}) {
        SCOPED_TRACE(leaving == Leaving::kGivesUp ? "gives up" : "cancelled");
        // Left to the threads still running when the test fails.
        PairTurns* const lock = new PairTurns();
        PairTurns& turns = *lock;
        turns.lock();

        // The first look (before the wait) goes on waiting; a look after
        // that leaves, so the waiter leaves on the wake-up of the unlock
        // below, when its turn has come.
        struct Waiters {
            std::atomic<bool> leave{false};
            std::atomic<int> looks{0};
            Waiter leaver;
            Waiter next;
        };
        Waiters* const waiters = new Waiters();
        Waiter& leaver = waiters->leaver;
        Waiter& next = waiters->next;
        leaver.giveUp = [waiters, leaving] {
            if (++waiters->looks == 1 && leaving == Leaving::kCancelled) {
                pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
            }
            if (!waiters->leave) {
                return false;
            }
            if (leaving == Leaving::kCancelled) {
                pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, nullptr);
                pthread_testcancel();
            }
            return true;
        };
        ASSERT_TRUE(startWaiting(turns, leaver));
        ASSERT_TRUE(startWaiting(turns, next));
        if (leaving == Leaving::kCancelled) {
            ASSERT_EQ(pthread_cancel(leaver.thread), 0);
        }
        waiters->leave = true;

        turns.unlock();
        void* result = nullptr;
        ASSERT_TRUE(joinedInTime(leaver.thread, &result)) << "the waiter that leaves never left";
        EXPECT_FALSE(leaver.holds);
        if (leaving == Leaving::kCancelled) {
            EXPECT_EQ(result, PTHREAD_CANCELED);
        } else {
            EXPECT_TRUE(leaver.gaveUp);
        }
        const bool served = waitUntil([&] { return next.holds.load(); }, 5000);
        EXPECT_TRUE(served) << "the turn after the one that came and was left never came";
        if (!served) {
            pthread_detach(next.thread);
            continue;
        }
        ASSERT_EQ(pthread_join(next.thread, nullptr), 0);
        turns.lock();
        turns.unlock();
        delete waiters;
        delete lock;
    }
}

// A waiter that gives up at once, and one woken by wakeWaiters once its
// give-up holds, take no turn from the waiters after them.
TEST(PairTurns, AWaiterGivesUpWhenWokenOrAtOnce)
{
    // The lock, the waiter and its flag are left to the thread still
    // waiting when the test fails.
    PairTurns* const lock = new PairTurns();
    PairTurns& turns = *lock;
    turns.lock();
    EXPECT_FALSE(turns.lockUnless([] { return true; }));
    std::atomic<bool>* const leave = new std::atomic<bool>(false);
    Waiter* const woken = new Waiter();
    woken->giveUp = [leave] { return leave->load(); };
    ASSERT_TRUE(startWaiting(turns, *woken));
    *leave = true;
    turns.wakeWaiters();
    ASSERT_TRUE(joinedInTime(woken->thread)) << "the woken waiter whose give-up holds went on waiting";
    EXPECT_TRUE(woken->gaveUp);
    EXPECT_FALSE(woken->holds);
    turns.unlock();
    EXPECT_TRUE(turns.lockUnless([] { return false; }));
    turns.unlock();
    delete woken;
    delete leave;
    delete lock;
}
