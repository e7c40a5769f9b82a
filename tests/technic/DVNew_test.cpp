#include "technic/AllocationRing.h"
#include "technic/DVNew.h"
#include "technic/ProcessFlags.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <thread>

namespace {

const char* const kFile = "Caller.cpp";

AllocationRecord lastRecord()
{
    AllocationRing* ring = AllocationRing::getInstance();
    return ring->getEntry((ring->getNext() + AllocationRing::kSize - 1) % AllocationRing::kSize);
}

struct Throws {
    Throws() { throw std::runtime_error("constructor failed"); }
    char payload[64];
};

}  // namespace

TEST(DVNew, RecordsPositionSizeAddressAndThreadOfEachForm)
{
    struct Case {
        bool array;
        std::size_t request;
        std::size_t recorded;
        int line;
    };
    const Case cases[] = {{false, 24, 24, 10}, {true, 300, 300, 11}, {false, 0, 1, 12}, {true, 0, 1, 13}};
    AllocationRing* ring = AllocationRing::getInstance();
    for (const Case& c : cases) {
        int before = ring->getNext();
        void* block = c.array ? operator new[](c.request, kFile, c.line) : operator new(c.request, kFile, c.line);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0xab, c.recorded);
        // Both forms share the one ring and index.
        EXPECT_EQ(ring->getNext(), (before + 1) % AllocationRing::kSize);
        AllocationRecord record = ring->getEntry(before);
        EXPECT_EQ(record.file, kFile);
        EXPECT_EQ(record.line, c.line);
        EXPECT_EQ(record.size, c.recorded);
        EXPECT_EQ(record.address, block);
        EXPECT_EQ(record.threadId, getThreadId());
        if (c.array) {
            operator delete[](block);
        } else {
            operator delete(block);
        }
        // Releasing leaves the record in place.
        EXPECT_EQ(ring->getEntry(before).address, block);
    }
}

TEST(DVNew, ZeroByteRequestsGetDistinctBlocks)
{
    void* first = operator new(0, kFile, 1);
    void* second = operator new(0, kFile, 2);
    EXPECT_NE(first, second);
    operator delete(first);
    operator delete(second);
}

TEST(DVNew, RingKeepsTheLastHundredAndWraps)
{
    AllocationRing* ring = AllocationRing::getInstance();
    int start = ring->getNext();
    for (int i = 0; i < AllocationRing::kSize; ++i) {
        delete static_cast<char*>(operator new(1, kFile, 1000 + i));
    }
    EXPECT_EQ(ring->getNext(), start);
    for (int i = 0; i < AllocationRing::kSize; ++i) {
        EXPECT_EQ(ring->getEntry((start + i) % AllocationRing::kSize).line, 1000 + i);
    }
    // The 101st overwrites the record of the 1st.
    delete static_cast<char*>(operator new(1, kFile, 2000));
    EXPECT_EQ(ring->getEntry(start).line, 2000);
    EXPECT_EQ(ring->getEntry((start + 1) % AllocationRing::kSize).line, 1001);
    EXPECT_EQ(ring->getNext(), (start + 1) % AllocationRing::kSize);

    EXPECT_STREQ(ring->getEntry(-1).file, "NULL File");
    EXPECT_EQ(ring->getEntry(AllocationRing::kSize).address, nullptr);
}

TEST(DVNew, MacroRecordsThisFileAndLine)
{
    int expectedLine = __LINE__ + 1;
    int* value = DVNEW int(5);
    AllocationRecord record = lastRecord();
    EXPECT_STREQ(record.file, "DVNew_test.cpp");
    EXPECT_EQ(record.line, expectedLine);
    EXPECT_EQ(record.size, sizeof(int));
    EXPECT_EQ(record.address, value);
    EXPECT_EQ(*value, 5);
    delete value;

    char* text = DVNEW char[17];
    EXPECT_EQ(lastRecord().address, text);
    EXPECT_EQ(lastRecord().size, 17U);
    delete[] text;

    // A constructor that throws gets its block back (the leak checker of the
    // sanitizer build sees it otherwise).
    EXPECT_THROW(delete DVNEW Throws(), std::runtime_error);
}

TEST(DVNew, OtherThreadsRecordTheirOwnId)
{
    void* block = nullptr;
    int otherId = 0;
    std::thread other([&] {
        otherId = getThreadId();
        block = operator new(8, kFile, 77);
    });
    other.join();
    AllocationRecord record = lastRecord();
    EXPECT_EQ(record.address, block);
    EXPECT_EQ(record.threadId, otherId);
    EXPECT_NE(record.threadId, getThreadId());
    operator delete(block);
}

TEST(DVNew, FailedAllocationEndsTheProgram)
{
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child's end (and a sanitizer's report of it) is not for the log.
        int devNull = ::open("/dev/null", O_WRONLY);
        if (devNull >= 0) {
            ::dup2(devNull, STDERR_FILENO);
        }
        // The whole address space: half of it can be had on a 32-bit target.
        void* block = operator new(std::numeric_limits<std::size_t>::max(), kFile, 1);
        ::_exit(block == nullptr ? 10 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 10));
}
