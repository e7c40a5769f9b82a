/*
 * Checks that a wait is cut into slices of at most a second and that a stop request makes it
 * return false.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sensor/modules/StoppableWait.h"
#include "tests/sensor/support/WaitRecorder.h"

namespace {

TEST(StoppableWait, LongWaitsAreSlicedThroughTheSeam)
{
    WaitRecorder waits;
    StoppableWait wait;
    EXPECT_TRUE(wait.wait(DrovelTime(3, 0)));
    EXPECT_EQ(waits.count(1, 0), 3);
    waits.clear();
    EXPECT_TRUE(wait.wait(DrovelTime(1, 500000)));
    EXPECT_EQ(waits.count(1, 0), 1);
    EXPECT_EQ(waits.count(0, 500000), 1);
    waits.clear();
    // The request outlives the call: a wait begun after it returns without a single slice.
    wait.requestStop();
    EXPECT_FALSE(wait.wait(DrovelTime(60, 0)));
    EXPECT_TRUE(waits.spans().empty());
}

TEST(StoppableWait, AStopEndsARealWaitWithinASlice)
{
    // No recorder: the wait really sleeps.
    StoppableWait wait;
    bool result = true;
    const auto start = std::chrono::steady_clock::now();
    std::thread waiter([&] { result = wait.wait(DrovelTime(60, 0)); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    wait.requestStop();
    waiter.join();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result);
    // The stop comes some 50 ms in, so the limit lets a one-second slice under way run out.
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
}

}  // namespace
