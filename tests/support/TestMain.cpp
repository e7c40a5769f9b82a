// main of every test program. A death test of the "threadsafe" style starts
// the test program again; in a cross build that goes through the build's
// emulator too.
//
// A test program still running long after its slowest test would have
// ended is stuck: before CTest's time-out ends it, it writes where each of
// its threads and those of the programs it started wait (and their stacks,
// when gdb is there) to its error output.

#include "tests/support/ChildProgram.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// Well past the slowest test (half a minute), well before CTest's 120 s.
const int kStuckSeconds = 90;
const char* const kDebugger = "/usr/bin/gdb";

std::string commandLine(pid_t p_pid)
{
    std::ifstream file("/proc/" + std::to_string(p_pid) + "/cmdline");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (char& c : text) {
        c = c == '\0' ? ' ' : c;
    }
    return text;
}

// The stacks of every thread of p_pid, through gdb onto this program's
// error output.
void writeStacks(pid_t p_pid)
{
    if (::access(kDebugger, X_OK) != 0) {
        return;
    }
    const std::string pid = std::to_string(p_pid);
    const char* argv[] = {kDebugger, "-nx", "-batch", "-p", pid.c_str(), "-ex", "thread apply all bt", nullptr};
    pid_t debugger = -1;
    if (::posix_spawn(&debugger, kDebugger, nullptr, nullptr, const_cast<char**>(argv), environ) == 0) {
        int status = 0;
        ::waitpid(debugger, &status, 0);
    }
}

void reportStuck(int p_nSeconds)
{
    std::this_thread::sleep_for(std::chrono::seconds(p_nSeconds));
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
        writeStacks(pid);
    }
    std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!childEmulator().empty()) {
        std::vector<std::string> command = childEmulator();
        const std::vector<std::string> own = ::testing::internal::GetArgvs();
        command.insert(command.end(), own.begin(), own.end());
        ::testing::internal::SetInjectableArgvs(command);
    }
    const char* stuck = std::getenv("FW_TEST_STUCK_SECONDS");
    const int seconds = stuck != nullptr && std::atoi(stuck) > 0 ? std::atoi(stuck) : kStuckSeconds;
    std::thread(reportStuck, seconds).detach();
    return RUN_ALL_TESTS();
}
