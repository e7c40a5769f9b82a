/*
 * Checks a serial camera controller by the exact bytes it sends and by what it makes of the
 * replies. Most tests script a peer that answers a given request frame with a given reply, often
 * on a fresh line per case so that bytes and log texts do not mix. The bank tests connect to an
 * emulator that holds register values instead, which shows whether fields sharing a byte survive
 * each other's writes. The last of these starts a second host set in the middle of a first one's
 * read and write.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <mutex>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/EffioSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"

namespace {

class EffioUnderTest : public WithLogs<EffioSenseController> {
public:
    using EffioSenseController::m_nDNState;
    using EffioSenseController::m_nGPIO;
    using EffioSenseController::m_nHDRMode;
    using EffioSenseController::m_nIsInfrared;
    using EffioSenseController::m_pSensorUserValueCache;
};

// A controller started on the rig's own peer (cases that each want a fresh line).
int startOnPeer(SerialModuleRig& p_rig, EffioSenseController& p_controller)
{
    p_rig.attach(p_controller);
    // The detail string names the device to open, here the peer's end of the line, and the
    // parameter string holds the port settings. The result is returned so that callers can stop
    // when the start failed.
    return p_controller.initController(
        0, p_rig.module("RS232=" + p_rig.peer.slaveName() + ";isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0"));
}

class EffioTest : public ::testing::Test {
protected:
    // The result is kept rather than asserted, because the fatal gtest checks return from their
    // function and cannot be used in a constructor. The first fixture test checks it.
    EffioTest()
    {
        m_rig.attach(m_controller);
        m_nInit = m_controller.initController(
            0, m_rig.module("RS232=" + m_rig.peer.slaveName() + ";isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0"));
    }
    ~EffioTest() noexcept override {}

    // Reply to a one-byte read of a register.
    void answerRead(int p_nCategory, int p_nByte, int p_nValue)
    {
        // A read request holds its total length with the sum (6), 0x52, the category and the first
        // and last byte number. The reply has its status in the second byte and its data from the
        // third, and ends with the sum of the bytes before it.
        m_rig.peer.addReply(summed({0x06, 0x52, p_nCategory, p_nByte, p_nByte}), summed({0x00, 0x00, p_nValue}));
    }
    void answerWordRead(int p_nCategory, int p_nByte, int p_nWord)
    {
        m_rig.peer.addReply(summed({0x06, 0x52, p_nCategory, p_nByte, p_nByte + 1}),
                            summed({0x00, 0x00, p_nWord & 0xFF, (p_nWord >> 8) & 0xFF}));
    }
    void acknowledgeWrites(std::initializer_list<std::string> p_requests)
    {
        for (const std::string& request : p_requests) {
            // The acknowledgement also ends in its sum: 03 + 00 = 03.
            m_rig.peer.addReply(request, frameBytes({0x03, 0x00, 0x03}));
        }
    }

    // Declared before the controller, so the peer's line still exists while the controller is
    // destroyed.
    SerialModuleRig m_rig;
    EffioUnderTest m_controller;
    int m_nInit = 0;
};

TEST(EffioBits, FieldArithmetic)
{
    // The arguments after the value are its width, the new field value, the lowest bit and the
    // field length. 0x5A is 0101 1010; putting 2 into bits 4-5 turns 01 into 10 and gives 0110
    // 1010, or 0x6A.
    EXPECT_EQ(EffioSenseController::modifyAppointedBits(0x5A, 8, 2, 4, 2), 0x6A);
    for (int value : {0x00, 0x5A, 0xFF}) {
        // The new value is not cut to the field: -1 written to a one-bit field sets all eight
        // bits. Setters therefore have to refuse values that do not fit before they get here.
        EXPECT_EQ(EffioSenseController::modifyAppointedBits(value, 8, -1, 0, 1) & 0xFF, 0xFF);
    }
    EXPECT_EQ(EffioSenseController::getAppointedBit(0x1FFF, 16, 0, 10), 0x3FF);
    EXPECT_EQ(EffioSenseController::getAppointedBit(0xFFE0, 16, 5, 8), 0xFF);
    // Both halves are reduced to their low eight bits before they are joined, so 0x1AB and 0x2CD
    // give 0xAB and 0xCD. splitData likewise drops what lies above bit 15.
    EXPECT_EQ(EffioSenseController::assembleData(0x1AB, 0x2CD), 0xABCD);
    int high = 0;
    int low = 0;
    EffioSenseController::splitData(0x12345, high, low);
    EXPECT_EQ(high, 0x23);
    EXPECT_EQ(low, 0x45);
}

TEST_F(EffioTest, InitOpensThePortWithSwappedSettings)
{
    EXPECT_EQ(m_nInit, 1);
    EXPECT_EQ(m_controller.m_nGPIO[0], 1);
    EXPECT_EQ(m_controller.m_nGPIO[2], 1);
    EXPECT_EQ(m_controller.getSensorType(), 10);
    // Opening the port sends nothing, so later tests can compare the received bytes from the
    // start.
    EXPECT_TRUE(m_rig.peer.received().empty());
}

// Each row lacks or spoils one part of an otherwise complete description. The nRet in a message is
// the count of numbers parsed: GPIO needs three and RS232 four. Settings under the key RS485 do
// not replace the RS232 ones.
TEST_F(EffioTest, InitRefusesIncompleteDescriptions)
{
    const struct {
        std::string detail;
        std::string parameters;
        std::string message;
    } cases[] = {
        {"isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", "get RS232DeviceName from detail failed"},
        {"RS232=/dev/null;GPIO=1,2,1", "RS232=9600,8,1,0", "get isInfrared from detail failed"},
        {"RS232=/dev/null;isInfrared=0;GPIO=1,2", "RS232=9600,8,1,0", "parse GPIO param failed,nRet=2"},
        {"RS232=/dev/null;isInfrared=0", "RS232=9600,8,1,0", "get GPIO from detail failed"},
        {"RS232=/dev/null;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1", "parse RS232 param failed,nRet=3"},
        {"RS232=/dev/null;isInfrared=0;GPIO=1,2,1", "RS485=9600,8,1,0",
         "get RS232Parameter from senseParameter failed"},
        {"RS232=../etc/passwd;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", "open UART(../etc/passwd) failed"},
    };
    for (const auto& entry : cases) {
        WithLogs<EffioSenseController> controller;
        m_rig.attach(controller);
        EXPECT_EQ(controller.initController(0, m_rig.module(entry.detail, entry.parameters)), 0) << entry.message;
        EXPECT_NE(m_rig.bed.errorLog().find(entry.message), std::string::npos) << entry.message;
    }
}

// A reply has to pass the length, sum and status checks before its value is handed out; otherwise
// the caller's -7 stays. In the second row the data add up to 0x42, or 66, but the sum byte is 0.
// Status F3 is accepted like 00, whereas F0, F1, F2 and FE each fail with their own text.
TEST_F(EffioTest, ReadRepliesAreCheckedByStatusAndSum)
{
    const std::string request = summed({0x06, 0x52, 0x03, 0x0D, 0x0D});
    const struct {
        std::string reply;
        int result;
        int value;
        std::string message;
    } cases[] = {
        {summed({0x00, 0xF3, 0x42}), 1, 0x42, ""},
        {frameBytes({0x00, 0x00, 0x42, 0x00}), 0, -7, "check sum error expect=0 , but actual = 66"},
        {summed({0x00, 0xF0, 0x42}), 0, -7, "Communication error"},
        {summed({0x00, 0xF1, 0x42}), 0, -7, "Category number error"},
        {summed({0x00, 0xF2, 0x42}), 0, -7, "Byte number error"},
        {summed({0x00, 0xFE, 0x42}), 0, -7, "Other error"},
        {frameBytes({0x00, 0xF0}), 0, -7, "getParmaters recv len error"},
    };
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        WithLogs<EffioSenseController> controller;
        ASSERT_EQ(startOnPeer(rig, controller), 1);
        rig.peer.addReply(request, entry.reply);
        int value = -7;
        EXPECT_EQ(controller.getMaxAGC(value), entry.result) << entry.message;
        EXPECT_EQ(value, entry.value) << entry.message;
        // Equality also shows that a failed read is not sent again.
        EXPECT_EQ(rig.peer.received(), request);
        if (!entry.message.empty()) {
            EXPECT_NE(rig.bed.errorLog().find(entry.message), std::string::npos) << entry.message;
        }
        if (entry.result == 1) {
            EXPECT_EQ(rig.bed.waits().count(0, 10000), 1);
        }
    }
}

// The acknowledgement 03 00 04 fails because its first two bytes add up to 3. The second half uses
// its own line, so the reply scripted for the same request in the first half cannot answer it.
TEST_F(EffioTest, WriteRepliesAreCheckedBySum)
{
    const std::string request = summed({0x06, 0x57, 0x03, 0x0D, 0x20});
    m_rig.peer.addReply(request, frameBytes({0x03, 0x00, 0x03}));
    EXPECT_EQ(m_controller.setMaxAGC(0x20), 1);
    EXPECT_EQ(m_rig.peer.received(), request);

    SerialModuleRig rig;
    WithLogs<EffioSenseController> controller;
    rig.attach(controller);
    ASSERT_EQ(controller.initController(
                  0, rig.module("RS232=" + rig.peer.slaveName() + ";isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0")),
              1);
    rig.peer.addReply(request, frameBytes({0x03, 0x00, 0x04}));
    EXPECT_EQ(controller.setMaxAGC(0x20), 0);
    EXPECT_NE(rig.bed.errorLog().find("set request : "), std::string::npos);
}

TEST_F(EffioTest, LateBytesOfAFailedExchangeAreDrained)
{
    const std::string request = summed({0x06, 0x52, 0x03, 0x0D, 0x0D});
    // A wrong sum followed by surplus bytes: the next exchange must not see them.
    m_rig.peer.addReply(request, frameBytes({0x00, 0x00, 0x42, 0x00, 0x55, 0x55}));
    int value = 0;
    EXPECT_EQ(m_controller.getMaxAGC(value), 0);
    const std::string write = summed({0x06, 0x57, 0x03, 0x0D, 0x21});
    // If the two 55 bytes were still waiting, they would be taken for the start of this
    // acknowledgement and the write would fail.
    m_rig.peer.addReply(write, frameBytes({0x03, 0x00, 0x03}));
    EXPECT_EQ(m_controller.setMaxAGC(0x21), 1);
}

TEST_F(EffioTest, FieldWritesKeepTheOtherBits)
{
    // Brightness 100 puts FF into bits 5-12 of the word of bytes 63-64.
    answerWordRead(0x02, 0x63, 0xA00A);
    // The low byte goes first. 0xA00A has bits 5-12 clear, so adding FF there, which is 0x1FE0,
    // gives 0xBFEA, sent as EA BF. Bits 1, 3, 13 and 15 keep their values.
    const std::string brightness = summed({0x07, 0x57, 0x02, 0x63, 0xEA, 0xBF});
    acknowledgeWrites({brightness});
    EXPECT_EQ(m_controller.setParameterToSensor(1, 100), 1);
    EXPECT_NE(m_rig.peer.received().find(brightness), std::string::npos);

    // Sharpness 50 is written whole as 7F and reads back as 49.
    const std::string sharpness = summed({0x06, 0x57, 0x02, 0x99, 0x7F});
    acknowledgeWrites({sharpness});
    EXPECT_EQ(m_controller.setParameterToSensor(2, 50), 1);
    // Scaling cuts off fractions both ways: 50 * 255 / 100 gives 127, which is 7F, and 127 * 100 /
    // 255 gives 49.
    answerRead(0x02, 0x99, 0x7F);
    int value = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(2, value), 1);
    EXPECT_EQ(value, 49);

    // The day picture sets bits 4-5 of 02 8D to 1.
    answerRead(0x02, 0x8D, 0xFF);
    // FF with bits 4-5 changed from 11 to 01 is DF; the other six bits come from the read.
    const std::string day = summed({0x06, 0x57, 0x02, 0x8D, 0xDF});
    acknowledgeWrites({day});
    EXPECT_EQ(m_controller.turnPictureToDay(), 1);
    EXPECT_NE(m_rig.peer.received().find(day), std::string::npos);
}

// The raw byte is cut down to the field and then checked. For id 18, 0x08 has 1 in bits 3-5 and
// passes, while 0x10 has 2 there and is refused. A refused value leaves the caller's -7 in place.
TEST(EffioReads, GiveTheirScaleAndRefuseValuesBeyondTheirField)
{
    const struct {
        int id;
        int category;
        int byte;
        int raw;
        int result;
        int value;
        std::string message;
    } cases[] = {
        // Exposal is bits 0-2 and AGC mode bits 3-5 of 03 02.
        {4, 0x03, 0x02, 0x02, 1, 2, ""},
        {4, 0x03, 0x02, 0x03, 0, -7, "getExposal failed "},
        {18, 0x03, 0x02, 0x08, 1, 1, ""},
        {18, 0x03, 0x02, 0x10, 0, -7, "getAGC mode failed , value=2"},
        {19, 0x03, 0x0D, 0xC8, 1, 200, ""},
        {2, 0x02, 0x99, 0xFF, 1, 100, ""},
    };
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        WithLogs<EffioSenseController> controller;
        ASSERT_EQ(startOnPeer(rig, controller), 1);
        rig.peer.addReply(summed({0x06, 0x52, entry.category, entry.byte, entry.byte}),
                          summed({0x00, 0x00, entry.raw}));
        int value = -7;
        EXPECT_EQ(controller.getParameterFromSensor(entry.id, value), entry.result) << entry.id << "," << entry.raw;
        EXPECT_EQ(value, entry.value) << entry.id << "," << entry.raw;
        // The order of two texts is compared below by their positions in this copy. A missing text
        // has position npos, the largest value, so rows with neither text compare as false, and a
        // refused AGC mode gives true when the inner text comes first.
        const std::string log = rig.bed.errorLog();
        if (!entry.message.empty()) {
            EXPECT_NE(log.find(entry.message), std::string::npos) << entry.message;
        }
        // The switch adds its own text; the AGC mode read says what it got first.
        EXPECT_EQ(log.find("getAGC mode failed") < log.find("getAGCMode failed"), entry.id == 18 && entry.result == 0);
    }
}

// The range check comes before the register read that a field write starts with, so a refused
// value puts no byte at all on the line. The peer's empty record at the end proves this for the
// whole table.
TEST_F(EffioTest, ValuesOutsideTheirFieldAreRefusedUnsent)
{
    const struct {
        int id;
        int value;
        std::string message;
    } cases[] = {
        {4, 3, "setExposal failed "},       {5, 16, "setWB failed "},
        {6, 256, "setRGain failed "},       {7, -1, "setBGain failed "},
        {12, 2, "setExposalMode failed "},  {13, 8, "setShutterSpeed failed "},
        {14, 4, "setNR2_FILMODE failed"},   {15, 4, "setBackLight failed"},
        {16, 32, "setBackLightLevel failed"}, {17, 2, "setATR failed"},
        {18, 2, "setAGCMode failed"},       {19, 256, "setMaxAGC failed"},
        {1, 101, "setBrightness failed "},  {3, 2, "setMirror failed "},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), 0) << entry.id;
        EXPECT_NE(m_rig.bed.errorLog().find(entry.message), std::string::npos) << entry.message;
    }
    EXPECT_EQ(m_controller.updateHDRMode(5), 0);
    EXPECT_TRUE(m_rig.peer.received().empty());
}

// Mode 3 depends on the picture state, so it is refused before a state is set, and the stored mode
// stays 0. In state 0 it switches the function off by clearing bit 0 of 0C 03, F1 to F0, while the
// member keeps 3. Mode 1 writes the bit as set.
TEST_F(EffioTest, ATRFollowsThePictureState)
{
    EXPECT_EQ(m_controller.setATR(3), 0);
    EXPECT_EQ(m_controller.m_nHDRMode, 0);
    EXPECT_TRUE(m_rig.peer.received().empty());

    answerRead(0x0C, 0x03, 0xF1);
    const std::string off = summed({0x06, 0x57, 0x0C, 0x03, 0xF0});
    const std::string on = summed({0x06, 0x57, 0x0C, 0x03, 0xF1});
    acknowledgeWrites({off, on});
    m_controller.m_nDNState = 0;
    EXPECT_EQ(m_controller.setATR(3), 1);
    EXPECT_EQ(m_controller.m_nHDRMode, 3);
    EXPECT_NE(m_rig.peer.received().find(off), std::string::npos);
    EXPECT_EQ(m_controller.setATR(1), 1);
    EXPECT_NE(m_rig.peer.received().find(on), std::string::npos);
}

// Id 9 must stay above id 10, and each is compared with the cached value of the other; equal
// values are refused. No reply is scripted here, yet the sets succeed and id 9 reads back 101, so
// the controller keeps these limits itself without asking the module.
TEST_F(EffioTest, TransitionsStayApartThroughTheCache)
{
    m_controller.m_pSensorUserValueCache->setSensorValue(10, 100);
    EXPECT_EQ(m_controller.setParameterToSensor(9, 100), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(9, 101), 1);
    int value = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(9, value), 1);
    EXPECT_EQ(value, 101);
    m_controller.m_pSensorUserValueCache->setSensorValue(9, 150);
    EXPECT_EQ(m_controller.setParameterToSensor(10, 150), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(10, 149), 1);
    // Beyond the exposure level's 0-255 either is refused, apart or not.
    EXPECT_EQ(m_controller.setParameterToSensor(10, -1), 0);
    m_controller.m_pSensorUserValueCache->setSensorValue(10, 100);
    EXPECT_EQ(m_controller.setParameterToSensor(9, 256), 0);
}

// The word is scaled from 0-1023 to 0-255 before it is judged: 602 becomes 150 and gives state 0,
// and 402 becomes 100 and gives state 1. The first row is 482, which becomes 120 and lies between
// the limits. There the read returns 0, leaves the state alone and waits once.
TEST_F(EffioTest, DayAndNightAreJudgedFromTheExposureLevel)
{
    const struct {
        int word;
        int result;
        int state;
    } cases[] = {
        {120 * 1023 / 255 + 1, 0, -5}, {602, 1, 0}, {402, 1, 1},
    };
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        WithLogs<EffioSenseController> controller;
        ASSERT_EQ(startOnPeer(rig, controller), 1);
        rig.peer.addReply(summed({0x06, 0x52, 0x12, 0x29, 0x2A}),
                          summed({0x00, 0x00, entry.word & 0xFF, (entry.word >> 8) & 0xFF}));
        int state = -5;
        EXPECT_EQ(controller.getDNStatusFromSensor(state), entry.result) << entry.word;
        EXPECT_EQ(state, entry.state) << entry.word;
        EXPECT_EQ(rig.bed.waits().count(1, 0), entry.result == 0 ? 1 : 0);
    }
}

// The emulator knows the categories 2, 3, 4, 5 and 0C and rejects others, which the read of id 3
// relies on. Exposal 2 and AGC mode 1, shifted by three bits to 8, add up to 0x0A in the shared
// byte.
TEST(EffioBank, FieldsSharingAByteStayApart)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new EffioEmulatedLink(std::set<int>{2, 3, 4, 5, 0x0C})));
    WithLogs<EffioSenseController> controller;
    rig.attach(controller);
    ASSERT_EQ(controller.initController(
                  0, rig.module("RS232=" + emulator.slaveName() + ";isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0")),
              1);
    auto reg = [&](int p_nCategory, int p_nByte) {
        int value = 0;
        emulator.withLink([&](EmulatedLink& p_link) {
            value = static_cast<EffioEmulatedLink&>(p_link).registerValue(p_nCategory, p_nByte);
        });
        return value;
    };
    // Exposal (bits 0-2) and AGC mode (bits 3-5) share 03 02.
    ASSERT_EQ(controller.setParameterToSensor(4, 2), 1);
    ASSERT_EQ(controller.setParameterToSensor(18, 1), 1);
    EXPECT_EQ(reg(3, 2), 0x0A);
    // R gain (62-63) and B gain (61-62) overlap in byte 62.
    ASSERT_EQ(controller.setParameterToSensor(6, 0xFF), 1);
    // The zero for B gain must clear its own bits of byte 62 alone; R gain still reads FF
    // afterwards.
    ASSERT_EQ(controller.setParameterToSensor(7, 0x00), 1);
    int value = 0;
    EXPECT_EQ(controller.getParameterFromSensor(6, value), 1);
    EXPECT_EQ(value, 0xFF);
    // Values too wide for their field leave the bank alone.
    EXPECT_EQ(controller.setParameterToSensor(4, 9), 0);
    EXPECT_EQ(controller.setParameterToSensor(15, 7), 0);
    EXPECT_EQ(reg(3, 2), 0x0A);
    // An unknown category is reported by its status code.
    EXPECT_EQ(controller.getParameterFromSensor(3, value), 0);
    EXPECT_NE(rig.bed.errorLog().find("Category number error"), std::string::npos);
    // A silent module fails the exchange; the next one works again.
    emulator.injectFault(ModuleEmulator::Silent, 1);
    // The fault covers one exchange, so this set fails and the same set right after it succeeds.
    EXPECT_EQ(controller.setParameterToSensor(19, 0x40), 0);
    EXPECT_EQ(controller.setParameterToSensor(19, 0x40), 1);
    EXPECT_EQ(reg(3, 0x0D), 0x40);
}

// A controller whose next write of one field runs a hook once, with its
// register read and the new bits not yet sent.
class FieldHooked : public WithLogs<EffioSenseController> {
public:
    using EffioSenseController::m_SensorStatus;
    void onFieldRead(const Field& p_field, const std::function<void()>& p_hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_field = p_field;
        m_hook = p_hook;
    }

protected:
    void fieldRead(const Field& p_field) override
    {
        // The hook is taken out under the mutex but run after its release. The second set also
        // passes through here, and if it were stuck on m_mutex the test would mistake that for the
        // controller holding it back. The swap empties m_hook, so it runs once.
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_hook && p_field.category == m_field.category && p_field.byteNumber == m_field.byteNumber &&
                p_field.position == m_field.position) {
                hook.swap(m_hook);
            }
        }
        if (hook) {
            hook();
        }
    }

private:
    std::mutex m_mutex;
    Field m_field{};
    std::function<void()> m_hook;
};

// Exposal (id 4, bits 0-2) and AGC mode (id 18, bits 3-5) of 03 02 set by two
// host threads, the second started inside the first's write between its
// read and its send (and given 200 ms there): the byte ends with both.
TEST(EffioBank, TwoHostSetsOfFieldsSharingAByteKeepBoth)
{
    const struct {
        int firstId;
        int firstValue;
        EffioSenseController::Field firstField;
        int secondId;
        int secondValue;
    } cases[] = {
        {4, 2, {0x03, 0x02, 1, 8, 0, 3}, 18, 1},
        {18, 1, {0x03, 0x02, 1, 8, 3, 3}, 4, 2},
    };
    for (const auto& entry : cases) {
        SerialModuleRig rig;
        ModuleEmulator emulator(
            std::unique_ptr<EmulatedLink>(new EffioEmulatedLink(std::set<int>{2, 3, 4, 5, 0x0C})));
        FieldHooked controller;
        rig.attach(controller);
        testing::internal::CaptureStdout();
        ASSERT_EQ(controller.initController(0, rig.module("RS232=" + emulator.slaveName() +
                                                              ";isInfrared=0;GPIO=1,2,1",
                                                          "RS232=9600,8,1,0")),
                  1);
        controller.m_SensorStatus = ISensorController::InitSuccess;
        // Kept outside the hook, since destroying a future from std::async waits for its task, and
        // that task may be waiting for the first set to finish.
        std::future<int> second;
        std::future_status inside = std::future_status::deferred;
        controller.onFieldRead(entry.firstField, [&] {
            second = std::async(std::launch::async,
                                [&] { return controller.setParameter(entry.secondId, entry.secondValue); });
            inside = second.wait_for(std::chrono::milliseconds(200));
        });
        const int first = controller.setParameter(entry.firstId, entry.firstValue);
        // A future that is not valid means the hook never ran; the -1 then fails the check below,
        // as get() may not be called on it.
        const int after = second.valid() ? second.get() : -1;
        testing::internal::GetCapturedStdout();
        int byte = -1;
        emulator.withLink([&](EmulatedLink& p_link) {
            byte = static_cast<EffioEmulatedLink&>(p_link).registerValue(3, 2);
        });
        EXPECT_EQ(first, 1) << entry.firstId;
        EXPECT_EQ(after, 1) << entry.firstId;
        EXPECT_EQ(inside, std::future_status::timeout) << entry.firstId;
        // A first write sent from an outdated read would drop the other field: the byte would end
        // as 02 in the first case and as 08 in the second.
        EXPECT_EQ(byte, 0x0A) << entry.firstId;
    }
}

// Id 11 has neither reader nor setter, and the two directions report that differently: the read
// returns 0 and the set -1. Id 500 is accepted with 1 although no reply is scripted. Factory ids
// 10 and 13 create the same class, and both objects report type 10.
TEST_F(EffioTest, IdsOutsideTheMapAndTheFactoryRows)
{
    int value = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(11, value), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(11, 1), -1);
    EXPECT_EQ(m_controller.setParameterToSensor(500, 1), 1);
    for (int id : {10, 13}) {
        SafePointer<ISensorController> controller = SenseControllerFactory::create(id);
        EXPECT_NE(dynamic_cast<EffioSenseController*>(&*controller), nullptr);
        EXPECT_EQ(controller->getSensorType(), 10);
    }
}

}  // namespace
