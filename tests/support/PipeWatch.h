#ifndef TESTS_SUPPORT_PIPEWATCH_H
#define TESTS_SUPPORT_PIPEWATCH_H

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

// Runs p_call on a thread of its own and waits up to p_nMilliseconds for it
// to end: true when it did. A call still running then waits on the named
// pipe at p_strPipe (an open or a read that waits for a writer): a writer is
// opened and closed again, which lets the call end, and the result is false.
// So a test of code that must never wait on a pipe ends either way.
template <class Call>
bool endsWithoutAWriter(const std::string& p_strPipe, Call p_call, int p_nMilliseconds = 5000)
{
    std::packaged_task<void()> task(p_call);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool ended = done.wait_for(std::chrono::milliseconds(p_nMilliseconds)) == std::future_status::ready;
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        const int writer = ::open(p_strPipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
        }
    }
    worker.join();
    return ended;
}

#endif
