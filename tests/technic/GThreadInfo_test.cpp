/*
 * Pins the byte layout of a thread record: thread id, state, timeout, eight zero bytes, then the
 * name without a terminator. Thread id and timeout go high byte first while the state keeps host
 * order, so the expected strings are put together from two helpers, one for each order. A record
 * takes 20 bytes plus its name, and a buffer smaller than that is refused untouched.
 */
#include "technic/GThreadInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string bytes(std::initializer_list<int> p_values)
{
    std::string out;
    for (int value : p_values) {
        out.push_back(static_cast<char>(value));
    }
    return out;
}

// Copies the value as it lies in memory, so the expectation holds on a host of either byte order.
std::string hostOrder(int32_t p_nValue)
{
    return std::string(reinterpret_cast<const char*>(&p_nValue), sizeof(p_nValue));
}

}  // namespace

TEST(GThreadInfo, DefaultsOfAFreshRecord)
{
    GThreadInfo info;
    EXPECT_EQ(info.getThreadId(), 0);
    EXPECT_EQ(info.getState(), GThreadInfo::STATE_STOPPED);
    EXPECT_EQ(info.getTimeout(), 60);
    EXPECT_EQ(info.getName(), "");
    EXPECT_EQ(info.getSerializedSize(), 20);
}

TEST(GThreadInfo, SerializesEachFieldInItsByteOrder)
{
    struct Case {
        int threadId;
        int state;
        int timeout;
        std::string name;
        std::string expected;
    };
    // The ids with four different bytes would reveal a swapped or dropped one. The thread id -2
    // checks a negative value, which goes out in two's complement as ff ff ff fe.
    const Case cases[] = {
        {1234, 1, 210, "abc",
         bytes({0x00, 0x00, 0x04, 0xd2}) + hostOrder(1) + bytes({0x00, 0x00, 0x00, 0xd2}) + std::string(8, '\0') +
             "abc"},
        {0, 2, 60, "", bytes({0, 0, 0, 0}) + hostOrder(2) + bytes({0, 0, 0, 0x3c}) + std::string(8, '\0')},
        {0x01020304, 0x05060708, 0x0a0b0c0d, "DVDeviceFileManager",
         bytes({1, 2, 3, 4}) + hostOrder(0x05060708) + bytes({0x0a, 0x0b, 0x0c, 0x0d}) + std::string(8, '\0') +
             "DVDeviceFileManager"},
        {-2, 1, 0, "x", bytes({0xff, 0xff, 0xff, 0xfe}) + hostOrder(1) + bytes({0, 0, 0, 0}) + std::string(8, '\0') + "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GThreadInfo info;
        info.setThreadId(c.threadId);
        info.setState(c.state);
        info.setTimeout(c.timeout);
        info.setName(c.name);

        // The longest case needs 20 + 19 = 39 bytes.
        char buffer[64];
        const int length = info.serialize(buffer, sizeof(buffer));
        ASSERT_EQ(length, static_cast<int>(c.expected.size()));
        EXPECT_EQ(info.getSerializedSize(), length);
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), c.expected);
    }
}

TEST(GThreadInfo, RecordThatDoesNotFitIsNotWritten)
{
    GThreadInfo info;
    info.setName("abc");
    const unsigned int needed = static_cast<unsigned int>(info.getSerializedSize());

    // The filler makes each written byte visible: after a refusal all 64 must still be 0xaa.
    std::string buffer(64, '\xaa');
    EXPECT_EQ(info.serialize(&buffer[0], needed - 1), -2);
    EXPECT_EQ(buffer, std::string(64, '\xaa'));

    EXPECT_EQ(info.serialize(&buffer[0], needed), static_cast<int>(needed));
    // The record ends exactly at its 23 bytes, with no zero after the name.
    EXPECT_EQ(buffer.substr(needed), std::string(64 - needed, '\xaa'));

    GThreadInfo unnamed;
    EXPECT_EQ(unnamed.serialize(&buffer[0], 0), -2);
    // For a record without a name, 19 is the largest size refused and 20 the smallest accepted.
    EXPECT_EQ(unnamed.serialize(&buffer[0], 19), -2);
    EXPECT_EQ(unnamed.serialize(&buffer[0], 20), 20);
}
