#include "technic/DVThread.h"
#include "technic/DrovelTime.h"
#include "technic/ProcessFlags.h"
#include "technic/SystemCommand.h"
#include "technic/ThreadInfoManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

bool recorded(int p_nThreadId, std::string& p_strName)
{
    return Singlton<ThreadInfoManager>::getInstance()->findThread(p_nThreadId, p_strName);
}

// run() waits until released and returns the set value; a stubborn one never
// returns and touches nothing once it has begun, so it can be cancelled.
class ProbeThread : public DVThread {
public:
    explicit ProbeThread(bool p_bStubborn = false) : m_bStubborn(p_bStubborn) {}
    ~ProbeThread() override
    {
        m_bRelease = true;
        stop();
    }

    std::atomic<bool> m_bRelease{false};
    std::atomic<int> m_nSeenId{0};
    std::string m_strKernelName;

protected:
    int run() override
    {
        notifyStarted();
        char name[17] = {0};
        prctl(PR_GET_NAME, name, 0, 0, 0);
        m_strKernelName = name;
        m_nSeenId = ::getThreadId();
        if (m_bStubborn) {
            // Cancelled in the C library's sleep, which keeps the forced unwind
            // out of instrumented frames under GCC 12's AddressSanitizer.
            for (;;) {
                ::usleep(5000);
            }
        }
        while (!m_bRelease) {
            DrovelTime::wait(DrovelTime(0, 2000));
        }
        return 7;
    }

private:
    const bool m_bStubborn;
};

}  // namespace

TEST(DVThread, StopOnANeverStartedThreadReturnsAtOnceQuietly)
{
    ProbeThread thread;
    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.stop(), 0);
    EXPECT_EQ(thread.forceKill(), 0);
    EXPECT_LT(secondsSince(start), 0.1);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.getThreadId(), 0);
}

TEST(DVThread, RunsNamedAndRecordedUntilItsWorkEnds)
{
    ProbeThread thread;
    thread.setName("DVThreadProbeLongName");
    ASSERT_EQ(thread.start(), 0);
    EXPECT_TRUE(thread.IsRunning());
    EXPECT_EQ(thread.start(), -5);

    ASSERT_TRUE(waitUntil([&] { return thread.m_nSeenId != 0; }, 2000));
    const int id = thread.m_nSeenId;
    EXPECT_EQ(thread.getThreadId(), id);
    EXPECT_NE(id, ::getThreadId());
    std::string name;
    EXPECT_TRUE(recorded(id, name));
    EXPECT_EQ(name, "DVThreadProbeLongName");

    thread.m_bRelease = true;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.stop(), 0);
    EXPECT_LT(secondsSince(start), 1.0);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_EQ(thread.m_strKernelName, "DVThreadProbeLo");  // the kernel keeps 15 characters
    EXPECT_FALSE(recorded(id, name));

    // A thread that has ended is not cancelled any more.
    testing::internal::CaptureStdout();
    EXPECT_EQ(thread.forceKill(), 0);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // It can be started again and keeps its name.
    thread.m_bRelease = false;
    thread.m_nSeenId = 0;
    ASSERT_EQ(thread.start(), 0);
    ASSERT_TRUE(waitUntil([&] { return thread.m_nSeenId != 0; }, 2000));
    EXPECT_EQ(thread.getName(), "DVThreadProbeLongName");
    thread.m_bRelease = true;
    EXPECT_EQ(thread.stop(), 0);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(DVThread, StopCancelsAThreadThatOutlivesItsTimeout)
{
    ProbeThread thread(true);
    thread.setName("stubborn");
    thread.setStopTimeout(1);
    ASSERT_EQ(thread.start(), 0);
    ASSERT_TRUE(waitUntil([&] { return thread.m_nSeenId != 0; }, 2000));
    const int id = thread.m_nSeenId;

    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.stop(), 0);
    const double took = secondsSince(start);
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_GE(took, 0.95);
    EXPECT_LT(took, 3.0);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_NE(out.find("KilledThread] stubborn,in DVThread.cpp,line "), std::string::npos) << out;
    EXPECT_NE(out.find("!!!!!!!!!!!!kill thread(stubborn,"), std::string::npos) << out;
    EXPECT_NE(out.find("," + std::to_string(id) + ")\n"), std::string::npos) << out;
    ASSERT_TRUE(threadGone(id));
    // The cancelled thread did not run its end steps.
    std::string name;
    EXPECT_TRUE(recorded(id, name));
    Singlton<ThreadInfoManager>::getInstance()->removeThread(id);
}

TEST(DVThreadDeathTest, StopGivesAThreadOneSecondOnceTheSystemStops)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TempDir dir;
            dir.setAsFirmwareRoot();
            ProbeThread thread(true);
            thread.setName("late");
            thread.start();
            setSystemRunningFlag(false, "test stop");
            const auto start = std::chrono::steady_clock::now();
            thread.stop();  // stop time-out 20 s
            const double took = secondsSince(start);
            fprintf(stderr, "stopped after %.1f s, running=%d\n", took, thread.IsRunning() ? 1 : 0);
            _exit(took >= 0.95 && took < 2.5 && !thread.IsRunning() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "stopped after 1\\.[0-9] s, running=0");
}

TEST(ThreadInfoManager, KeepsTheFirstEntryOfAnIdUntilItIsRemoved)
{
    ThreadInfoManager* manager = Singlton<ThreadInfoManager>::getInstance();
    EXPECT_EQ(manager, Singlton<ThreadInfoManager>::getInstance());
    manager->addThread(-101, "first", 0);
    manager->addThread(-101, "second", 0);
    std::string name;
    EXPECT_TRUE(manager->findThread(-101, name));
    EXPECT_EQ(name, "first");

    manager->removeThread(-999);
    EXPECT_TRUE(manager->findThread(-101, name));
    manager->removeThread(-101);
    EXPECT_FALSE(manager->findThread(-101, name));
    manager->addThread(-101, "again", 0);
    EXPECT_TRUE(manager->findThread(-101, name));
    EXPECT_EQ(name, "again");
    manager->removeThread(-101);
}
