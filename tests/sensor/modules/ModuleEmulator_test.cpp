/*
 * Drives the emulated serial modules through a real tty and compares their replies byte for byte.
 * Each test wraps one link in a ModuleEmulator, opens a Line on the emulator's slave name and
 * writes frames; the emulator answers from the link's state and sorts what it got into frames()
 * and refused(). An empty reply shows only that nothing came within the wait, so tests of refused
 * input wait for the transcript to fill before counting it. Injected faults spoil the replies in
 * the order they were queued.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sensorhost/SerialUARTController.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

namespace {

// Appends char by char, so zero bytes stay in the text; a frame written as a C string would end at
// its first 0x00.
std::string bytes(std::initializer_list<int> p_values)
{
    std::string text;
    for (int value : p_values) {
        text += static_cast<char>(value);
    }
    return text;
}

// The controller's end of the line: a real tty opened as the host opens it.
class Line {
public:
    explicit Line(const ModuleEmulator& p_emulator)
    {
        // Waits are counted in these units: the default of 20 lasts about 100 ms, and the 4 used
        // where silence is expected about 20 ms.
        m_serial.setWaitUnitMs(5);
        m_nFd = m_serial.openPort(p_emulator.slaveName().c_str());
    }
    ~Line()
    {
        m_serial.closePort(m_nFd);
    }
    // A short write is reported but does not stop the exchange; the read still runs, so a failure
    // can show up twice.
    std::string exchange(const std::string& p_strFrame, int p_nWant, int p_nWait = 20)
    {
        EXPECT_EQ(m_serial.writePort(m_nFd, p_strFrame.data(), static_cast<int>(p_strFrame.size())),
                  static_cast<int>(p_strFrame.size()));
        return read(p_nWant, p_nWait);
    }
    std::string read(int p_nWant, int p_nWait = 20)
    {
        // p_nWant must stay within these 100 bytes; the longest read in the tests is 16.
        char buffer[100] = {0};
        const int got = m_serial.readPort(m_nFd, buffer, p_nWant, p_nWait);
        // An error and a timeout both become an empty string. The explicit length keeps zero bytes
        // inside a reply.
        return std::string(buffer, got > 0 ? static_cast<std::size_t>(got) : 0);
    }

private:
    SerialUARTController m_serial;
    int m_nFd;
};

// The cast is unchecked, so the emulator must have been built with a ViscaEmulatedLink. The
// pointer is good only as long as the emulator lives.
ViscaEmulatedLink* viscaOf(ModuleEmulator& p_emulator)
{
    ViscaEmulatedLink* link = nullptr;
    p_emulator.withLink([&link](EmulatedLink& p_link) { link = static_cast<ViscaEmulatedLink*>(&p_link); });
    return link;
}

TEST(ModuleEmulator, ViscaCommandsAndInquiriesFromTheState)
{
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    ASSERT_TRUE(emulator.isOpen());
    Line line(emulator);
    const std::string ackAndCompletion = bytes({0x90, 0x41, 0xFF, 0x90, 0x51, 0xFF});
    // The value travels as one nibble per byte: 00 00 00 07 is stored as 7, which value(0x4E)
    // confirms at the end.
    EXPECT_EQ(line.exchange(bytes({0x81, 0x01, 0x04, 0x4E, 0x00, 0x00, 0x00, 0x07, 0xFF}), 6), ackAndCompletion);
    EXPECT_EQ(line.exchange(bytes({0x81, 0x01, 0x04, 0x24, 0x72, 0x00, 0x08, 0xFF}), 6), ackAndCompletion);
    EXPECT_EQ(line.exchange(bytes({0x81, 0x09, 0x04, 0x24, 0x72, 0xFF}), 5), bytes({0x90, 0x50, 0x00, 0x08, 0xFF}));
    EXPECT_EQ(line.exchange(bytes({0x81, 0x01, 0x04, 0x01, 0x02, 0xFF}), 6), ackAndCompletion);
    EXPECT_EQ(line.exchange(bytes({0x81, 0x09, 0x04, 0x01, 0xFF}), 4), bytes({0x90, 0x50, 0x02, 0xFF}));
    // Changes the state behind the line's back, so the next inquiry must read it live: 0x2A comes
    // back as the nibbles 00 00 02 0A.
    viscaOf(emulator)->setGain(0x2A);
    EXPECT_EQ(line.exchange(bytes({0x81, 0x09, 0x04, 0x4C, 0xFF}), 7),
              bytes({0x90, 0x50, 0x00, 0x00, 0x02, 0x0A, 0xFF}));
    // Light board frame with its sum; restart and start-up notice unanswered.
    EXPECT_EQ(line.exchange(bytes({0xFE, 0x01, 0x1E, 0x02, 0x00, 0x01, 0x22, 0xFF}), 6), ackAndCompletion);
    // The byte before FF is the sum of those after FE: 05 + 03 + 01 + 01 = 0A.
    EXPECT_EQ(line.exchange(bytes({0xFE, 0x05, 0x03, 0x01, 0x01, 0x0A, 0xFF}), 3, 4), "");
    EXPECT_EQ(line.exchange(bytes({0x81, 0x09, 0x04, 0x22, 0xFF}), 3, 4), "");
    EXPECT_EQ(viscaOf(emulator)->value(0x4E), 7);
    EXPECT_EQ(viscaOf(emulator)->restarts(), 1);
    EXPECT_TRUE(emulator.refused().empty());
    // Unanswered frames are accepted all the same, so nine exchanges leave nine frames.
    EXPECT_EQ(emulator.frames().size(), 9u);
}

TEST(ModuleEmulator, ViscaRefusesMalformedFrames)
{
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    Line line(emulator);
    const std::string refusedFrames[] = {
        bytes({0x81, 0x01, 0x04, 0x51, 0xFF}),                          // value missing
        bytes({0x81, 0x01, 0x04, 0x77, 0x02, 0xFF}),                    // unknown command
        bytes({0x81, 0x01, 0x04, 0x4E, 0x00, 0x00, 0x10, 0x07, 0xFF}),  // nibble too big
        bytes({0xFE, 0x01, 0x1E, 0x02, 0x00, 0x01, 0x23, 0xFF}),        // wrong sum
        bytes({0x81, 0x09, 0x04, 0x99, 0xFF}),                          // unknown inquiry
        bytes({0x42, 0x43}),                                            // no start byte
    };
    for (const std::string& frame : refusedFrames) {
        EXPECT_EQ(line.exchange(frame, 3, 4), "");
    }
    // 81 01 04 51 FF FF: the frame ends at the first FF, the second is stray.
    EXPECT_EQ(line.exchange(bytes({0x81, 0x01, 0x04, 0x51, 0xFF, 0xFF}), 3, 4), "");
    // Refusals are silent, so only the transcript tells when the emulator has handled everything.
    // The count includes refused frames: six from the table, then the short command and the stray
    // FF, make 8.
    ASSERT_TRUE(emulator.waitForFrames(8, 1000));
    EXPECT_EQ(emulator.refused().size(), 8u);
    EXPECT_TRUE(emulator.frames().empty());
}

TEST(ModuleEmulator, SpoiltReplies)
{
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    // 60 ms lies between the two waits used on the late reply: the 20 ms read misses it, and the
    // 200 ms read after it catches it.
    emulator.setLateMilliseconds(60);
    Line line(emulator);
    const std::string command = bytes({0x81, 0x01, 0x04, 0x39, 0x00, 0xFF});
    const std::string ack = bytes({0x90, 0x41, 0xFF});
    const std::string completion = bytes({0x90, 0x51, 0xFF});
    // One fault is used up per command, in this order. The sixth command finds the queue empty and
    // gets a normal answer.
    emulator.injectFault(ModuleEmulator::Silent);
    emulator.injectFault(ModuleEmulator::Short);
    emulator.injectFault(ModuleEmulator::Garbage);
    emulator.injectFault(ModuleEmulator::Stale);
    emulator.injectFault(ModuleEmulator::Late);
    EXPECT_EQ(line.exchange(command, 6, 4), "");
    EXPECT_EQ(line.exchange(command, 6, 4), bytes({0x90, 0x41}));
    EXPECT_EQ(line.exchange(command, 6), std::string(6, '\x55'));
    // The stale fault puts an old completion ahead of the real reply, hence 3 + 6 = 9 bytes.
    EXPECT_EQ(line.exchange(command, 9), completion + ack + completion);
    EXPECT_EQ(line.exchange(command, 6, 4), "");
    EXPECT_EQ(line.read(6, 40), ack + completion);
    EXPECT_EQ(line.exchange(command, 6), ack + completion);
}

TEST(ModuleEmulator, AnAnswerDelayHoldsNoFrameBack)
{
    // Replies 300 ms after their frames, the frames 100 ms apart: the second
    // reply comes 100 ms after the first, not 300 ms (a module that stalls
    // until its answer is out).
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    emulator.setAnswerDelayMilliseconds(300);
    Line line(emulator);
    const std::string first = bytes({0x81, 0x09, 0x04, 0x24, 0x72, 0xFF});
    const std::string second = bytes({0x81, 0x09, 0x04, 0x01, 0xFF});
    // Asking for nine bytes, the length of both replies together (5 + 4), makes this read last its
    // full 100 ms, which spaces the two frames.
    EXPECT_EQ(line.exchange(first, 9, 20), "");
    EXPECT_EQ(line.exchange(second, 9, 20), "");
    // 200 ms in: the replies are due at 300 and 400 ms (a stalled module's
    // second at 600 ms); read until 500 ms.
    EXPECT_EQ(line.read(9, 60), bytes({0x90, 0x50, 0x00, 0x00, 0xFF, 0x90, 0x50, 0x03, 0xFF}));
    EXPECT_EQ(emulator.frames(), (std::vector<std::string>{first, second}));
}

TEST(ModuleEmulator, AsciiRegisters)
{
    // The set lists the registers the link knows; a frame for another one, such as AAAA below, is
    // refused.
    ModuleEmulator emulator(
        std::unique_ptr<EmulatedLink>(new AsciiRegisterEmulatedLink(std::set<int>{0xFD9E, 0xFFFE})));
    Line line(emulator);
    EXPECT_EQ(line.exchange(":WFD9E7F", 8), ":WFD9E7F");
    EXPECT_EQ(line.exchange(":RFD9E00", 8), ":RFD9E7F");
    // Accepted without an answer: it raises notices() and does not land in refused().
    EXPECT_EQ(line.exchange(":rE1ED0000", 8, 4), "");
    EXPECT_EQ(line.exchange(":WAAAA01", 8, 4), "");  // unknown register
    EXPECT_EQ(line.exchange(":Wfd9e7f", 8, 4), "");  // lower-case digits
    EXPECT_EQ(line.exchange(":RFFFE01", 8, 4), "");  // read without 00
    emulator.injectFault(ModuleEmulator::Stale);
    // The stale reply is the last one really sent, :RFD9E7F, although an unanswered notice and
    // three refused frames came in between.
    EXPECT_EQ(line.exchange(":RFFFE00", 16), ":RFD9E7F:RFFFE00");
    emulator.injectFault(ModuleEmulator::Garbage);
    // Garbage keeps the reply's length, but on this link it is made of question marks, not the
    // 0x55 of the VISCA link.
    EXPECT_EQ(line.exchange(":WFFFE03", 8), "????????");
    ASSERT_TRUE(emulator.waitForFrames(8, 1000));
    EXPECT_EQ(emulator.refused().size(), 3u);
    int notices = 0;
    emulator.withLink([&notices](EmulatedLink& p_link) {
        notices = static_cast<AsciiRegisterEmulatedLink&>(p_link).notices();
    });
    EXPECT_EQ(notices, 1);
}

TEST(ModuleEmulator, HitachiWideReadsOfTenCharacters)
{
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new HitachiAsciiEmulatedLink()));
    Line line(emulator);
    emulator.withLink([](EmulatedLink& p_link) {
        HitachiAsciiEmulatedLink& link = static_cast<HitachiAsciiEmulatedLink&>(p_link);
        link.setWideValue(0xFB38, 0x0A5C);
        link.setRegister(0xFFE7, 0x01);
    });
    // The gain register is read with four value digits in one frame.
    EXPECT_EQ(line.exchange(":RFB380000", 10), ":RFB380A5C");
    // Plain reads, wide writes and the long command keep their lengths.
    EXPECT_EQ(line.exchange(":RFFE700", 8), ":RFFE701");
    EXPECT_EQ(line.exchange(":wFD460380", 10), ":wFD460380");
    // Repeated after a plain read and a wide write, to show that neither changes the length or the
    // value of a wide read.
    EXPECT_EQ(line.exchange(":RFB380000", 10), ":RFB380A5C");
    EXPECT_EQ(line.exchange(":WFCBBAA9", 9), ":WFCBBAA9");
    // A wide read needs 0000 after the register; a command starting inside
    // it cuts it short.
    EXPECT_EQ(line.exchange(":RFB380001", 10, 4), "");
    // The second colon ends the unfinished :RFB38, which goes to refused(), and starts a new frame
    // that is answered normally.
    EXPECT_EQ(line.exchange(":RFB38:RFFE700", 8), ":RFFE701");
    ASSERT_TRUE(emulator.waitForFrames(6, 1000));
    EXPECT_EQ(emulator.frames(), (std::vector<std::string>{":RFB380000", ":RFFE700", ":wFD460380", ":RFB380000",
                                                           ":WFCBBAA9", ":RFFE700"}));
    EXPECT_EQ(emulator.refused(), (std::vector<std::string>{":RFB380001", ":RFB38"}));
}

}  // namespace
