/*
 * Exercises the controller's serial helpers: the checksum, the search for a reply, the draining of
 * stale input and the stop command. The first tests work on plain byte strings, the next ones on a
 * scripted UART that records reads and writes. The last one uses a pseudo-terminal with a peer
 * that keeps sending, because only a real tty shows whether draining ends in time. There the order
 * matters: the line must be quiet and drained before a reply can be matched to its command.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/SerialUARTController.h"
#include "tests/sensor/support/PtyPeer.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

// Takes the bytes as numbers so that zeros are kept; a string literal would end at the first one.
std::string bytes(std::initializer_list<int> p_values)
{
    std::string text;
    for (int value : p_values) {
        text += static_cast<char>(value);
    }
    return text;
}

// Reads and drops what a tty still holds until nothing has come for 200 ms
// (at most 5 s). A pseudo-terminal keeps kilobytes of a stopped chatter in
// its buffers and hands them over as the reading side takes them, more
// than one drain takes.
void readUntilQuiet(int p_nFd)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    char block[4096];
    // The deadline is only looked at between polls, so the last wait may run up to 200 ms past it.
    while (std::chrono::steady_clock::now() < deadline) {
        struct pollfd entry = {p_nFd, POLLIN, 0};
        // Zero from poll means 200 ms without input; a negative value or an empty read also ends
        // the loop, so a closed line cannot keep it spinning.
        if (::poll(&entry, 1, 200) <= 0 || ::read(p_nFd, block, sizeof(block)) <= 0) {
            return;
        }
    }
}

// Waits until this many bytes wait at a tty (at most 3 s).
void waitForWaiting(int p_nFd, int p_nCount)
{
    // 300 rounds of 10 ms make the 3 s. The count is reset in each round, so a failed ioctl counts
    // as nothing waiting. The caller is not told whether the bytes came or the time ran out.
    for (int i = 0; i < 300; ++i) {
        int waiting = 0;
        ::ioctl(p_nFd, FIONREAD, &waiting);
        if (waiting >= p_nCount) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The sum covers the bytes between the first one and the checksum, which sits second to last. Row
// one: 2+3+4+5+6 = 20 = 0x14. Row two: 0xFF+0xFF+0x03 = 0x201, of which the low byte 0x01 is kept.
// In a three-byte frame nothing is left to add, so the 9 is overwritten with 0.
TEST(SerialUtilities, Checksums)
{
    TestSenseController controller;
    const struct {
        std::string frame;
        int length;
        int position;
        int sum;
    } cases[] = {
        {bytes({1, 2, 3, 4, 5, 6, 0, 0xFF}), 8, 6, 0x14},
        {bytes({0xFE, 0xFF, 0xFF, 0x03, 0, 0, 0, 0xFF}), 8, 6, 0x01},
        {bytes({0xFE, 9, 0xFF}), 3, 1, 0},
    };
    for (const auto& entry : cases) {
        // computeSum writes into the buffer it gets, so it works on a copy and the row stays
        // intact for comparing first and last byte.
        std::string frame = entry.frame;
        controller.computeSum(&frame[0], entry.length);
        EXPECT_EQ(static_cast<unsigned char>(frame[entry.position]), entry.sum);
        EXPECT_EQ(frame[0], entry.frame[0]);
        EXPECT_EQ(frame[entry.length - 1], entry.frame[entry.length - 1]);
    }
}

// The pattern may start at any offset but must lie wholly within the given length: 00 90 41 FF
// matches with length 4 and not with 3, where the FF is cut off. An empty pattern counts as not
// found.
TEST(SerialUtilities, ReplySearch)
{
    TestSenseController controller;
    const std::string ack = bytes({0x90, 0x41, 0xFF});
    const struct {
        std::string pattern;
        std::string received;
        int length;
        int result;
    } cases[] = {
        {ack, bytes({0x00, 0x90, 0x41, 0xFF}), 4, 1}, {ack, bytes({0x90, 0x41}), 2, 0},
        {ack, ack, 0, 0},                             {ack, bytes({0x00, 0x90, 0x41, 0xFF}), 3, 0},
        {bytes({0x41}), bytes({1, 2, 0x41}), 3, 1},   {std::string(), ack, 3, 0},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(controller.checkUARTRecv(entry.pattern.data(), static_cast<int>(entry.pattern.size()),
                                           entry.received.data(), entry.length),
                  entry.result);
    }
}

class SerialControllerTest : public ::testing::Test {
protected:
    SerialControllerTest() : m_pUART(new ScriptedUART()), m_uart(m_pUART), m_gpio(new FakeGPIO())
    {
        m_controller.setOperator(m_uart, m_gpio);
    }
    ~SerialControllerTest() noexcept override {}

    SensorTestBed m_bed;
    // The same object as m_uart, kept with its concrete type to script it and read its records. It
    // must be declared before m_uart, which is initialised from it.
    ScriptedUART* m_pUART;
    SafePointer<IUARTController> m_uart;
    SafePointer<IGPIO> m_gpio;
    TestSenseController m_controller;
};

// A block shorter than the 20 bytes asked for means the port is empty, so 45 bytes take reads of
// 20, 20 and 5 and no fourth read.
TEST_F(SerialControllerTest, DrainReadsFullBlocksUntilAShortOne)
{
    m_pUART->queueBytes(std::string(45, 'x'));
    testing::internal::CaptureStdout();
    m_controller.clearUartBuffer();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Clear UART buffer\n");
    std::vector<int> results;
    for (const ScriptedUART::Read& read : m_pUART->reads()) {
        EXPECT_EQ(read.length, 20);
        EXPECT_EQ(read.wait, 1);
        results.push_back(read.result);
    }
    EXPECT_EQ(results, (std::vector<int>{20, 20, 5}));
}

// An endless port never gives a short block, so only the limit on the number of blocks can end the
// loop.
TEST_F(SerialControllerTest, DrainOfAPortThatNeverStopsEnds)
{
    m_pUART->setEndless(true);
    testing::internal::CaptureStdout();
    m_controller.clearUartBuffer();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_pUART->reads().size(), static_cast<std::size_t>(ISensorController::kMaxDrainBlocks));
}

// For a controller that is not a camera module the call succeeds without writing. Otherwise it
// sends MENUON, and a write that reports 4 instead of 6 bytes turns the result into 0.
TEST_F(SerialControllerTest, StopPTZOnlyForCameraBlocks)
{
    EXPECT_EQ(m_controller.stopPTZ(), 1);
    EXPECT_TRUE(m_pUART->writes().empty());
    m_controller.m_bIsCameraModule = true;
    EXPECT_EQ(m_controller.stopPTZ(), 1);
    m_pUART->setWriteResult(4);
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.stopPTZ(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, 33), "stop PTZ @getAllParameters failed");
    EXPECT_EQ(m_pUART->writes(), (std::vector<std::string>{"MENUON", "MENUON"}));
}

TEST_F(SerialControllerTest, NoPTZStopForACameraModuleWithLinesOfItsOwn)
{
    m_controller.m_bIsCameraModule = true;
    m_controller.m_bOwnSerialHandles = true;
    // A short write would make a stop attempt fail, so the two results of 1 below show, together
    // with the empty write list, that none was made.
    m_pUART->setWriteResult(4);
    testing::internal::CaptureStdout();
    const int stopped = m_controller.stopPTZ();
    std::string text;
    const int read = m_controller.getAllParameters(text);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(read, 1);
    EXPECT_TRUE(m_pUART->writes().empty());
}

// The drain against a real tty whose other side keeps sending.
class OverTheLine : public TestSenseController {
public:
    // Goes through the controller's own UART pointer, so setOperator has to be called first. The
    // descriptor is stored where the inherited helpers look for it.
    int open(const std::string& p_strDevice)
    {
        m_nUartFd = m_pUARTController->openPort(p_strDevice.c_str());
        return m_nUartFd;
    }
    ~OverTheLine() noexcept(false) override { stopControllerThreads(); }
};

TEST(SerialUtilitiesOverAPty, DrainAgainstAChatteringLineIsBounded)
{
    SensorTestBed bed;
    PtyPeer peer;
    ASSERT_TRUE(peer.isOpen());
    SerialUARTController* serial = new SerialUARTController();
    serial->setWaitUnitMs(20);
    SafePointer<IUARTController> uart(serial);
    SafePointer<IGPIO> gpio(new FakeGPIO());
    OverTheLine controller;
    controller.setOperator(uart, gpio);
    ASSERT_GE(controller.open(peer.slaveName()), 0);
    ASSERT_EQ(serial->setPortAttributes(controller.m_nUartFd, 115200, 8, 0, 1), 1);

    peer.setChatter(true);
    // Waits up to about 400 ms until 2000 bytes are under way, so the drain starts against a line
    // that is really busy and not before the chatter begins.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 200 && peer.chatterBytesSent() < 2000; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return peer.chatterBytesSent() >= 2000;
    }());
    const auto start = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    controller.clearUartBuffer();
    testing::internal::GetCapturedStdout();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // One second is added to the drain's own time limit as slack for a loaded machine.
    EXPECT_LT(seconds, ISensorController::kMaxDrainMilliseconds / 1000.0 + 1.0);
    peer.setChatter(false);

    // A quiet line holding a few stale bytes is drained up to the short
    // block; a command then crosses and its own reply is read.
    readUntilQuiet(controller.m_nUartFd);
    // Seven bytes are less than one 20-byte block, so a single short read should clear them.
    peer.send(std::string(7, '\x55'));
    // Without this wait the drain could run before the bytes have crossed, and they would turn up
    // in front of the reply.
    waitForWaiting(controller.m_nUartFd, 7);
    testing::internal::CaptureStdout();
    controller.clearUartBuffer();
    testing::internal::GetCapturedStdout();
    peer.addReply("MENUON", bytes({0x90, 0x41, 0xFF}));
    controller.m_bIsCameraModule = true;
    EXPECT_EQ(controller.stopPTZ(), 1);
    char reply[3] = {0};
    EXPECT_EQ(serial->readPort(controller.m_nUartFd, reply, 3, 10), 3);
    // Exactly the reply and no 0x55 in front of it: the stale bytes are gone and the drain took
    // nothing that came later.
    EXPECT_EQ(std::string(reply, 3), bytes({0x90, 0x41, 0xFF}));
    EXPECT_NE(peer.received().find("MENUON"), std::string::npos);
    serial->closePort(controller.m_nUartFd);
}

}  // namespace
