/*
 * Checks how thread records travel through the heartbeat pipe, with a monitor as the reader. Each
 * message is a 4-byte length followed by the serialized record, and the length does not count its
 * own four bytes. The monitor has to be reading before a write end is opened, because the open
 * fails otherwise. It hands messages back both raw and decoded, so the framing and the field
 * values are checked together.
 */
#include "technic/DVNew.h"
#include "technic/GThreadFIFOComm.h"
#include "platform/ThreadMonitor.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

SafePointer<GThreadInfo> makeRecord(int p_nThreadId, int p_nState, int p_nTimeout, const std::string& p_strName)
{
    SafePointer<GThreadInfo> info(DVNEW GThreadInfo());
    info->setThreadId(p_nThreadId);
    info->setState(p_nState);
    info->setTimeout(p_nTimeout);
    info->setName(p_strName);
    return info;
}

std::string hex(const std::string& p_strBytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // The unsigned type matters: a byte such as 0xd2 in a signed char would shift to a negative
    // index into the digits.
    for (unsigned char byte : p_strBytes) {
        if (!out.empty()) {
            out += ' ';
        }
        out += digits[byte >> 4];
        out += digits[byte & 0x0f];
    }
    return out;
}

}  // namespace

TEST(GThreadFIFOComm, FramesOneRecordPerMessage)
{
    TempDir dir;
    ThreadMonitor monitor(dir.path() + "/tmp/threadchannel");
    ASSERT_TRUE(monitor.start());

    // For "abc" the length is 20 + 3 = 23, or 0x17. Thread id 1234 is 0x4d2 and timeout 210 is
    // 0xd2, both sent high byte first. Eight zero bytes stand between the timeout and the name.
    struct Case {
        int threadId;
        int state;
        int timeout;
        std::string name;
        std::string expectedHex;
    };
    // The length field and the state are in host byte order (little-endian here).
    const Case cases[] = {
        {1234, 1, 210, "abc", "17 00 00 00 00 00 04 d2 01 00 00 00 00 00 00 d2 00 00 00 00 00 00 00 00 61 62 63"},
        {7, 2, 60, "", "14 00 00 00 00 00 00 07 02 00 00 00 00 00 00 3c 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedHex);
        GThreadFIFOComm comm(monitor.path(), FIFOChannel::MODE_WRITE);
        ASSERT_TRUE(comm.open());
        // Success is 0 here, not the number of bytes sent.
        EXPECT_EQ(comm.send(makeRecord(c.threadId, c.state, c.timeout, c.name)), 0);
        // Asked before the monitor reads, as reading empties the pipe. The 24 are 4 bytes of
        // length and 20 of fixed fields.
        EXPECT_EQ(comm.getDataSize(), static_cast<int>(24 + c.name.size()));

        HeartBeatMessage message;
        ASSERT_TRUE(monitor.next(message, 1000));
        EXPECT_EQ(hex(message.raw), c.expectedHex);
        EXPECT_EQ(message.length, 20 + c.name.size());
        EXPECT_EQ(message.threadId, c.threadId);
        EXPECT_EQ(message.state, c.state);
        EXPECT_EQ(message.timeout, c.timeout);
        EXPECT_EQ(message.reserved, 0);
        EXPECT_EQ(message.name, c.name);
    }

    // Messages follow each other with nothing in between.
    {
        GThreadFIFOComm comm(monitor.path(), FIFOChannel::MODE_WRITE);
        ASSERT_TRUE(comm.open());
        EXPECT_EQ(comm.send(makeRecord(1, 1, 210, "first")), 0);
        EXPECT_EQ(comm.send(makeRecord(2, 2, 210, "second")), 0);
    }
    // The sender is out of scope by now; bytes already in the pipe stay readable.
    const std::vector<HeartBeatMessage> both = monitor.collect(2, 1000);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].name, "first");
    EXPECT_EQ(both[1].name, "second");
    EXPECT_EQ(both[1].threadId, 2);
    // Nothing is left over, so the two length fields covered the stream exactly.
    EXPECT_EQ(monitor.partialBytes(), 0u);
}

TEST(GThreadFIFOComm, OpenFailsWithoutAReader)
{
    TempDir dir;
    ThreadMonitor monitor(dir.path() + "/tmp/threadchannel");

    // The monitor has not been started, so there is no pipe at the path yet. The second case has
    // the pipe but no reader.
    GThreadFIFOComm noPipe(monitor.path(), FIFOChannel::MODE_WRITE);
    EXPECT_FALSE(noPipe.open());

    ASSERT_TRUE(monitor.start());
    monitor.stopReading();
    GThreadFIFOComm noReader(monitor.path(), FIFOChannel::MODE_WRITE);
    EXPECT_FALSE(noReader.open());
    EXPECT_EQ(noReader.getDataSize(), -1);
}
