// main of every test program. A death test of the "threadsafe" style starts
// the test program again; in a cross build that goes through the build's
// emulator too.
//
// A test program still running long after its slowest test would have
// ended is stuck: before CTest's time-out ends it, it writes where each of
// its threads and those of the programs it started wait (and their stacks,
// when gdb is there) to its error output. Not in a cross build.

#include "tests/support/ChildProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Well past the slowest test (half a minute), well before CTest's 120 s.
const int kStuckSeconds = 90;
const char* const kDebugger = "/usr/bin/gdb";

std::string commandLine(pid_t p_pid)
{
    std::string text = commandLineOf(p_pid);
    for (char& c : text) {
        c = c == '\0' ? ' ' : c;
    }
    return text;
}

// The stacks of every thread of p_pid, through gdb onto this program's
// error output; gdb gets p_environment.
void writeStacks(pid_t p_pid, char* const* p_environment)
{
    if (::access(kDebugger, X_OK) != 0) {
        return;
    }
    const std::string pid = std::to_string(p_pid);
    const char* argv[] = {kDebugger, "-nx", "-batch", "-p", pid.c_str(), "-ex", "thread apply all bt", nullptr};
    pid_t debugger = -1;
    if (::posix_spawn(&debugger, kDebugger, nullptr, nullptr, const_cast<char**>(argv), p_environment) == 0) {
        int status = 0;
        ::waitpid(debugger, &status, 0);
    }
}

void reportStuck(int p_nSeconds, char* const* p_environment)
{
    const pid_t self = ::getpid();
    std::fprintf(stderr, "\n*** test program still running after %d s: where it and the programs it started wait\n",
                 p_nSeconds);
    std::vector<pid_t> processes = childrenOf(self);
    processes.push_back(self);
    for (pid_t pid : processes) {
        std::fprintf(stderr, "*** pid %d: %s\n%s", static_cast<int>(pid), commandLine(pid).c_str(),
                     threadStates(pid).c_str());
    }
    std::fflush(stderr);
    for (pid_t pid : processes) {
        writeStacks(pid, p_environment);
    }
    std::fflush(stderr);
}

// Writes the report once the tests have run for p_nSeconds; its thread has
// ended by the end of the program (no thread is left running at exit). gdb
// runs with the environment the program started with, copied before the
// tests run: a test sets its own (the firmware root of its temporary
// directory) at its start and end, and environ is not safe to read while
// another thread changes it.
class StuckWatch {
public:
    explicit StuckWatch(int p_nSeconds) : m_bStarted(false), m_bDone(false), m_environment(copyEnvironment())
    {
        for (std::string& entry : m_environment) {
            m_pointers.push_back(&entry[0]);
        }
        m_pointers.push_back(nullptr);
        m_thread = std::thread([this, p_nSeconds] { watch(p_nSeconds); });
        // The tests begin once the thread waits: a test that forks meanwhile
        // would copy the locks its start takes (the sanitizers' allocator
        // among them) held into the child, which then waits on them for good.
        std::unique_lock<std::mutex> guard(m_mutex);
        m_started.wait(guard, [this] { return m_bStarted; });
    }
    ~StuckWatch()
    {
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_bDone = true;
        }
        m_ended.notify_all();
        m_thread.join();
    }

private:
    void watch(int p_nSeconds)
    {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_bStarted = true;
        m_started.notify_all();
        if (m_ended.wait_for(guard, std::chrono::seconds(p_nSeconds), [this] { return m_bDone; })) {
            return;
        }
        guard.unlock();
        reportStuck(p_nSeconds, m_pointers.data());
    }

    static std::vector<std::string> copyEnvironment()
    {
        std::vector<std::string> copy;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            copy.push_back(*entry);
        }
        return copy;
    }

    std::mutex m_mutex;
    std::condition_variable m_started;
    std::condition_variable m_ended;
    bool m_bStarted;
    bool m_bDone;
    std::vector<std::string> m_environment;
    std::vector<char*> m_pointers;
    std::thread m_thread;
};

// A death test's own run of the program ends in the statement it tests.
bool runsADeathTest(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_internal_run_death_test", 31) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool deathTest = runsADeathTest(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!childEmulator().empty()) {
        std::vector<std::string> command = childEmulator();
        const std::vector<std::string> own = ::testing::internal::GetArgvs();
        command.insert(command.end(), own.begin(), own.end());
        ::testing::internal::SetInjectableArgvs(command);
    }
    // Under the emulator a second thread would break the tests that fork:
    // the emulator cannot fork a program with threads reliably.
    if (deathTest || !childEmulator().empty()) {
        return RUN_ALL_TESTS();
    }
    const char* stuck = std::getenv("FW_TEST_STUCK_SECONDS");
    const StuckWatch watch(stuck != nullptr && std::atoi(stuck) > 0 ? std::atoi(stuck) : kStuckSeconds);
    return RUN_ALL_TESTS();
}
