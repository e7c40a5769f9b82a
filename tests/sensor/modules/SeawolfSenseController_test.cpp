/*
 * Runs the Seawolf controller against an emulated module over a serial line and checks the frames
 * it sends, the values it answers and the register contents it leaves behind. The fixture brings
 * the controller up once per test and then empties the transcript, so a test sees just the traffic
 * it causes. Tests preset registers or replies in the emulated link, call the controller, and
 * compare the recorded frames or registers with expected bytes built by the two frame helpers.
 * Gain, gain boost and picture turns share register 0020 and the controller's copy of it, which is
 * why several tests read that register before they change it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/SeawolfSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"

namespace {

// Frames are compared as a whole list, so an additional, absent or reordered command fails a test
// just as a wrong byte does.
typedef std::vector<std::string> Frames;

// The using lines make inherited members public, so that a test can select the command set, seed
// the cache or look at the gain copy without going through the module. The WithLogs base opens the
// error log, which the tests search for messages.
class SeawolfUnderTest : public WithLogs<SeawolfSenseController> {
public:
    using SeawolfSenseController::m_bNewVersion;
    using SeawolfSenseController::m_bShowFrame;
    using SeawolfSenseController::m_nDayToNightTransition;
    using SeawolfSenseController::m_nNightToDayTransition;
    using SeawolfSenseController::m_pGainControl;
    using SeawolfSenseController::m_pSensorUserValueCache;
    using SeawolfSenseController::m_SensorStatus;
};

// Builds the expected write of a 32-bit register: 02 06, the address and the value with the high
// byte first, then the check byte. For address 0x0059 and value -4 that is 02 06 00 59 FF FF FF FC
// and the check A5.
std::string writeFrame(int p_nAddress, int p_nValue)
{
    // Going through unsigned makes the shifts of a negative value well defined: -4 becomes
    // 0xFFFFFFFC.
    const unsigned int value = static_cast<unsigned int>(p_nValue);
    return SeawolfEmulatedLink::withCheck(frameBytes({0x02, 0x06, (p_nAddress >> 8) & 0xFF, p_nAddress & 0xFF,
                                                      static_cast<int>((value >> 24) & 0xFF),
                                                      static_cast<int>((value >> 16) & 0xFF),
                                                      static_cast<int>((value >> 8) & 0xFF),
                                                      static_cast<int>(value & 0xFF)}));
}

// Builds the expected frame of a command that is not a register write: the bytes as given plus the
// check byte. The bytes 07 00, for example, end in F8.
std::string action(std::initializer_list<int> p_bytes)
{
    return SeawolfEmulatedLink::withCheck(frameBytes(p_bytes));
}

// Each test gets a fresh rig, emulator and controller, already initialised.
class SeawolfTest : public ::testing::Test {
protected:
    SeawolfTest()
        : m_emulator(std::unique_ptr<EmulatedLink>(new SeawolfEmulatedLink()))
    {
        // Replies must arrive within three wait units; give a loaded machine time.
        m_rig.serial->setWaitUnitMs(20);
        m_rig.attach(m_controller);
        // The result is kept rather than asserted here, since a constructor cannot stop the test;
        // InitReadsTheVersion checks it.
        m_nInit = m_controller.initController(
            0, m_rig.module("RS232=" + m_emulator.slaveName() + ";isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0"));
        // Only initController ran, not the core's whole init, so the status is set by hand.
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        // Drops the frames of the start; tests that compare the transcript count from here.
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~SeawolfTest() noexcept override {}

    // The downcast holds because the constructor gave the emulator a SeawolfEmulatedLink.
    void withLink(const std::function<void(SeawolfEmulatedLink&)>& p_function)
    {
        m_emulator.withLink([&](EmulatedLink& p_link) { p_function(static_cast<SeawolfEmulatedLink&>(p_link)); });
    }
    // Reads the register from the emulated module itself, with no frame and past the controller's
    // copy. The result is signed, so callers cast it to unsigned before they shift out the top
    // byte.
    int reg(int p_nAddress)
    {
        int value = 0;
        withLink([&](SeawolfEmulatedLink& p_link) { value = p_link.registerValue(p_nAddress); });
        return value;
    }

    // Members are destroyed in reverse order: the controller goes first, while the emulator and
    // the rig's serial line still exist.
    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    SeawolfUnderTest m_controller;
    int m_nInit = 0;
};

// The check is the inverted low byte of the sum: 03+02+04 is 09, inverted F6. The last expectation
// holds the emulator's own check to the same rule (sum 47, inverted B8), so both ends agree.
TEST(SeawolfCheck, InvertedSum)
{
    SeawolfSenseController controller;
    char first[4] = {0x03, 0x02, 0x04, 0x00};
    EXPECT_EQ(controller.computeCheckSum(first, 4), 0xF6);
    char second[4] = {0x28, 0x01, 0x03, 0x00};
    EXPECT_EQ(controller.computeCheckSum(second, 4), 0xD3);
    EXPECT_EQ(SeawolfEmulatedLink::withCheck(frameBytes({0x03, 0x02, 0x04, 0x3E})).back(), static_cast<char>(0xB8));
}

TEST_F(SeawolfTest, InitReadsTheVersion)
{
    EXPECT_EQ(m_nInit, 1);
    EXPECT_FALSE(m_controller.m_bNewVersion);
    // A second rig is needed because the version is read during init: the register must hold 3
    // before the controller starts.
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new SeawolfEmulatedLink()));
    emulator.withLink([](EmulatedLink& p_link) { static_cast<SeawolfEmulatedLink&>(p_link).setRegister(0x043D, 3); });
    SeawolfUnderTest controller;
    rig.attach(controller);
    ASSERT_EQ(controller.initController(
                  0, rig.module("RS232=" + emulator.slaveName() + ";isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0")),
              1);
    EXPECT_TRUE(controller.m_bNewVersion);
    // This transcript is not cleared, so it shows the whole start: 00 FF without a check byte,
    // then the read of register 043D.
    EXPECT_EQ(emulator.frames(), Frames({frameBytes({0x00, 0xFF}), action({0x03, 0x02, 0x04, 0x3D})}));
    // Two GPIO numbers instead of three make the init fail, and the count found appears in the
    // log.
    EXPECT_EQ(controller.initController(
                  0, rig.module("RS232=" + emulator.slaveName() + ";isInfrared=0;GPIO=1,2", "RS232=9600,8,1,0")),
              0);
    EXPECT_NE(rig.bed.errorLog().find("parse GPIO param failed,nRet=2"), std::string::npos);
}

TEST_F(SeawolfTest, ReplyCodes)
{
    // Results of sendCommand by reply: 1 for an acknowledge, 2 for data with a right check, 0 for
    // data with a wrong check or with a length of 5 where the buffer takes 4, and negative values
    // for the error replies and for a cut or absent reply. In the third row the bytes sum to 10,
    // so the right check would be EF and 00 is refused.
    const struct {
        std::string reply;
        int result;
    } cases[] = {
        {frameBytes({0x01}), 1},
        {SeawolfEmulatedLink::withCheck(frameBytes({0x02, 0x04, 1, 2, 3, 4})), 2},
        {frameBytes({0x02, 0x04, 1, 2, 3, 4, 0x00}), 0},
        {SeawolfEmulatedLink::withCheck(frameBytes({0x02, 0x05, 1, 2, 3, 4, 5})), 0},
        {frameBytes({0x03}), -3},
        {frameBytes({0x04, 0x01, 0x02}), -4},
        {frameBytes({0x04, 0x01}), -2},
        {frameBytes({0x05}), -3},
        {std::string(), -2},
    };
    for (const auto& entry : cases) {
        withLink([&](SeawolfEmulatedLink& p_link) { p_link.setReplyCode(entry.reply); });
        if (entry.reply.empty()) {
            // Setting an empty reply code does not silence the module, as the data reply further
            // down shows; the silence has to come from a fault, here for one command.
            m_emulator.injectFault(ModuleEmulator::Silent, 1);
        }
        char command[5] = {0x03, 0x02, 0x00, 0x41, 0x00};
        char reply[4] = {0, 0, 0, 0};
        EXPECT_EQ(m_controller.sendCommand(command, 5, reply, 4), entry.result) << entry.result;
        // A refused reply can leave unread bytes on the line; they are drained so that the next
        // row does not take them for its own answer.
        m_controller.recvLeftData();
    }
    withLink([](SeawolfEmulatedLink& p_link) { p_link.setReplyCode(std::string()); });
    // A data reply to a write and an acknowledge to a read both fail.
    char write[9] = {0x03, 0x02, 0x00, 0x41, 0, 0, 0, 0, 0};
    EXPECT_EQ(m_controller.setParameterValue(write, 5), 0);
    withLink([](SeawolfEmulatedLink& p_link) { p_link.setReplyCode(frameBytes({0x01})); });
    char reply[4] = {0, 0, 0, 0};
    EXPECT_EQ(m_controller.getParameterValue(static_cast<char>(0x00), static_cast<char>(0x41), reply, 4), 0);
}

TEST_F(SeawolfTest, ParametersBecomeRegisterWrites)
{
    // Each row gives the id and value set, the cached values it starts from, the result and the
    // exact frames. Rows with result 0 expect no frame: the value is refused before anything is
    // sent. Id 2 is centred on 50 in steps of five, so 30 is sent as (30 - 50) / 5 = -4; id 6 maps
    // 0 to 100 onto -30 to 30. Ids 8 and 29 restrict each other: 8 = 1 is refused while 29 is 0,
    // and 29 = 0 while 8 is 1.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int> > cached;
        int result;
        Frames frames;
    } cases[] = {
        {2, 50, {}, 1, {writeFrame(0x0059, 0)}},
        {2, 30, {}, 1, {writeFrame(0x0059, -4)}},
        {6, 0, {}, 1, {writeFrame(0x0022, -30)}},
        {6, 100, {}, 1, {writeFrame(0x0022, 30)}},
        {8, 1, {{29, 0}}, 0, {}},
        {8, 3, {{29, 0}}, 1, {writeFrame(0x042C, 3), action({0x20, 0x02, 0x0F, 0x2B}), action({0x20, 0x02, 0x0F, 0x38})}},
        {29, 0, {{8, 1}}, 0, {}},
        {29, 0, {}, 0, {}},
        {13, 3, {}, 0, {}},
        {13, 2, {}, 1, {writeFrame(0x008F, 2), action({0x18, 0x00}), action({0x07, 0x00})}},
        {18, 61, {}, 0, {}},
        {18, 40, {}, 1, {writeFrame(0x0020, 40)}},
        {10, 4, {}, 1, {writeFrame(0x0061, 3), writeFrame(0x0062, 3), writeFrame(0x0044, 0x5A)}},
        {20, 2, {}, 1, {writeFrame(0x042C, 2), action({0x20, 0x02, 0x0F, 0x22}), writeFrame(0x0023, 20),
                        action({0x20, 0x02, 0x0F, 0x24})}},
        {12, 2, {{12, 1}}, 1, {action({0x20, 0x01, 0x01}), writeFrame(0x004C, 2)}},
        {26, 0, {}, 1, {action({0x20, 0x01, 0x04})}},
        {16, 49, {}, 0, {}},
        {15, 1, {}, 0, {}},
    };
    for (const auto& entry : cases) {
        // Some rows depend on what is cached, so values left by the row before must not leak in.
        m_controller.m_pSensorUserValueCache->clear();
        for (const auto& pair : entry.cached) {
            m_controller.m_pSensorUserValueCache->setSensorValue(pair.first, pair.second);
        }
        m_emulator.clearTranscript();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << entry.id << "," << entry.value;
        EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
    }
    // Counted over the whole table: a new row that waits the same length changes this number.
    EXPECT_EQ(m_rig.bed.waits().count(0, 100000), 1);
}

TEST_F(SeawolfTest, TheCoresIdsAreServedWithoutAFrame)
{
    for (int id : {14, 30, 57, 58, 59, 60, 61}) {
        // Starting from -1 shows that the call really wrote a value.
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(id, value), 1) << id;
        EXPECT_NE(value, -1) << id;
    }
    EXPECT_EQ(m_controller.setParameterToSensor(57, 9), 1);
    int delay = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(57, delay), 1);
    // The set of 9 is accepted, yet 5 is read back.
    EXPECT_EQ(delay, 5);
    EXPECT_EQ(m_emulator.frames(), Frames());
}

TEST_F(SeawolfTest, ReadingsAreConverted)
{
    withLink([](SeawolfEmulatedLink& p_link) {
        p_link.setRegister(0x0059, -4);
        p_link.setRegister(0x0061, 3);
        p_link.setRegister(0x0044, 0x5A);
        p_link.setRegister(0x0068, (1 << 21) | 48);
    });
    // Pairs of id and expected reading. Id 10 reverses the write table: 3 in register 0061 with
    // 0x5A in 0044 reads as 4.
    const int expected[][2] = {{2, 25}, {10, 4}, {9, 1}, {8, 3}, {16, 21}, {29, 1}};
    for (const auto& pair : expected) {
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(pair[0], value), 1) << pair[0];
        EXPECT_EQ(value, pair[1]) << pair[0];
    }
    EXPECT_EQ(m_controller.m_nDayToNightTransition, 21);
    // Register 0061 still holds 3, so the changed 0044 alone makes the reading of id 10 fail.
    withLink([](SeawolfEmulatedLink& p_link) { p_link.setRegister(0x0044, 0x64); });
    int value = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(10, value), 0);
    int bits = 0;
    withLink([](SeawolfEmulatedLink& p_link) { p_link.setRegister(0x0068, 96); });
    // The expected 2 fits positions counted from 1: 96 is binary 1100000, whose fifth and sixth
    // bits are 0 and 1. Counted from 0, both bits would be set and give 3.
    EXPECT_EQ(m_controller.getAppointValue(0x00, 0x68, bits, 5, 6), 1);
    EXPECT_EQ(bits, 2);
}

TEST_F(SeawolfTest, GainBoostReadsBackWhatWasWrittenOnBothCommandSets)
{
    // The old command set keeps gain boost in the high four bits of byte 0
    // of register 0020, the new one in bit 0x04; the other bits (here 0x03)
    // belong to other settings and stay as they are.
    const struct {
        bool newSet;
        int on;
    } sets[] = {{false, 0x13}, {true, 0x07}};
    for (const auto& set : sets) {
        // Selects the command set directly, without another init.
        m_controller.m_bNewVersion = set.newSet;
        withLink([](SeawolfEmulatedLink& p_link) { p_link.setRegister(0x0020, 0x03000010); });
        int value = -1;
        ASSERT_EQ(m_controller.getParameterFromSensor(19, value), 1) << set.newSet;
        EXPECT_EQ(value, 0);
        // Goes both ways twice, so that clearing the boost is checked as well as setting it. From
        // 03 the old set gives 13 and the new one 07, and both return to 03.
        for (int boost : {1, 0, 1, 0}) {
            EXPECT_EQ(m_controller.setParameterToSensor(19, boost), 1) << set.newSet;
            EXPECT_EQ((static_cast<unsigned int>(reg(0x0020)) >> 24) & 0xFF, boost == 1 ? set.on : 0x03)
                << set.newSet << " " << boost;
            value = -1;
            EXPECT_EQ(m_controller.getParameterFromSensor(19, value), 1) << set.newSet << " " << boost;
            EXPECT_EQ(value, boost) << set.newSet;
        }
    }
    // On the old set a high nibble other than 0 or 1 is no answer.
    m_controller.m_bNewVersion = false;
    withLink([](SeawolfEmulatedLink& p_link) { p_link.setRegister(0x0020, 0x23000000); });
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(19, value), 0);
    EXPECT_NE(m_rig.bed.errorLog().find("getGainBoost() error,p_GainBoost = 0x02"), std::string::npos);
}

// Register 0020 and its copy changed by the day/night picture turns, by
// gain boost sets and by read-backs of the gain, each on a thread of its own
// at once: each change and each read-back is one step in the copy's lock
// (ThreadSanitizer reports the race where one is outside it). The register
// ends with the last turn's picture bits and the last set's boost bit.
TEST_F(SeawolfTest, TheGainCopyIsChangedAndReadBackInItsLock)
{
    m_controller.m_bNewVersion = true;
    withLink([](SeawolfEmulatedLink& p_link) { p_link.setRegister(0x0020, 0x03000010); });
    testing::internal::CaptureStdout();
    int boost = -1;
    // Reads the register once before the threads start, so that the copy begins with the module's
    // bits.
    ASSERT_EQ(m_controller.getParameterFromSensor(19, boost), 1);
    // Three threads add to this count, the test's own among them, so it is atomic.
    std::atomic<int> failed(0);
    std::thread turns([&] {
        for (int i = 0; i < 4; ++i) {
            failed += (i % 2 == 0 ? m_controller.turnPictureToDay() : m_controller.turnPictureToNight()) == 1 ? 0 : 1;
        }
    });
    std::thread reads([&] {
        for (int i = 0; i < 4; ++i) {
            int value = -1;
            failed += m_controller.getParameterFromSensor(i % 2 == 0 ? 18 : 19, value) == 1 ? 0 : 1;
        }
    });
    for (int i = 0; i < 4; ++i) {
        failed += m_controller.setParameterToSensor(19, i % 2 == 0 ? 0 : 1) == 1 ? 0 : 1;
    }
    // Both threads must have ended before the capture is closed and the register is read.
    turns.join();
    reads.join();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(failed, 0);
    // Holds for every interleaving: the last turn is to night (high four bits 6), the last boost
    // set is 1 (bit 04), and the low bits 03 were there from the start, which together make 67.
    EXPECT_EQ((static_cast<unsigned int>(reg(0x0020)) >> 24) & 0xFF, 0x67u);
}

// A change of register 0020 whose answer does not come is not in the copy
// (the module may or may not have taken it; the set answered 0): the next
// set of another of its fields, or a picture turn, sends the field as the
// host's failed set left it.
TEST_F(SeawolfTest, AChangeOfTheGainRegisterThatFailsIsNotSentByTheNextOne)
{
    m_controller.m_bNewVersion = true;
    // The held values show that the failed field keeps its old content: after the failed gain of
    // 40 the low byte is still 10, and after the failed boost the top byte is still 03 while the
    // new gain 40 appears as 28.
    const struct {
        const char* name;
        int failedId;
        int failedValue;
        std::function<int()> next;
        unsigned int held;
    } cases[] = {
        {"a gain, then a gain boost", 18, 40, [this] { return m_controller.setParameterToSensor(19, 1); },
         0x07000010u},
        {"a gain, then a turn to night", 18, 40, [this] { return m_controller.turnPictureToNight(); }, 0x63000010u},
        {"a gain boost, then a gain", 19, 1, [this] { return m_controller.setParameterToSensor(18, 40); },
         0x03000028u},
    };
    testing::internal::CaptureStdout();
    for (const auto& entry : cases) {
        withLink([](SeawolfEmulatedLink& p_link) { p_link.setRegister(0x0020, 0x03000010); });
        int value = -1;
        // The case before has changed the copy, so both fields are read again to match the
        // register just preset.
        ASSERT_EQ(m_controller.getParameterFromSensor(18, value), 1) << entry.name;
        ASSERT_EQ(m_controller.getParameterFromSensor(19, value), 1) << entry.name;
        m_emulator.injectFault(ModuleEmulator::Silent, -1);
        EXPECT_EQ(m_controller.setParameterToSensor(entry.failedId, entry.failedValue), 0) << entry.name;
        // The fault is lifted only once the emulator is quiet; otherwise a command still on its
        // way could be answered after all.
        m_emulator.waitQuiet();
        m_emulator.clearFaults();
        EXPECT_EQ(entry.next(), 1) << entry.name;
        EXPECT_EQ(static_cast<unsigned int>(reg(0x0020)), entry.held) << entry.name;
    }
    // The failures are among what the controller printed: shown only then.
    const std::string printed = testing::internal::GetCapturedStdout();
    if (HasFailure()) {
        std::fputs(printed.c_str(), stderr);
    }
}

TEST_F(SeawolfTest, DayNightFromTheGainAndThePictureMode)
{
    // The first two rows differ in byte 0 alone, the first and third in bytes 1 and 2, so either
    // part of the status can turn the state to 1.
    const struct {
        std::string status;
        int state;
    } cases[] = {
        {frameBytes({0x00, 0x0A, 0x30, 0x00}), 0},
        {frameBytes({0xFF, 0x0A, 0x30, 0x00}), 1},
        {frameBytes({0x00, 0x00, 0x00, 0x00}), 1},
    };
    for (const auto& entry : cases) {
        withLink([&](SeawolfEmulatedLink& p_link) { p_link.setStatus(0x03, entry.status); });
        int state = -1;
        EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 1);
        EXPECT_EQ(state, entry.state);
    }
    EXPECT_EQ(m_controller.turnPictureToDay(), 1);
    // The old command set turns the picture through register 0021, the new one through the top
    // byte of 0020.
    EXPECT_EQ(reg(0x0021), 4);
    m_controller.m_bNewVersion = true;
    // Seeds the copy instead of reading the module. The turns replace the high four bits, 8 for
    // day and 6 for night, and keep the low 5: 15 becomes 85, then 65.
    m_controller.m_pGainControl[0] = 0x15;
    EXPECT_EQ(m_controller.turnPictureToDay(), 1);
    EXPECT_EQ(static_cast<unsigned int>(reg(0x0020)) >> 24, 0x85u);
    EXPECT_EQ(m_controller.turnPictureToNight(), 1);
    EXPECT_EQ(static_cast<unsigned int>(reg(0x0020)) >> 24, 0x65u);
}

TEST_F(SeawolfTest, VideoSystemAndSave)
{
    VideoResolution any;
    // System 2 is refused before anything is sent, so the transcript compared below holds the
    // accepted call alone.
    EXPECT_EQ(m_controller.setSensorVideoSystem(2, any), 0);
    EXPECT_TRUE(m_emulator.frames().empty());
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, any), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({writeFrame(0x0078, 2), action({0x07, 0x00}), action({0x0A, 0x00}),
                                           action({0x09, 0x01, 0x01})}));
    EXPECT_EQ(m_rig.bed.waits().count(3, 0), 1);
    // The single silent command makes the save fail, which flush reports as -1 and in the error
    // log.
    m_emulator.injectFault(ModuleEmulator::Silent, 1);
    EXPECT_EQ(m_controller.flush(), -1);
    EXPECT_NE(m_rig.bed.errorLog().find("save parameter failed"), std::string::npos);
}

TEST(SeawolfFactory, Module12)
{
    SafePointer<ISensorController> controller = SenseControllerFactory::create(12);
    // The cast gives null for a controller of another class, so this checks the real type behind
    // module id 12.
    EXPECT_NE(dynamic_cast<SeawolfSenseController*>(&*controller), nullptr);
}

}  // namespace
