/*
 * Tests when Singlton creates and deletes its instances. Deletion happens at process exit, so
 * marksAtExit forks a child that creates the singletons and exits, while their destructors send
 * one-letter marks through a pipe for the parent to compare. The marked classes are created only
 * in such children, so that each child starts without instances. Raced is the exception: it is
 * created in the test process by competing threads.
 */
#include "technic/Singlton.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Write end of the pipe through which a child reports its destructors.
int g_reportFd = -1;

// Silent while g_reportFd is -1, as it stays in the parent. The direct write needs no flushing
// during exit.
void report(const char* p_szMark)
{
    if (g_reportFd >= 0) {
        ssize_t written = ::write(g_reportFd, p_szMark, 1);
        (void)written;
    }
}

class First : public Singlton<First> {
public:
    ~First() override { report("A"); }
};

class Inner : public Singlton<Inner> {
public:
    ~Inner() override { report("C"); }
};

// Creates another singleton in its constructor: that one is registered first.
class Outer : public Singlton<Outer> {
public:
    // Inner is complete before Outer is, so it registers first and is deleted last, giving "BC".
    Outer() { Inner::getInstance(); }
    ~Outer() override { report("B"); }
};

class Observer {
public:
    virtual ~Observer() { report("O"); }
    virtual int tag() const { return 1; }
};

// Singleton whose Singlton base is its second base.
class SecondBase : public Observer, public Singlton<SecondBase> {
public:
    ~SecondBase() override { report("M"); }
    int tag() const override { return 2; }
};

std::atomic<int> g_racedConstructions{0};

class Raced : public Singlton<Raced> {
public:
    Raced()
    {
        ++g_racedConstructions;
        // The pause keeps the first construction open long enough for the other threads to arrive
        // during it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
};

// Runs p_body in a child that then exits normally; returns what the child's
// exit-time destructors reported.
template <class Body>
std::string marksAtExit(Body p_body)
{
    int fds[2];
    if (::pipe(fds) != 0) {
        return "pipe failed";
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        g_reportFd = fds[1];
        p_body();
        // std::exit runs the exit-time destructors; _exit would skip them and leave no marks.
        std::exit(0);
    }
    ::close(fds[1]);
    std::string marks;
    char mark = 0;
    // The read reports the end only when no write end is open, so the parent has to close its own
    // copy first.
    while (::read(fds[0], &mark, 1) == 1) {
        marks += mark;
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        marks += "!exit";
    }
    return marks;
}

}  // namespace

TEST(Singlton, InstancesAreDeletedAtExitInReverseOrderOfRegistration)
{
    struct Case {
        const char* name;
        void (*body)();
        const char* marks;
    };
    // In the last mixed case Inner, Outer and First register in that order, and the later calls
    // add nothing, so deletion gives "ABC".
    const Case cases[] = {
        {"one after another", [] { First::getInstance(); SecondBase::getInstance(); }, "MOA"},
        {"created in a constructor registers first", [] { First::getInstance(); Outer::getInstance(); }, "BCA"},
        {"repeated use registers once", [] { Outer::getInstance(); First::getInstance(); Outer::getInstance(); First::getInstance(); }, "ABC"},
        {"none created", [] {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(marksAtExit(c.body), c.marks) << c.name;
    }
}

TEST(Singlton, SecondBaseInstanceIsDeletedWhole)
{
    std::string marks = marksAtExit([] {
        SecondBase* instance = SecondBase::getInstance();
        if (instance->tag() != 2 || static_cast<Observer*>(instance)->tag() != 2) {
            // The non-zero status makes marksAtExit append "!exit", so a wrong tag fails the
            // comparison below.
            std::exit(3);
        }
    });
    EXPECT_EQ(marks, "MO");
}

TEST(Singlton, ConcurrentFirstUseCreatesOneInstance)
{
    const int kThreads = 8;
    std::vector<Raced*> seen(kThreads, nullptr);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&seen, &go, t] {
            // Holds the threads back until all are started, so that their first calls overlap.
            while (!go.load()) {
                std::this_thread::yield();
            }
            // Each thread writes only its own slot of the presized vector, and the slots are read
            // after the joins, so no lock is needed.
            seen[t] = Raced::getInstance();
        });
    }
    go.store(true);
    for (std::thread& thread : threads) {
        thread.join();
    }
    ASSERT_NE(seen[0], nullptr);
    for (Raced* instance : seen) {
        EXPECT_EQ(instance, seen[0]);
    }
    EXPECT_EQ(g_racedConstructions.load(), 1);
    EXPECT_EQ(Raced::getInstance(), seen[0]);
}
