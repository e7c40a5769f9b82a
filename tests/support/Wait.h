#ifndef TESTS_SUPPORT_WAIT_H
#define TESTS_SUPPORT_WAIT_H

#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

// Seconds of the steady clock since p_start.
inline double secondsSince(std::chrono::steady_clock::time_point p_start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - p_start).count();
}

// Polls p_predicate every 2 ms; false when it is still false after p_nMilliseconds.
template <class Predicate>
bool waitUntil(Predicate p_predicate, int p_nMilliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(p_nMilliseconds);
    while (!p_predicate()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A cancelled thread ends at its next cancellation point: true once the
// kernel no longer lists the thread of this process (within 3 s), so that
// its object may go.
inline bool threadGone(int p_nThreadId)
{
    const std::string task = "/proc/self/task/" + std::to_string(p_nThreadId);
    return waitUntil([&] { return ::access(task.c_str(), F_OK) != 0; }, 3000);
}

#endif
