/*
 * Checks state that the whole process shares: the GlobalEnv object, the running flag, and the
 * thread id each thread reads for itself. Each test asks from a second thread too, and joins it
 * before looking at what it stored, so the results need no lock.
 */
#include "technic/GlobalEnv.h"
#include "technic/ProcessFlags.h"

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

TEST(GlobalEnv, OneInstanceWithPrintFlagOn)
{
    GlobalEnv* env = GlobalEnv::getInstance();
    ASSERT_NE(env, nullptr);
    EXPECT_EQ(GlobalEnv::getInstance(), env);
    EXPECT_TRUE(env->getPrintFlag());

    GlobalEnv* fromThread = nullptr;
    std::thread other([&fromThread] { fromThread = GlobalEnv::getInstance(); });
    other.join();
    EXPECT_EQ(fromThread, env);
}

TEST(ProcessFlags, SystemRunningFlagIsTrueUntilCleared)
{
    // In a child, so that the cleared flag does not reach the other tests.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The exit code carries the finding to the parent: 1 when the flag was not set at the
        // start, 2 when the clearing thread still sees it set, 3 when another thread does. A later
        // finding overwrites an earlier one.
        int code = 0;
        if (!getSystemRunningFlag()) {
            code = 1;
        }
        storeSystemRunningFlag(false);
        if (getSystemRunningFlag()) {
            code = 2;
        }
        bool seenByThread = true;
        std::thread other([&seenByThread] { seenByThread = getSystemRunningFlag(); });
        other.join();
        if (seenByThread) {
            code = 3;
        }
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(getSystemRunningFlag());
}

TEST(ProcessFlags, ThreadIdIsTheKernelIdOfTheCaller)
{
    int mine = getThreadId();
    EXPECT_EQ(mine, getThreadId());
    EXPECT_EQ(mine, static_cast<int>(::syscall(SYS_gettid)));

    int other = 0;
    int otherKernel = 0;
    std::thread thread([&] {
        other = getThreadId();
        otherKernel = static_cast<int>(::syscall(SYS_gettid));
    });
    thread.join();
    EXPECT_NE(other, mine);
    EXPECT_EQ(other, otherKernel);
}
