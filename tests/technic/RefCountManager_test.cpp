#include "technic/DVRuntimeError.h"
#include "technic/RefCountManager.h"
#include "technic/SafePointerNameManager.h"
#include "technic/ref_count.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Distinct fake object addresses for a private pool.
void* fakeObject(std::size_t p_nIndex)
{
    static char s_objects[20200];
    return &s_objects[p_nIndex];
}

std::string errorOf(RefCountManager& p_pool, void* p_pPointer, const char* p_szName)
{
    try {
        p_pool.retrieveRefCount(p_pPointer, p_szName);
    } catch (const DVRuntimeError& error) {
        return error.what();
    }
    return "";
}

std::string summary(SafePointerNameManager& p_names, int p_nThreshold)
{
    std::string text;
    EXPECT_EQ(p_names.report(text, p_nThreshold), 0);
    return text;
}

}  // namespace

TEST(RefCountManager, InstanceIsOneForTheProcess)
{
    RefCountManager* pool = RefCountManager::getInstance();
    ASSERT_NE(pool, nullptr);
    RefCountManager* fromThread = nullptr;
    std::thread other([&fromThread] { fromThread = RefCountManager::getInstance(); });
    other.join();
    EXPECT_EQ(fromThread, pool);
}

TEST(RefCountManager, RetrievedRecordCountsOneAndPointsAtObject)
{
    RefCountManager pool;
    ref_count* record = pool.retrieveRefCount(fakeObject(0), "6Widget");
    EXPECT_EQ(record->getIndex(), 1U);
    EXPECT_EQ(record->getPointer(), fakeObject(0));
    EXPECT_EQ(record->lock(), 0);
    EXPECT_EQ(record->inc_reference(), 2);
    EXPECT_EQ(record->dec_reference(), 1);
    EXPECT_EQ(record->dec_reference(), 0);
    // A count of 0 is never raised again.
    EXPECT_EQ(record->inc_reference(), 0);
    EXPECT_EQ(record->unLock(), 0);
    pool.returnbackRefCount(record, "6Widget");
    EXPECT_EQ(record->getPointer(), nullptr);
    EXPECT_EQ(summary(pool.getNameManager(), -1), "(NameMapSize=1)(PointerCount=0)(6Widget,0)");
}

TEST(RefCountManager, SearchSkipsTheHintAndGrowsBy128)
{
    RefCountManager pool;
    std::vector<ref_count*> records(1, nullptr);
    // A fresh pool hands out 1..127 and leaves index 0 (the hint) alone.
    for (unsigned int expected = 1; expected < 128; ++expected) {
        records.push_back(pool.retrieveRefCount(fakeObject(expected), "T"));
        ASSERT_EQ(records.back()->getIndex(), expected);
    }
    // Only the hint record is free: the pool grows and hands out index 128.
    ref_count* grown = pool.retrieveRefCount(fakeObject(128), "T");
    EXPECT_EQ(grown->getIndex(), 128U);

    // After a hand-back the next retrieve takes another record: the hint's
    // word (32..63) has nothing else free, so the words after it come next.
    pool.returnbackRefCount(records[40], "T");
    EXPECT_EQ(pool.retrieveRefCount(fakeObject(129), "T")->getIndex(), 129U);
    // Once the hint has moved to word 0, index 0 is reached, then 40.
    pool.returnbackRefCount(records[5], "T");
    EXPECT_EQ(pool.retrieveRefCount(fakeObject(130), "T")->getIndex(), 0U);
    EXPECT_EQ(pool.retrieveRefCount(fakeObject(131), "T"), records[40]);
    EXPECT_EQ(pool.retrieveRefCount(fakeObject(132), "T")->getIndex(), 130U);
}

TEST(RefCountManager, StopsAt20096RecordsWithPerTypeSummary)
{
    RefCountManager pool;
    // Type names with their number of live records; "" is not counted.
    struct Share {
        const char* name;
        int count;
    };
    const Share shares[] = {{"b", 50}, {"", 5}, {"B", 51}, {"Zz", 20095 - 106}};
    std::vector<ref_count*> records;
    std::set<unsigned int> indexes;
    std::size_t object = 0;
    for (const Share& share : shares) {
        for (int i = 0; i < share.count; ++i) {
            records.push_back(pool.retrieveRefCount(fakeObject(object++), share.name));
            indexes.insert(records.back()->getIndex());
        }
    }
    ASSERT_EQ(indexes.size(), 20095U);
    EXPECT_EQ(*indexes.begin(), 1U);
    EXPECT_EQ(*indexes.rbegin(), 20095U);

    const std::string expected = "too much safe poniter(NameMapSize=3)(PointerCount=20090)(B,51)(Zz,19989)";
    EXPECT_EQ(errorOf(pool, fakeObject(object), "Zz"), expected);

    // The failure left the pool usable. A hand-back moves the hint away from
    // index 0, which is then taken; with only the hint record free the pool
    // is full again; with two free it hands out the older one.
    pool.returnbackRefCount(records[100], "B");
    EXPECT_EQ(pool.retrieveRefCount(fakeObject(object++), "Zz")->getIndex(), 0U);
    EXPECT_EQ(errorOf(pool, fakeObject(object), "Zz").compare(0, 21, "too much safe poniter"), 0);
    pool.returnbackRefCount(records[200], "Zz");
    EXPECT_EQ(pool.retrieveRefCount(fakeObject(object), "Zz"), records[100]);
}

TEST(RefCountManager, RecordHandedBackTwiceIsRefused)
{
    RefCountManager pool;
    RefCountManager other;
    ref_count* record = pool.retrieveRefCount(fakeObject(1), "T");
    ref_count* foreign = other.retrieveRefCount(fakeObject(2), "T");
    pool.returnbackRefCount(record, "T");

    struct Case {
        const char* what;
        ref_count* record;
        const char* message;
    };
    const Case cases[] = {
        {"second hand-back", record, "double free poniter(0x00000000)"},
        {"record of another pool", foreign, nullptr},
    };
    for (const Case& c : cases) {
        std::string message;
        try {
            pool.returnbackRefCount(c.record, "T");
        } catch (const DVRuntimeError& error) {
            message = error.what();
        }
        if (c.message != nullptr) {
            EXPECT_EQ(message, c.message) << c.what;
        } else {
            EXPECT_EQ(message.compare(0, 20, "double free poniter("), 0) << c.what;
        }
    }
    // Nothing changed, and the pool's lock is free.
    EXPECT_EQ(summary(pool.getNameManager(), -1), "(NameMapSize=1)(PointerCount=0)(T,0)");
    EXPECT_NE(pool.retrieveRefCount(fakeObject(3), "T"), nullptr);
    other.returnbackRefCount(foreign, "T");
}

TEST(RefCountManager, ConcurrentRetrieveAndHandBackKeepRecordsDistinct)
{
    RefCountManager pool;
    const int kThreads = 4;
    const int kRounds = 300;
    const int kHeld = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&pool, t] {
            for (int round = 0; round < kRounds; ++round) {
                std::vector<ref_count*> held;
                for (int i = 0; i < kHeld; ++i) {
                    void* object = fakeObject(static_cast<std::size_t>(t * kHeld + i));
                    held.push_back(pool.retrieveRefCount(object, "T"));
                }
                for (int i = 0; i < kHeld; ++i) {
                    // Nobody else got this record while we hold it.
                    ASSERT_EQ(held[i]->getPointer(), fakeObject(static_cast<std::size_t>(t * kHeld + i)));
                    pool.returnbackRefCount(held[i], "T");
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(summary(pool.getNameManager(), -1), "(NameMapSize=1)(PointerCount=0)(T,0)");
}

TEST(SafePointerNameManager, CountsPerNameInByteOrder)
{
    SafePointerNameManager names;
    struct Step {
        bool add;
        const char* name;
    };
    const Step steps[] = {
        {true, "beta"}, {true, "Alpha"}, {true, "beta"}, {true, nullptr}, {true, ""},
        {false, "never"}, {false, nullptr}, {false, ""}, {true, "alpha"}, {false, "Alpha"},
    };
    for (const Step& step : steps) {
        if (step.add) {
            names.addName(step.name);
        } else {
            names.removeName(step.name);
        }
    }
    // "Alpha" at 0 stays in the map; byte order puts upper case first.
    EXPECT_EQ(summary(names, -1), "(NameMapSize=3)(PointerCount=3)(Alpha,0)(alpha,1)(beta,2)");
    EXPECT_EQ(summary(names, 1), "(NameMapSize=3)(PointerCount=3)(beta,2)");
    EXPECT_EQ(summary(names, 2), "(NameMapSize=3)(PointerCount=3)");

    std::string text = "prefix";
    names.report(text, 5);
    EXPECT_EQ(text, "prefix(NameMapSize=3)(PointerCount=3)");
}

TEST(DVRuntimeError, KeepsItsMessage)
{
    const char* text = "boom";
    const char* none = nullptr;
    EXPECT_STREQ(DVRuntimeError(text).what(), "boom");
    EXPECT_STREQ(DVRuntimeError(none).what(), "");
    EXPECT_STREQ(DVRuntimeError(std::string("from string")).what(), "from string");
    try {
        throw DVRuntimeError(std::string("as std::exception"));
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "as std::exception");
    }
}
