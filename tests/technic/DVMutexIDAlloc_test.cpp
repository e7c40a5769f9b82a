#include "technic/DVMutexIDAlloc.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

// A private allocator, so that the numbers do not depend on the DVMutex
// objects that exist elsewhere in the process.
TEST(DVMutexIDAlloc, HandsOutLowestFreeIdAndGrowsByTenWords)
{
    DVMutexIDAlloc alloc;
    for (unsigned int expected = 0; expected < 320; ++expected) {
        ASSERT_EQ(alloc.allocID(), expected);
    }
    // Every id of the first 10 words is in use: the bitmap grows to 20 words
    // and the old bits are kept.
    EXPECT_EQ(alloc.allocID(), 320U);
    EXPECT_EQ(alloc.allocID(), 321U);

    alloc.freeID(0);
    alloc.freeID(37);
    EXPECT_EQ(alloc.allocID(), 0U);
    EXPECT_EQ(alloc.allocID(), 37U);
    EXPECT_EQ(alloc.allocID(), 322U);

    // Ids outside the bitmap are ignored; a freed high id comes back first.
    alloc.freeID(640);
    alloc.freeID(100000);
    alloc.freeID(321);
    EXPECT_EQ(alloc.allocID(), 321U);
    EXPECT_EQ(alloc.allocID(), 323U);
}

TEST(DVMutexIDAlloc, ConcurrentRequestsGetDistinctIds)
{
    DVMutexIDAlloc alloc;
    const int kThreads = 4;
    const int kEach = 500;
    std::vector<std::vector<unsigned int> > ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&alloc, &ids, t] {
            for (int i = 0; i < kEach; ++i) {
                ids[t].push_back(alloc.allocID());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<unsigned int> all;
    for (const std::vector<unsigned int>& list : ids) {
        all.insert(list.begin(), list.end());
    }
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(*all.rbegin(), static_cast<unsigned int>(kThreads * kEach - 1));
}
