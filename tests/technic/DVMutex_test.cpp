#include "technic/DVMutex.h"
#include "technic/IDVMutexChecker.h"
#include "technic/MutexChecker.h"
#include "technic/NullDVMutexChecker.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct MutexEvent {
    bool isLock;
    DVMutex* mutex;
    std::string file;
    int line;
    unsigned int id;
};

// Records every hook call; installed for the lifetime of the object.
class RecordingChecker : public IDVMutexChecker {
public:
    RecordingChecker() : IDVMutexChecker(7) { setMutexChecker(this); }
    ~RecordingChecker() override { setMutexChecker(nullptr); }

    void onLock(DVMutex* p_pMutex, const char* p_szFile, int p_nLine, unsigned int p_nId) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back(MutexEvent{true, p_pMutex, p_szFile, p_nLine, p_nId});
    }

    void onUnlock(DVMutex* p_pMutex, const char* p_szFile, int p_nLine, unsigned int p_nId) override
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back(MutexEvent{false, p_pMutex, p_szFile, p_nLine, p_nId});
    }

    std::vector<MutexEvent> events()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_events;
    }

    // The id the checker sees for this mutex.
    static unsigned int idOf(DVMutex& p_mutex)
    {
        RecordingChecker checker;
        p_mutex.Lock("id.cpp", 1);
        p_mutex.Unlock("id.cpp", 2);
        return checker.events().at(0).id;
    }

private:
    std::mutex m_lock;
    std::vector<MutexEvent> m_events;
};

std::string hexAddress(const void* p_pAddress)
{
    char text[32];
    std::snprintf(text, sizeof(text), "0x%" PRIxPTR, reinterpret_cast<std::uintptr_t>(p_pAddress));
    return text;
}

}  // namespace

TEST(DVMutex, HooksSeeCallerPositionAndIdWhileHeld)
{
    DVMutex mutex;
    RecordingChecker checker;
    EXPECT_EQ(mutex.Lock("Caller.cpp", 120), 0);
    EXPECT_EQ(mutex.Unlock("Caller.cpp", 125), 0);

    std::vector<MutexEvent> events = checker.events();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(events[0].isLock);
    EXPECT_EQ(events[0].mutex, &mutex);
    EXPECT_EQ(events[0].file, "Caller.cpp");
    EXPECT_EQ(events[0].line, 120);
    EXPECT_FALSE(events[1].isLock);
    EXPECT_EQ(events[1].file, "Caller.cpp");
    EXPECT_EQ(events[1].line, 125);
    EXPECT_EQ(events[0].id, events[1].id);
}

TEST(DVMutex, LiveMutexesHaveDistinctIdsAndFreedIdsComeBackLowestFirst)
{
    DVMutex* first = new DVMutex();
    DVMutex* second = new DVMutex();
    DVMutex* third = new DVMutex();
    unsigned int firstId = RecordingChecker::idOf(*first);
    unsigned int secondId = RecordingChecker::idOf(*second);
    unsigned int thirdId = RecordingChecker::idOf(*third);
    EXPECT_NE(firstId, secondId);
    EXPECT_NE(secondId, thirdId);
    EXPECT_NE(firstId, thirdId);

    delete second;
    DVMutex* fourth = new DVMutex();
    EXPECT_EQ(RecordingChecker::idOf(*fourth), secondId);

    delete first;
    delete third;
    delete fourth;
}

TEST(DVMutex, InitOnConstructedMutexIsRefusedAndMutexKeepsWorking)
{
    DVMutex mutex;
    EXPECT_EQ(mutex.init(), -1);
    EXPECT_EQ(mutex.Lock("a.cpp", 1), 0);
    EXPECT_EQ(mutex.Unlock("a.cpp", 2), 0);
}

TEST(DVMutex, UninitialisedMutexThrowsWithPositionAndLocksNothing)
{
    struct Case {
        bool lock;
        const char* word;
    };
    const Case cases[] = {{true, "),lock at line 42 of Broken.cpp "}, {false, "),unlock at line 42 of Broken.cpp "}};
    for (const Case& c : cases) {
        alignas(DVMutex) unsigned char storage[sizeof(DVMutex)];
        DVMutex* mutex = new (storage) DVMutex();
        mutex->~DVMutex();
        RecordingChecker checker;
        std::string message;
        try {
            if (c.lock) {
                mutex->Lock("Broken.cpp", 42);
            } else {
                mutex->Unlock("Broken.cpp", 42);
            }
        } catch (const std::runtime_error& error) {
            message = error.what();
        }
        EXPECT_EQ(message, "Mutex(" + hexAddress(mutex) + ") not initialized(Key=0" + c.word) << c.word;
        EXPECT_TRUE(checker.events().empty());
    }
}

TEST(DVMutex, GuardUnlocksWhenBlockThrows)
{
    DVMutex mutex;
    RecordingChecker checker;
    EXPECT_THROW(
        {
            DVMutexGuard guard(mutex, "Worker.cpp", 77);
            throw std::runtime_error("step failed");
        },
        std::runtime_error);

    std::vector<MutexEvent> events = checker.events();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(events[0].isLock);
    EXPECT_EQ(events[0].file, "Worker.cpp");
    EXPECT_EQ(events[0].line, 77);
    EXPECT_FALSE(events[1].isLock);
    EXPECT_EQ(events[1].file, "DVMutex.h");
    EXPECT_GT(events[1].line, 0);

    // Unlocked: another thread can take it.
    std::thread other([&mutex] {
        DVMutexGuard guard(mutex, "Other.cpp", 1);
    });
    other.join();
}

TEST(DVMutex, GuardSerialisesThreads)
{
    DVMutex mutex;
    long total = 0;
    const int kThreads = 4;
    const int kRounds = 10000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                DVMutexGuard guard(mutex, __FILE_NAME__, __LINE__);
                long seen = total;
                total = seen + 1;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(total, static_cast<long>(kThreads) * kRounds);
}

TEST(DVMutex, NullCheckerIsUsedWhenNoneIsInstalled)
{
    setMutexChecker(nullptr);
    IDVMutexChecker* checker = getMutexChecker();
    EXPECT_EQ(checker, static_cast<IDVMutexChecker*>(NullDVMutexChecker::getInstance()));
    EXPECT_EQ(checker->getTag(), 210);
    {
        RecordingChecker recording;
        EXPECT_EQ(getMutexChecker(), &recording);
    }
    EXPECT_EQ(getMutexChecker(), checker);
}
