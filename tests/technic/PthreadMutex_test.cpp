/*
 * Checks the return codes of PthreadMutex and that it really excludes other threads. A constructed
 * record is ready for use at once, so a separate init call is refused with -1 and changes nothing.
 */
#include "technic/PthreadMutex.h"

#include <gtest/gtest.h>

#include <new>
#include <thread>
#include <vector>

TEST(PthreadMutex, ConstructedRecordIsInitialisedAndInitIsRefused)
{
    PthreadMutex mutex;
    EXPECT_TRUE(mutex.isValid());
    EXPECT_EQ(mutex.getKey(), 0x55aa55aaU);
    EXPECT_EQ(mutex.init(), -1);
    EXPECT_EQ(mutex.getKey(), 0x55aa55aaU);
    // Still a working mutex after the refused init.
    EXPECT_EQ(mutex.lock(), 0);
    EXPECT_EQ(mutex.unlock(), 0);
}

TEST(PthreadMutex, DestroyedRecordRefusesLockAndUnlock)
{
    alignas(PthreadMutex) unsigned char storage[sizeof(PthreadMutex)];
    PthreadMutex* mutex = new (storage) PthreadMutex();
    mutex->~PthreadMutex();
    EXPECT_FALSE(mutex->isValid());
    EXPECT_EQ(mutex->getKey(), 0U);
    EXPECT_EQ(mutex->lock(), -2);
    EXPECT_EQ(mutex->unlock(), -2);
}

TEST(PthreadMutex, SerialisesThreads)
{
    PthreadMutex mutex;
    long total = 0;
    const int kThreads = 4;
    const int kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                ASSERT_EQ(mutex.lock(), 0);
                // Reading and writing in two steps lets a second thread slip in between if the
                // lock fails to exclude it; an update would then be lost and the total fall below
                // 4 * 20000 = 80000. A failed ASSERT leaves only this thread's lambda, which also
                // makes the total fall short.
                long seen = total;
                total = seen + 1;
                ASSERT_EQ(mutex.unlock(), 0);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(total, static_cast<long>(kThreads) * kRounds);
}
