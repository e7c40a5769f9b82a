/*
 * Runs real threads through set-up, repeated work and tear-down, and checks the heartbeats they
 * send and the logs written when something fails. One object supplies the three steps with
 * counters and adjustable results, a helper binds it to a thread, and the fixture adds a private
 * directory tree and a monitor on the heartbeat pipe. The steps object is declared before its
 * thread, since the thread calls into it until it has stopped. Pipe name and heartbeat interval
 * are set for the whole class, so tests that change them put them back.
 */
#include "technic/DVNew.h"
#include "technic/FirmwarePath.h"
#include "technic/GThread.h"
#include "technic/ProcessFlags.h"
#include "platform/ThreadMonitor.h"
#include "tests/support/LogLine.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const char* const kExceptionLog = "/mnt/mtd/log/ThreadException.log";
const char* const kHeartBeatLog = "/mnt/mtd/log/ThreadHeartBeatError.log";

// A newline at the end of the text adds no empty line, so the size is the number of log entries.
std::vector<std::string> lines(const std::string& p_strText)
{
    std::vector<std::string> out;
    std::istringstream in(p_strText);
    std::string line;
    while (std::getline(in, line)) {
        out.push_back(line);
    }
    return out;
}

// The three steps of a GThread, with what they return and how often they ran.
struct Steps {
    // The work step runs on the new thread while the test reads the counters, hence the atomics.
    // workResult is atomic too because a test changes it between two runs; the plain members are
    // set before start() and then left alone.
    std::atomic<int> setupCalls{0};
    std::atomic<int> teardownCalls{0};
    std::atomic<int> workCalls{0};
    std::atomic<int> workThreadId{0};
    int setupResult = 0;
    int teardownResult = 0;
    std::atomic<int> workResult{0};
    long workMicroseconds = 10000;
    const char* throwIn = "";  // "setup", "work" or "teardown"

    int setup()
    {
        // Counted before the throw or the return, so a step that fails is counted as well.
        ++setupCalls;
        throwIfAsked("setup");
        return setupResult;
    }
    int teardown()
    {
        ++teardownCalls;
        throwIfAsked("teardown");
        return teardownResult;
    }
    int work()
    {
        // Stored before the counter goes up: a test that has seen workCalls above 0 can rely on
        // the id being there.
        workThreadId = ::getThreadId();
        ++workCalls;
        throwIfAsked("work");
        // A plain C library cancellation point: a cancelled thread then unwinds
        // from uninstrumented frames only (GCC 12's AddressSanitizer trips over
        // the forced unwind from deeper instrumented frames).
        ::usleep(static_cast<useconds_t>(workMicroseconds));
        return workResult;
    }
    void throwIfAsked(const std::string& p_strStep)
    {
        // Compares the text, not the pointer, so throwIn may point into any string that outlives
        // the steps.
        if (p_strStep == throwIn) {
            throw std::runtime_error("boom in " + p_strStep);
        }
    }
};

// The caller owns the returned thread. Only a pointer to p_steps is bound, so the steps must
// outlive it. The constructor takes the work step first, then the name, the set-up and the
// tear-down.
GThread* makeThread(Steps& p_steps, const std::string& p_strName)
{
    return new GThread(function<int>(bind(&Steps::work, &p_steps)), p_strName,
                       function<int>(bind(&Steps::setup, &p_steps)),
                       function<int>(bind(&Steps::teardown, &p_steps)));
}

// Every test runs in a firmware tree of its own, with the log directory and
// a thread monitor reading the device's heartbeat pipe.
class GThreadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir.setAsFirmwareRoot();
        // The placeholder file is there so that the log directory exists before a thread wants to
        // log.
        m_dir.writeFile("/mnt/mtd/log/.keep", "");
        ASSERT_TRUE(m_monitor.start());
    }

    std::string exceptionLog() const { return m_dir.readFile(kExceptionLog); }
    std::string heartBeatLog() const { return m_dir.readFile(kHeartBeatLog); }

    // Must stay above m_monitor, whose initializer uses this path. Members are destroyed in
    // reverse, so the monitor also goes before the directory does.
    TempDir m_dir;
    ThreadMonitor m_monitor{m_dir.path() + "/tmp/threadchannel"};
};

}  // namespace

TEST(GThreadSteps, EmptyFunReturnsZero)
{
    function<int> none(&GThread::emptyFun);
    EXPECT_EQ(none(), 0);
}

TEST_F(GThreadTest, StartRunsSetupOnceAndHeartbeatsFramedTheLife)
{
    Steps steps;
    std::unique_ptr<GThread> thread(makeThread(steps, "Lifecycle"));
    // The stop timeout also travels in each heartbeat; the first message is checked for this 3
    // below.
    thread->setStopTimeout(3);

    ASSERT_TRUE(thread->start());
    EXPECT_TRUE(thread->isRunning());
    // Starting a running thread reports success but does not run the set-up a second time.
    EXPECT_TRUE(thread->start());
    EXPECT_EQ(steps.setupCalls, 1);

    HeartBeatMessage first;
    ASSERT_TRUE(m_monitor.next(first, 2000));
    ASSERT_TRUE(waitUntil([&] { return steps.workCalls > 0; }, 2000));
    // The id in the heartbeat is the one the work step saw from inside the thread, not that of the
    // caller of start().
    EXPECT_EQ(first.threadId, steps.workThreadId);
    EXPECT_EQ(first.threadId, thread->getThreadId());
    EXPECT_EQ(first.state, 1);
    EXPECT_EQ(first.timeout, 3);
    EXPECT_EQ(first.reserved, 0);
    EXPECT_EQ(first.name, "Lifecycle");
    // 20 bytes of fixed fields and the 9 letters of "Lifecycle".
    EXPECT_EQ(first.length, 29u);

    EXPECT_TRUE(thread->stop());
    EXPECT_FALSE(thread->isRunning());
    EXPECT_EQ(steps.teardownCalls, 1);
    HeartBeatMessage last;
    ASSERT_TRUE(m_monitor.next(last, 2000));
    EXPECT_EQ(last.state, 2);
    EXPECT_EQ(last.threadId, first.threadId);
    EXPECT_EQ(last.name, "Lifecycle");
    // One message at the start and one at the end: the work calls in between send none of their
    // own within this short run.
    HeartBeatMessage extra;
    EXPECT_FALSE(m_monitor.next(extra, 100));

    // The tear-down is due once per start.
    EXPECT_TRUE(thread->stop());
    EXPECT_EQ(steps.teardownCalls, 1);
    // Destroying a thread that has been stopped must not run the tear-down again.
    thread.reset();
    EXPECT_EQ(steps.teardownCalls, 1);
    EXPECT_FALSE(m_dir.exists(kExceptionLog));
    EXPECT_FALSE(m_dir.exists(kHeartBeatLog));
}

TEST_F(GThreadTest, StopOnANeverStartedThreadRunsNoTeardown)
{
    Steps steps;
    GThread* thread = makeThread(steps, "Idle");
    // With no set-up done there is nothing to undo: the stop succeeds, and neither it nor the
    // destructor runs a step or sends a heartbeat.
    EXPECT_TRUE(thread->stop());
    delete thread;
    EXPECT_EQ(steps.setupCalls, 0);
    EXPECT_EQ(steps.teardownCalls, 0);
    HeartBeatMessage none;
    EXPECT_FALSE(m_monitor.next(none, 50));
}

TEST_F(GThreadTest, FailingWorkEndsTheThreadAndItCanStartAgain)
{
    Steps steps;
    // A work result of -1 ends the loop after that call, without a stop() from outside.
    steps.workResult = -1;
    std::unique_ptr<GThread> thread(makeThread(steps, "Quitter"));
    ASSERT_TRUE(thread->start());
    ASSERT_TRUE(waitUntil([&] { return !thread->isRunning(); }, 3000));
    EXPECT_EQ(steps.workCalls, 1);

    // Asks for three messages although two are expected, so that a surplus one would be caught.
    const std::vector<HeartBeatMessage> beats = m_monitor.collect(3, 300);
    ASSERT_EQ(beats.size(), 2u);
    EXPECT_EQ(beats[0].state, 1);
    EXPECT_EQ(beats[1].state, 2);

    // The set-up of the ended run still wants its tear-down; a new start runs
    // the set-up again.
    steps.workResult = 0;
    ASSERT_TRUE(thread->start());
    EXPECT_EQ(steps.setupCalls, 2);
    EXPECT_TRUE(thread->stop());
    // Two set-ups have run by now but only one tear-down, at the stop; the first run does not get
    // one of its own.
    EXPECT_EQ(steps.teardownCalls, 1);
    EXPECT_FALSE(m_dir.exists(kExceptionLog));
}

TEST_F(GThreadTest, FailedSetupOrTeardownIsLogged)
{
    struct Case {
        int setupResult;
        int teardownResult;
        bool started;
        bool stopped;
        std::string logged;  // after "thread(Steps,<id>)"
    };
    // After a failed set-up start() returns false and no thread runs, yet stop() succeeds and the
    // tear-down is still called once. A failed tear-down makes stop() return false.
    const Case cases[] = {
        {5, 0, false, true, " setup failed. result= 5"},
        {0, 3, true, false, " teardown failed,result=3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        ::unlink(m_dir.under(kExceptionLog).c_str());
        Steps steps;
        steps.setupResult = c.setupResult;
        steps.teardownResult = c.teardownResult;
        std::unique_ptr<GThread> thread(makeThread(steps, "Steps"));

        EXPECT_EQ(thread->start(), c.started);
        EXPECT_EQ(thread->isRunning(), c.started);
        int threadId = ::getThreadId();  // the set-up messages name the caller
        if (c.started) {
            // The new thread fills in its id itself, so start() can return while it is still 0.
            ASSERT_TRUE(waitUntil([&] { return thread->getThreadId() != 0; }, 2000));
            threadId = thread->getThreadId();
        }
        EXPECT_EQ(thread->stop(), c.stopped);
        EXPECT_EQ(steps.teardownCalls, 1);

        const std::vector<std::string> logged = lines(exceptionLog());
        ASSERT_EQ(logged.size(), 1u);
        const std::string expected = ",[ThreadException] thread(Steps," + std::to_string(threadId) + ")" + c.logged;
        // The first 19 characters are the date and vary, so only their shape is checked and the
        // rest is compared exactly.
        EXPECT_TRUE(hasShape(logged[0].substr(0, 19), kDateShape)) << logged[0];
        EXPECT_EQ(logged[0].substr(19), expected);
    }
}

TEST_F(GThreadTest, EveryFailedHeartbeatIsLogged)
{
    struct Case {
        const char* what;
        bool pipeWithoutReader;
        const char* error;
    };
    // These are the system's texts for ENXIO, a non-blocking open for writing on a FIFO nobody
    // reads, and ENOENT.
    const Case cases[] = {
        {"pipe without reader", true, "No such device or address"},
        {"no pipe", false, "No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(m_dir.under(kHeartBeatLog).c_str());
        ThreadMonitor elsewhere(firmwarePath("/tmp/silentchannel"));
        if (c.pipeWithoutReader) {
            ASSERT_TRUE(elsewhere.start());
            elsewhere.stopReading();
        }
        GThread::setThreadFifoName("/tmp/silentchannel");
        Steps steps;
        steps.workResult = -1;
        std::unique_ptr<GThread> thread(makeThread(steps, "Lonely"));
        ASSERT_TRUE(thread->start());
        ASSERT_TRUE(waitUntil([&] { return !thread->isRunning(); }, 3000));
        // Put back only once the thread has ended, so that its closing heartbeats are still aimed
        // at the silent pipe.
        GThread::setThreadFifoName("/tmp/threadchannel");

        // One at the start, three attempts at the end; the thread goes on regardless.
        const std::vector<std::string> logged = lines(heartBeatLog());
        ASSERT_EQ(logged.size(), 4u);
        const std::string expected = ",[heartbeatError] thread(Lonely," + std::to_string(thread->getThreadId()) +
                                     ") open ThreadCommunication failed! errno=" + c.error + ", strerror1=";
        // Compared up to "strerror1=" only; what follows that label is not pinned here.
        for (const std::string& line : logged) {
            EXPECT_EQ(line.substr(19, expected.size()), expected);
        }
        EXPECT_EQ(steps.workCalls, 1);
    }
}

TEST_F(GThreadTest, HeartbeatThatThePipeDoesNotTakeIsLogged)
{
    // A pipe whose reader never reads, filled to the last byte.
    const std::string fifo = firmwarePath("/tmp/fullchannel");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int filler = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    const std::string block(4096, 'f');
    while (::write(filler, block.data(), block.size()) > 0) {
    }
    // A write of up to 4096 bytes goes into a Linux pipe whole or not at all, so the blocks can
    // leave a gap in which the 31-byte message would fit. Single bytes close it.
    while (::write(filler, "f", 1) > 0) {
    }
    ::close(filler);
    int waiting = 0;
    // Gives the number of unread bytes, which the log line has to repeat as its FIFO DataSize.
    ASSERT_EQ(::ioctl(reader, FIONREAD, &waiting), 0);

    Steps steps;
    std::unique_ptr<GThread> thread(makeThread(steps, "Crowded"));
    // The thread is not started here. The record is filled in by hand and sent directly, so the
    // calling test can time the send and see its result.
    SafePointer<GThreadInfo> record(DVNEW GThreadInfo());
    record->setName("Crowded");
    record->setThreadId(4321);
    record->setState(GThreadInfo::STATE_RUNNING);

    GThread::setThreadFifoName("/tmp/fullchannel");
    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    const int result = thread->sendHeartBeat(record);
    const double took = secondsSince(start);
    // Text still in the stdio buffer would miss the capture.
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    GThread::setThreadFifoName("/tmp/threadchannel");
    ::close(reader);

    // Two retries 500 ms apart, then the send gives up short.
    EXPECT_EQ(result, -1);
    EXPECT_GE(took, 0.95);
    EXPECT_LT(took, 2.5);
    // The name has 7 letters, so the record takes 20 + 7 = 27 bytes and the message 31 with its
    // length field. EAGAIN is what a full pipe answers to a non-blocking write.
    EXPECT_NE(out.find("send data error, expected sendLength=31,but actual sendLength = -1,errno = " +
                       std::to_string(EAGAIN) + ",m_Handle="),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("send GThreadInfo'data error,dataLength = 27,but send length = 0\n"), std::string::npos)
        << out;

    const std::vector<std::string> logged = lines(heartBeatLog());
    ASSERT_EQ(logged.size(), 1u);
    // The 1 in "heartbeat(1)" is the record's state, running.
    const std::string expected = ",[heartbeatError] thread(Crowded,4321) send heartbeat(1) failed.sendResult = -1,"
                                 "FIFO DataSize = " + std::to_string(waiting) +
                                 ", errno=" + std::strerror(EAGAIN) + ", strerror1=";
    EXPECT_TRUE(hasShape(logged[0].substr(0, 19), kDateShape)) << logged[0];
    EXPECT_EQ(logged[0].substr(19, expected.size()), expected);
    EXPECT_EQ(steps.setupCalls, 0);
}

TEST_F(GThreadTest, RunningThreadSendsHeartbeatsBetweenStartAndEnd)
{
    // Restores the interval on each way out, including an ASSERT that returns early, so later
    // tests do not inherit the 0.
    struct IntervalGuard {
        ~IntervalGuard() { GThread::setHeartBeatInterval(60); }
    } restore;
    GThread::setHeartBeatInterval(0);  // one heartbeat per second boundary passed

    Steps steps;
    // Work calls of 100 ms bring the loop round about ten times a second, often enough to notice
    // each new second.
    steps.workMicroseconds = 100000;
    std::unique_ptr<GThread> thread(makeThread(steps, "Beating"));
    ASSERT_TRUE(thread->start());
    const std::vector<HeartBeatMessage> running = m_monitor.collect(2, 3000);
    ASSERT_EQ(running.size(), 2u);
    EXPECT_EQ(running[1].state, 1);
    EXPECT_EQ(running[1].threadId, running[0].threadId);
    EXPECT_TRUE(thread->stop());

    // How many heartbeats went out before the stop depends on timing, so only the last one is
    // checked.
    std::vector<HeartBeatMessage> rest = m_monitor.collect(5, 300);
    ASSERT_FALSE(rest.empty());
    EXPECT_EQ(rest.back().state, 2);
}

TEST_F(GThreadTest, ThreadsConstructedAfterARenameUseTheNewPipe)
{
    ThreadMonitor other(firmwarePath("/tmp/otherchannel"));
    ASSERT_TRUE(other.start());
    GThread::setThreadFifoName("/tmp/otherchannel");
    Steps steps;
    std::unique_ptr<GThread> thread(makeThread(steps, "Elsewhere"));
    ASSERT_TRUE(thread->start());
    EXPECT_TRUE(thread->stop());
    GThread::setThreadFifoName("/tmp/threadchannel");

    // Both the start and the end message arrive at the renamed pipe, and the fixture's own monitor
    // stays silent.
    EXPECT_EQ(other.collect(2, 1000).size(), 2u);
    HeartBeatMessage none;
    EXPECT_FALSE(m_monitor.next(none, 50));
}

TEST_F(GThreadTest, StopCancelsWorkThatOutlivesTheTimeout)
{
    Steps steps;
    // The step sleeps for 5 s and the stop waits 1 s, so the thread cannot finish in time and has
    // to be cancelled.
    steps.workMicroseconds = 5000000;
    std::unique_ptr<GThread> thread(makeThread(steps, "Sleeper"));
    thread->setStopTimeout(1);
    ASSERT_TRUE(thread->start());
    // The stop must find the thread inside its work step, or the timeout would not be reached.
    ASSERT_TRUE(waitUntil([&] { return steps.workCalls > 0; }, 2000));
    const int threadId = steps.workThreadId;

    testing::internal::CaptureStdout();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(thread->stop());
    const double took = secondsSince(start);
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    // The lower bound shows that the full timeout was granted first, and the upper one that the 5
    // s sleep was cut short. stop() still returns true, and the tear-down still runs.
    EXPECT_GE(took, 0.95);
    EXPECT_LT(took, 3.0);
    EXPECT_NE(out.find("!!!!!!!!!!!!kill thread(Sleeper,"), std::string::npos) << out;
    EXPECT_EQ(steps.teardownCalls, 1);

    ASSERT_TRUE(threadGone(threadId));
    // Only the start was reported: a cancelled thread sends no final heartbeat.
    EXPECT_EQ(m_monitor.collect(2, 200).size(), 1u);
}

TEST_F(GThreadTest, DestroyingARunningThreadForcesItToStop)
{
    Steps steps;
    int threadId = 0;
    testing::internal::CaptureStdout();
    {
        std::unique_ptr<GThread> thread(makeThread(steps, "Orphan"));
        ASSERT_TRUE(thread->start());
        // The first work step: the heartbeat record has the thread's id by then.
        ASSERT_TRUE(waitUntil([&] { return steps.workCalls > 0; }, 2000));
        // Read while the object exists: the block ends without a stop(), so the destructor has to
        // end the thread.
        threadId = thread->getThreadId();
    }
    fflush(stdout);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string message = "force stop thread(Orphan," + std::to_string(threadId) + ")";
    // The same message goes to standard output and to the exception log, and the tear-down runs as
    // in an ordinary stop.
    EXPECT_NE(out.find(message + "\n"), std::string::npos) << out;
    EXPECT_NE(exceptionLog().find("[ThreadException] " + message + "\n"), std::string::npos);
    EXPECT_EQ(steps.teardownCalls, 1);
}

TEST(GThreadDeathTest, PipeNameMustFitItsBuffer)
{
    // In this style the child runs the test program anew up to this statement instead of
    // continuing from a bare fork, which suits a program that has had other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The assertion wants the length below the buffer size: 128 characters fail and 127 pass, so
    // one byte remains for the terminator.
    const std::string tooLong(128, 'p');
    const char* const names[] = {nullptr, tooLong.c_str()};
    for (const char* name : names) {
        // The pattern quotes the asserted expression as the compiler sees it, with NULL expanded
        // to __null as GCC does, so rewording the assertion means changing it here too.
        EXPECT_DEATH(GThread::setThreadFifoName(name),
                     "Assertion `__null != p_ThreadFifoName && strlen\\(p_ThreadFifoName\\) < "
                     "sizeof\\(m_ThreadFifoName\\)' failed");
    }
    const std::string longest(127, 'p');
    GThread::setThreadFifoName(longest.c_str());
    GThread::setThreadFifoName("/tmp/threadchannel");
}

// A step that throws stops the whole system: run in a child process, since
// the system-running flag never comes back.
class GThreadExceptionTest : public ::testing::TestWithParam<const char*> {
};

namespace {

// Prints the failures and the verdict to stderr, where the death test looks for them. _exit() ends
// the process without destructors or exit handlers, so the caller's threads are not stopped or
// torn down after the verdict.
[[noreturn]] void childVerdict(const std::vector<std::string>& p_failures)
{
    for (const std::string& failure : p_failures) {
        fprintf(stderr, "FAILED: %s\n", failure.c_str());
    }
    fprintf(stderr, p_failures.empty() ? "CHILD-OK\n" : "CHILD-FAILED\n");
    _exit(p_failures.empty() ? 0 : 1);
}

// Body of the child process. It lets the named step throw, then checks the result of start() and
// stop(), the system-running flag, a second thread and both logs. Failures are collected in a
// list, because a failed EXPECT in a death-test child would not reach the parent.
void throwingStepStopsTheSystem(const std::string& p_strStep)
{
    std::vector<std::string> failures;
    auto check = [&](bool p_bOk, const std::string& p_strWhat) {
        if (!p_bOk) {
            failures.push_back(p_strWhat);
        }
    };

    TempDir dir;
    dir.setAsFirmwareRoot();
    dir.writeFile("/mnt/mtd/log/.keep", "");
    ThreadMonitor monitor(dir.path() + "/tmp/threadchannel");
    check(monitor.start(), "monitor started");

    // This thread has no failing step. It is there to show that one thread's exception also ends
    // the others.
    Steps bystanderSteps;
    std::unique_ptr<GThread> bystander(makeThread(bystanderSteps, "Bystander"));
    check(bystander->start(), "bystander started");

    Steps steps;
    steps.throwIn = p_strStep.c_str();
    std::unique_ptr<GThread> thread(makeThread(steps, "Thrower"));
    const bool started = thread->start();
    // The set-up runs inside start(), so only its exception makes start() fail. The other two
    // steps throw later.
    check(started == (p_strStep != "setup"), "start result");
    if (started) {
        check(waitUntil([&] { return thread->getThreadId() != 0; }, 2000), "thrower runs");
    }
    // Only a throwing work step ends the thread unasked; in the tear-down case it keeps working
    // until the stop() below.
    if (p_strStep == "work") {
        check(waitUntil([&] { return !thread->isRunning(); }, 4000), "thrower ended by itself");
    }
    // The set-up runs on the calling thread, so its message carries the caller's id. The other
    // messages carry the id of the new thread.
    const int threadId = p_strStep == "setup" ? ::getThreadId() : thread->getThreadId();
    const bool stopped = thread->stop();
    check(stopped == (p_strStep != "teardown"), "stop result");
    // Checked after stop(), because in the tear-down case the exception is thrown only there.
    check(!getSystemRunningFlag(), "system-running flag cleared");

    // Every other GThread leaves its loop before its next work call.
    check(waitUntil([&] { return !bystander->isRunning(); }, 2000), "bystander left its loop");

    // Compared letter for letter with the logged text, so the two must be changed together.
    const std::string kind = p_strStep == "setup" ? "setup exception,massage["
                             : p_strStep == "work" ? "running exception,message["
                                                   : "teardown exception,massage[";
    const std::string expected = "[ThreadException] thread(Thrower," + std::to_string(threadId) + ") " + kind +
                                 "boom in " + p_strStep + "]\n";
    const std::string log = dir.readFile(kExceptionLog);
    check(log.find(expected) != std::string::npos, "exception log has " + expected + " in: " + log);

    const std::string reason = p_strStep == "setup" ? "GThread setup exception."
                               : p_strStep == "work" ? "GThread running exception."
                                                     : "GThread teardown exception.";
    // The reason for stopping the system goes to a log of its own, apart from the exception's
    // message.
    const std::string reboot = dir.readFile("/mnt/mtd/log/Reboot.log");
    check(reboot.find("[SystemStop] " + reason + "\n") != std::string::npos, "reboot log: " + reboot);
    childVerdict(failures);
}

}  // namespace

TEST_P(GThreadExceptionTest, ThrowingStepIsLoggedAndStopsTheSystem)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Passes only if the child both exits with 0 and prints CHILD-OK, so an early exit without a
    // verdict counts as a failure.
    EXPECT_EXIT(throwingStepStopsTheSystem(GetParam()), ::testing::ExitedWithCode(0), "CHILD-OK");
}

// Each value serves both as the step that throws and as the selector of the expected texts, so it
// must match a name used in Steps.
INSTANTIATE_TEST_SUITE_P(Steps, GThreadExceptionTest, ::testing::Values("setup", "work", "teardown"));
