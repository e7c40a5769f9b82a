/*
 * Runs the SC110N controller against an emulated serial module and compares the text frames it
 * sends, the pauses it takes and the errors it logs. The fixture initialises one controller and
 * stops its poll thread, so a test sees just the frames it causes itself. Writes go through
 * setParameterToSensor with the value cache filled by hand; readings are either fixed answers or
 * come from registers preset in the emulator. Transcript, waits and error log collect over the
 * steps of a test, so the first two are cleared wherever exact contents or counts matter.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/SC110N_CSenseController.h"
#include "tests/sensor/modules/HitachiAsciiFixture.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"

namespace {

typedef std::vector<std::string> Frames;

// The using declarations make these inherited members reachable, so that a test can set the
// status, the infrared flag and the cache directly.
class SC110UnderTest : public WithLogs<SC110N_CSenseController> {
public:
    using SC110N_CSenseController::m_bBaseDNSwitch;
    using SC110N_CSenseController::m_nDNState;
    using SC110N_CSenseController::m_nIsInfrared;
    using SC110N_CSenseController::m_pGetDNThread;
    using SC110N_CSenseController::m_pSensorUserValueCache;
    using SC110N_CSenseController::m_SensorStatus;
};

class SC110Test : public HitachiAsciiFixture<SC110UnderTest> {
protected:
    SC110Test()
    {
        m_rig.attach(m_controller);
        m_nInit = m_controller.initController(0, module("isInfrared=1;GPIO=1,2,1"));
        // Read before the poll is stopped, since afterwards nothing would show that init had
        // started it.
        m_bRunning = m_controller.m_pGetDNThread->isRunning();
        m_controller.stopGetDNThread();
        // Reads and writes are refused while the status is NotInit, so the status is set by hand
        // after initController.
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~SC110Test() noexcept override {}

    bool m_bRunning = false;
};

TEST_F(SC110Test, InitOpensThePortAndStartsThePoll)
{
    EXPECT_EQ(m_nInit, 1);
    EXPECT_TRUE(m_bRunning);
    EXPECT_FALSE(m_controller.m_bBaseDNSwitch);
    SC110UnderTest other;
    m_rig.attach(other);
    // A second controller fails first without isInfrared, then with two GPIO values instead of
    // three, which the parser reports as nRet=2.
    EXPECT_EQ(other.initController(0, module("GPIO=1,2,1")), 0);
    EXPECT_NE(m_rig.bed.errorLog().find("get isInfrared from detail failed"), std::string::npos);
    EXPECT_EQ(other.initController(0, module("isInfrared=0;GPIO=1,2")), 0);
    EXPECT_NE(m_rig.bed.errorLog().find("parse GPIO param failed,nRet=2"), std::string::npos);
}

TEST_F(SC110Test, WritesBecomeTheirCommands)
{
    // A frame holds W, a four-digit address and a two-digit value; the lower-case w carries four
    // value digits. For id 7, 28 goes out as 28 * 32 = 0x0380 and as 28 * 4 = 0x70. Ids 6 and 10
    // depend on each other: id 10 sends its value plus 2 (3 gives 05) when id 6 is cached as 4 and
    // nothing when it is 1, while setting id 6 to 4 also sends the cached 14 as 0x10. Result 0 is
    // a refusal, -1 an id without a handler.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int> > cached;
        int result;
        Frames frames;
    } cases[] = {
        {3, 50, {}, 1, {":WFC107F", ":WFC117F"}},
        {4, 0, {}, 0, {}},
        {4, 51, {}, 0, {}},
        {4, 50, {}, 1, {":WFC1274", ":WFC136E", ":WFC145C"}},
        {10, 3, {{6, 1}}, 1, {}},
        {10, 3, {{6, 4}}, 1, {":WFCC905"}},
        {6, 4, {{10, 14}}, 1, {":WFCC807", ":WFCC910"}},
        {7, 28, {{6, 0}, {15, 0}}, 1, {":wFD460380", ":WFA2070"}},
        {7, 64, {{6, 0}, {15, 0}}, 0, {}},
        {17, 4, {{18, 8}}, 1, {":WFF4A01", ":WFF4B03", ":WFF4F08"}},
        {17, 5, {}, 0, {}},
        // A focus mode out of range is refused before the registers are cleared.
        {14, 7, {}, 0, {}},
        {8, 2, {{11, 1}}, 0, {}},
        {11, 2, {{8, 0}}, 0, {}},
        {15, 2, {{1, 50}, {7, 28}}, 0, {}},
        {12, 1, {}, 1, {":WFF3101", ":WFF3001"}},
        {5, 1, {}, -1, {}},
        {21, 1, {}, -1, {}},
    };
    for (const auto& entry : cases) {
        // Emptying the cache keeps a row from seeing the values of the row before it.
        m_controller.m_pSensorUserValueCache->clear();
        for (const auto& pair : entry.cached) {
            m_controller.m_pSensorUserValueCache->setSensorValue(pair.first, pair.second);
        }
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << entry.id << "," << entry.value;
        EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
        // An accepted write pauses exactly once, even the one for id 10 that sends no frame;
        // refused and unknown ids do not pause.
        EXPECT_EQ(m_rig.bed.waits().count(0, 30000), entry.result == 1 ? 1 : 0) << entry.id;
    }
}

TEST_F(SC110Test, ReadsAnswerFixedValues)
{
    int value = -1;
    // The answer for id 6 follows the infrared flag, 0 with it and 2 without. The empty transcript
    // at the end covers these reads too.
    EXPECT_EQ(m_controller.getParameterFromSensor(6, value), 1);
    EXPECT_EQ(value, 0);
    m_controller.m_nIsInfrared = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(6, value), 1);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(m_controller.getParameterFromSensor(18, value), 1);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(m_controller.getParameterFromSensor(20, value), 0);
    m_controller.m_SensorStatus = ISensorController::NotInit;
    EXPECT_EQ(m_controller.getParameterFromSensor(500, value), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(1, 50), 0);
    EXPECT_TRUE(m_emulator.frames().empty());
}

TEST_F(SC110Test, PollGainAndVideoSystem)
{
    // The value 2 is neither state, so the poll logs it and keeps the old 1; 0 is taken over.
    setRegister(0xFFE7, 2);
    m_controller.m_nDNState = 1;
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 1);
    EXPECT_NE(m_rig.bed.errorLog().find("get nGetValue failed ,nGetValue = 2"), std::string::npos);
    setRegister(0xFFE7, 0);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 0);

    VideoResolution any;
    EXPECT_EQ(m_controller.setSensorVideoSystem(2, any), 0);
    // 0xFF already stands for system 0, so the first call only reads. The second finds a
    // difference, writes both registers and pauses. The transcript is not cleared in between, so
    // the first read shows up again in the second list.
    setRegister(0x1701, 0xFF);
    m_emulator.clearTranscript();
    m_rig.bed.waits().clear();
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, any), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({":R170100"}));
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, any), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({":R170100", ":R170100", ":W170100", ":WFCAC00"}));
    EXPECT_EQ(m_rig.bed.waits().count(20, 0), 1);

    EXPECT_EQ(m_controller.NotifySensorInitComplate(), 1);
    // The lamp-board frames of the base go through the echo-checked slot.
    m_emulator.clearTranscript();
    // Three unanswered sends use up all tries of the slot, so the call fails.
    m_emulator.injectFault(ModuleEmulator::Silent, 3);
    EXPECT_EQ(m_controller.setParameterValue(":WFF4A00", 8), 0);
    EXPECT_NE(m_rig.bed.errorLog().find("===recv(3 times) @sendData failed,send:"), std::string::npos);
}

TEST_F(SC110Test, TheGainIsReadWithFourDigits)
{
    // :RFB380000 is one ten-character read, answered with four value digits.
    const struct {
        int wide;
        int gain;
    } cases[] = {{0x0140, 10}, {0x001F, 0}, {0xFFFF, 2047}, {0x0000, 0}};
    for (const auto& entry : cases) {
        m_emulator.withLink([&](EmulatedLink& p_link) {
            static_cast<HitachiAsciiEmulatedLink&>(p_link).setWideValue(0xFB38, entry.wide);
        });
        m_emulator.clearTranscript();
        int gain = -1;
        EXPECT_EQ(m_controller.getCurrentGain(gain), 1) << entry.wide;
        EXPECT_EQ(gain, entry.gain) << entry.wide;
        EXPECT_EQ(m_emulator.frames(), Frames({":RFB380000"}));
        EXPECT_TRUE(m_emulator.refused().empty());
        char reply[16] = {0};
        std::snprintf(reply, sizeof(reply), ":RFB38%04X", entry.wide);
        // The emulator notes its reply just after putting it on the line.
        std::vector<ModuleEmulator::Entry> transcript = m_emulator.transcript();
        // Waits for about half a second at most, 100 times 5 ms; the ASSERT below guards the
        // access to entry 1.
        for (int tries = 0; tries < 100 && transcript.size() < 2; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            transcript = m_emulator.transcript();
        }
        ASSERT_EQ(transcript.size(), 2u);
        EXPECT_EQ(transcript[1].bytes, reply);
    }
    // The plain eight-character reads around it keep their framing.
    setRegister(0xFFE7, 1);
    m_emulator.clearTranscript();
    m_controller.getDNbody();
    int gain = -1;
    EXPECT_EQ(m_controller.getCurrentGain(gain), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({":RFFE700", ":RFB380000"}));
    EXPECT_TRUE(m_emulator.refused().empty());
    // A silent module: three tries, then the failure.
    m_emulator.injectFault(ModuleEmulator::Silent, -1);
    EXPECT_EQ(m_controller.getCurrentGain(gain), 0);
    EXPECT_NE(m_rig.bed.errorLog().find("recvData @getDNbody failed"), std::string::npos);
}

TEST(SC110Factory, Module23)
{
    SafePointer<ISensorController> controller = SenseControllerFactory::create(23);
    EXPECT_NE(dynamic_cast<SC110N_CSenseController*>(&*controller), nullptr);
}

}  // namespace
