#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sensorhost/HostClock.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/IT1ZoomModuleSenseController.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"

namespace {

typedef std::vector<std::string> Frames;

template <class C>
class IT1UnderTest : public WithLogs<C> {
public:
    using C::m_bInitFinished;
    using C::m_bIsNewInfrared;
    using C::m_n0101Value;
    using C::m_n0A01Value;
    using C::m_n1402Value;
    using C::m_n1403Value;
    using C::m_n1500Value;
    using C::m_nDNState;
    using C::m_nDayNightSetup;
    using C::m_nDayToNightTransition;
    using C::m_nGPIO;
    using C::m_nGPIOInfraredLight;
    using C::m_nInfraredMode;
    using C::m_nIsInfrared;
    using C::m_nModuleDNState;
    using C::m_nNightToDayTransition;
    using C::m_nRY1;
    using C::m_pDNSwitchThread;
    using C::m_pSensorUserValueCache;
    using C::m_SensorStatus;
};

std::string write8(int p_nRegister, int p_nValue)
{
    return IT1EmulatedLink::withSum(frameBytes({0x08, 0x01, 0x05, 0x02, p_nRegister >> 8, p_nRegister & 0xFF, p_nValue}));
}

std::string write16(int p_nRegister, int p_nValue)
{
    return IT1EmulatedLink::withSum(frameBytes(
        {0x09, 0x01, 0x06, 0x02, p_nRegister >> 8, p_nRegister & 0xFF, p_nValue & 0xFF, (p_nValue >> 8) & 0xFF}));
}

std::string read(int p_nRegister, int p_nCount)
{
    return IT1EmulatedLink::withSum(frameBytes({0x08, 0x01, 0x05, 0x01, p_nRegister >> 8, p_nRegister & 0xFF, p_nCount}));
}

class IT1Test : public ::testing::Test {
protected:
    IT1Test()
        : m_emulator(std::unique_ptr<EmulatedLink>(new IT1EmulatedLink()))
    {
        withLink([](IT1EmulatedLink& p_link) {
            p_link.setRegister(0x1402, 0xA3);
            p_link.setRegister(0x1403, 0x57);
            p_link.setRegister(0x1500, 0x0C);
            p_link.setRegister(0x0101, 0x55);
            p_link.setRegister16(0x141F, 0x0100);
        });
        m_rig.attach(m_controller);
        m_nInit = m_controller.initController(0, module(""));
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~IT1Test() noexcept override {}

    ModuleConfigure module(const std::string& p_strExtra)
    {
        return m_rig.module("RS232=" + m_emulator.slaveName() + ";isInfrared=0;GPIO=3,4,1" + p_strExtra,
                            "RS232=9600,8,1,0");
    }
    void withLink(const std::function<void(IT1EmulatedLink&)>& p_function)
    {
        m_emulator.withLink([&](EmulatedLink& p_link) { p_function(static_cast<IT1EmulatedLink&>(p_link)); });
    }
    int reg(int p_nRegister)
    {
        int value = 0;
        withLink([&](IT1EmulatedLink& p_link) { value = p_link.registerValue(p_nRegister); });
        return value;
    }
    int reg16(int p_nRegister)
    {
        int value = 0;
        withLink([&](IT1EmulatedLink& p_link) { value = p_link.register16(p_nRegister); });
        return value;
    }
    void cache(int p_nId, int p_nValue)
    {
        m_controller.m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
    }

    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    IT1UnderTest<IT1SenseController> m_controller;
    int m_nInit = 0;
};

TEST(IT1Arithmetic, BitsBytesAndLogarithm)
{
    typedef IBaseIT1SenseController B;
    EXPECT_EQ(B::modifyAppointedBit(0x95, 6, 1, 1), 0xD5);
    EXPECT_EQ(B::modifyAppointedBit(0xD5, 6, 0, 1), 0x95);
    EXPECT_EQ(B::getAppointedBit(0x02, 1, 1), 1);
    EXPECT_EQ(B::modifyLowFourBits(0xA7, 0x3), 0xA3);
    EXPECT_EQ(B::modifyHighFourBits(0xA7, 0x3), 0x37);
    EXPECT_EQ(B::assembleData(0x127, 0x3FA), 0x27FA);
    EXPECT_EQ(static_cast<int>(B::getLog2Value(1020.0) * 1024), 0x27FA);
}

TEST_F(IT1Test, InitReadsTheRegisterCopiesAndClearsTheModuleThresholds)
{
    EXPECT_EQ(m_nInit, 1);
    EXPECT_EQ(m_controller.m_n1402Value, 0xA3);
    EXPECT_EQ(m_controller.m_n1500Value, 0x0C);
    EXPECT_EQ(m_controller.m_n0101Value, 0x55);
    EXPECT_EQ(m_controller.m_nRY1, 0x0100);
    EXPECT_EQ(reg(0x0101), 0x15);
    EXPECT_EQ(m_controller.getSensorType(), 2);
    // Lines that the description does not give are never driven.
    EXPECT_EQ(m_controller.m_nGPIOInfraredLight[0], -1);
}

TEST_F(IT1Test, FailedExchangesAreRetriedOnceAndDrained)
{
    int value = -1;
    m_emulator.injectFault(ModuleEmulator::Garbage, 2);
    EXPECT_EQ(m_controller.getBrightness(value), 0);
    EXPECT_EQ(m_emulator.frames(), Frames(2, read(0x0A03, 1)));
    EXPECT_EQ(value, -1);

    m_emulator.clearTranscript();
    m_emulator.injectFault(ModuleEmulator::Silent, 1);
    EXPECT_EQ(m_controller.setBrightness(50), 1);
    EXPECT_EQ(m_emulator.frames(), Frames(2, write8(0x0A03, 0x7F)));
    EXPECT_NE(m_rig.bed.errorLog().find("recv dataCount failed,nRecvLength=0"), std::string::npos);

    // A count byte larger than the reply buffer: nothing more is read, the
    // rest is drained and the next exchange is clean.
    withLink([](IT1EmulatedLink& p_link) { p_link.setReplyCount(0x0B); });
    EXPECT_EQ(m_controller.getBrightness(value), 0);
    withLink([](IT1EmulatedLink& p_link) { p_link.setReplyCount(0); });
    withLink([](IT1EmulatedLink& p_link) { p_link.setRegister(0x0A03, 0xFF); });
    EXPECT_EQ(m_controller.getBrightness(value), 1);
    EXPECT_EQ(value, 100);

    // An acknowledge to a read is no reading.
    char command[8] = {0x08, 0x01, 0x05, 0x02, 0x0A, 0x03, 0x10, 0x00};
    EXPECT_EQ(m_controller.getParameterValue(command, 8, value), 0);
    // The stored sum is always recomputed.
    char stale[8] = {0x08, 0x01, 0x05, 0x02, 0x0A, 0x03, 0x2A, 0x00};
    EXPECT_EQ(m_controller.setParameterValue(stale, 8), 1);
    EXPECT_EQ(static_cast<unsigned char>(stale[7]), 0x47);
}

TEST_F(IT1Test, ParametersBecomeRegisterWrites)
{
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int> > cached;
        int result;
        Frames frames;
    } cases[] = {
        {1, 50, {}, 1, {write8(0x0A03, 0x7F)}},
        {1, 101, {}, 0, {}},
        {2, 100, {}, 1, {write8(0x1402, 0xAF), write8(0x1403, 0x5F)}},
        {3, 2, {}, 1, {write8(0x1500, 0x0E)}},
        {3, 4, {}, 0, {}},
        {7, 9, {}, 1, {}},
        {9, 24, {}, 0, {}},
        {9, 255, {}, 1, {write8(0x0A15, 0xFF), write8(0x0A16, 0xFF)}},
        {12, 95, {}, 0, {}},
        {12, 160, {}, 1, {write8(0x1604, 160)}},
        {12, 161, {}, 0, {}},
        {14, 2, {}, 1, {write8(0x0B00, 0x22)}},
        {14, 3, {}, 0, {}},
        {8, 1, {{19, 0}, {11, 5}}, 1, {write16(0x0A0C, 0x27FA)}},
        {8, 1, {{19, 0}, {11, 6}}, 0, {}},
        {8, 1, {{19, 1}, {11, 5}}, 1, {}},
        // The order of the limits holds in the fixed shutter mode too.
        {8, 1, {{19, 1}, {11, 6}}, 0, {}},
        {11, 11, {{19, 1}, {8, 3}}, 0, {}},
        {11, 9, {{19, 1}, {8, 3}}, 1, {}},
        {8, 1, {}, 0, {}},
        {11, 13, {{19, 0}, {8, 5}}, 1, {write8(0x0A01, 0x00), write16(0x0A08, 0x3543)}},
        {11, 6, {{19, 0}, {8, 1}}, 0, {}},
        {18, 1, {{19, 0}}, 1, {}},
        {18, 1, {{19, 1}}, 1, {write16(0x0A08, 0x27FA), write16(0x0A0C, 0x27FA)}},
        {17, 7, {}, 0, {}},
        {17, 1, {}, 1, {write8(0x0A27, 5), write8(0x0A28, 10), write8(0x0A29, 16), write8(0x0A2A, 16)}},
        {10, 0, {}, 1, {write8(0x0A01, 0x02)}},
        // Every range comes before anything is sent.
        {19, 2, {{18, 0}, {8, 3}, {11, 5}}, 0, {}},
        {19, -1, {{18, 0}, {8, 3}, {11, 5}}, 0, {}},
        {19, 1, {{18, 0}}, 1, {write16(0x0A08, 0x23FA), write16(0x0A0C, 0x23FA)}},
        {13, 101, {}, 0, {}},
        {13, -1, {}, 0, {}},
        {15, 255, {}, 1, {write8(0x1410, 255)}},
        {15, 256, {}, 0, {}},
        {15, -1, {}, 0, {}},
        {16, 0, {}, 1, {write8(0x1C03, 0)}},
        {16, 256, {}, 0, {}},
        {20, 2, {}, 1, {}},
        {20, 3, {}, 0, {}},
        {20, -1, {}, 0, {}},
        {4, 3, {}, 0, {}},
        {4, -1, {}, 0, {}},
    };
    for (const auto& entry : cases) {
        m_controller.m_pSensorUserValueCache->clear();
        for (const auto& pair : entry.cached) {
            cache(pair.first, pair.second);
        }
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << entry.id << "," << entry.value;
        EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
        EXPECT_EQ(m_rig.bed.waits().count(0, 100000), entry.result) << entry.id;
    }
    EXPECT_EQ(m_controller.setParameterToSensor(21, 1), -1);
    EXPECT_EQ(m_controller.setParameterToSensor(23, 1), -1);
    int value = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(21, value), 0);
}

TEST_F(IT1Test, TheLowShutterAndTheMaximumShutter)
{
    EXPECT_EQ(m_controller.base_setMaxShutter(2), 1);
    EXPECT_EQ(reg(0x0A01) & 1, 1);
    EXPECT_EQ(reg16(0x0A08), 0x1EB0);
    EXPECT_EQ(m_controller.base_setMinShutter(9), 0);
}

// The chroma scales the coefficients the module held before any chroma
// was set, never those a set scaled: a read-back of what was written keeps
// that base; a module holding other coefficients is a base of its own.
TEST_F(IT1Test, ChromaScalesTheModulesOwnCoefficients)
{
    withLink([](IT1EmulatedLink& p_link) {
        for (int reg : {0x141F, 0x1421, 0x1427, 0x1429, 0x142F, 0x1431, 0x1437, 0x1439}) {
            p_link.setRegister16(reg, 0x0200);
        }
    });
    int value = 0;
    ASSERT_EQ(m_controller.getParameterFromSensor(13, value), 1);
    EXPECT_EQ(value, 50);
    const struct {
        bool readBack;
        int chroma;
        int result;
        int held;
    } steps[] = {{false, 50, 1, 0x0200}, {false, 0, 1, 0x0100}, {true, 100, 1, 0x0300}, {true, 100, 1, 0x0300},
                 {false, 101, 0, 0x0300}, {false, -1, 0, 0x0300}, {true, 60, 1, 0x0233}, {true, 50, 1, 0x0200}};
    for (const auto& step : steps) {
        if (step.readBack) {
            ASSERT_EQ(m_controller.getParameterFromSensor(13, value), 1) << step.chroma;
        }
        EXPECT_EQ(m_controller.setParameterToSensor(13, step.chroma), step.result) << step.chroma;
        EXPECT_EQ(reg16(0x141F), step.held) << step.chroma;
        EXPECT_EQ(reg16(0x1439), step.held) << step.chroma;
    }
    // A coefficient the module took whose replies were lost: the set fails,
    // and what the module holds is still the base scaled.
    m_emulator.injectFault(ModuleEmulator::Silent, 2);
    EXPECT_EQ(m_controller.setParameterToSensor(13, 100), 0);
    EXPECT_EQ(reg16(0x141F), 0x0300);
    EXPECT_EQ(reg16(0x1421), 0x0200);
    ASSERT_EQ(m_controller.getParameterFromSensor(13, value), 1);
    ASSERT_EQ(m_controller.setParameterToSensor(13, 50), 1);
    EXPECT_EQ(reg16(0x141F), 0x0200);
    // Coefficients the module holds of its own (here: put there beside the
    // controller) are the new base.
    withLink([](IT1EmulatedLink& p_link) {
        for (int reg : {0x141F, 0x1421, 0x1427, 0x1429, 0x142F, 0x1431, 0x1437, 0x1439}) {
            p_link.setRegister16(reg, 0x0400);
        }
    });
    ASSERT_EQ(m_controller.getParameterFromSensor(13, value), 1);
    ASSERT_EQ(m_controller.setParameterToSensor(13, 0), 1);
    EXPECT_EQ(reg16(0x141F), 0x0200);
}

// The factor (c + 50) / 100 has no range of its own: only the coefficient's
// 16 bits and a factor below 0 hold the value.
// A chroma set and a read-back of the coefficients on two threads at once:
// the set scales the copies that the read-back refreshes, both in the copy
// lock (ThreadSanitizer reports the race where one is outside it). A set of
// 50 keeps the coefficients as they are.
TEST_F(IT1Test, AChromaSetAndAReadBackOfTheCoefficientsMeetInTheCopyLock)
{
    testing::internal::CaptureStdout();
    std::atomic<int> failed(0);
    std::thread reads([&] {
        for (int i = 0; i < 3; ++i) {
            int value = 0;
            failed += m_controller.getChroma(value) == 1 ? 0 : 1;
        }
    });
    for (int i = 0; i < 3; ++i) {
        failed += m_controller.setChroma(50) == 1 ? 0 : 1;
    }
    reads.join();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(reg16(0x141F), 0x0100);
}

// The chroma is 0 to 100 (half to one and a half of the module's own
// coefficients): a value beyond is refused and sends nothing.
TEST_F(IT1Test, AChromaOutOfItsRangeSendsNothing)
{
    int value = 0;
    ASSERT_EQ(m_controller.getParameterFromSensor(13, value), 1);
    for (int chroma : {-1, 101, -50, -51, 150, 25550, -2147483647 - 1, 2147483647}) {
        m_emulator.clearTranscript();
        EXPECT_EQ(m_controller.setParameterToSensor(13, chroma), 0) << chroma;
        EXPECT_TRUE(m_emulator.frames().empty()) << chroma;
    }
    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.setParameterToSensor(13, 100), 1);
    EXPECT_EQ(m_emulator.frames().front(), write16(0x141F, 0x0180));
}

TEST_F(IT1Test, AChromaBeyondSixteenBitsIsHeldAtTheTop)
{
    // 0xAAAA x 1.5 is 0xFFFF exactly; larger coefficients would lose their
    // high bits, so they are held at 0xFFFF; the others scale as before.
    const int coefficients[] = {0xAAAA, 0xAAAB, 0xC000, 0xFFFF, 0x0100, 0x8000, 0x0000, 0xF000};
    const int registers[] = {0x141F, 0x1421, 0x1427, 0x1429, 0x142F, 0x1431, 0x1437, 0x1439};
    withLink([&](IT1EmulatedLink& p_link) {
        for (int i = 0; i < 8; ++i) {
            p_link.setRegister16(registers[i], coefficients[i]);
        }
    });
    int value = 0;
    ASSERT_EQ(m_controller.getParameterFromSensor(13, value), 1);
    ASSERT_EQ(m_controller.setParameterToSensor(13, 100), 1);
    const int expected[] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0x0180, 0xC000, 0x0000, 0xFFFF};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(reg16(registers[i]), expected[i]) << std::hex << registers[i];
    }
    EXPECT_EQ(m_emulator.frames().back(), write16(0x1439, 0xFFFF));
    // Half scale never overflows.
    ASSERT_EQ(m_controller.setParameterToSensor(13, 0), 1);
    EXPECT_EQ(reg16(0x1429), 0x7FFF);
    EXPECT_EQ(reg16(0x1427), 0x6000);
}

TEST_F(IT1Test, TheMirrorLooksOnlyAtItsBits)
{
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(3, value), 1);
    EXPECT_EQ(value, 0);
    withLink([](IT1EmulatedLink& p_link) { p_link.setRegister(0x1500, 0xF2); });
    EXPECT_EQ(m_controller.getParameterFromSensor(3, value), 1);
    EXPECT_EQ(value, 2);
}

TEST_F(IT1Test, TheLevelDecidesWithHysteresis)
{
    m_controller.m_nDayToNightTransition = 184;
    m_controller.m_nNightToDayTransition = 50;
    const struct {
        int reading;
        int state;
    } cases[] = {{8192, 0}, {4096, 0}, {256, 1}, {4096, 1}, {8192, 0}, {0, 1}};
    for (const auto& entry : cases) {
        withLink([&](IT1EmulatedLink& p_link) { p_link.setRegister16(0x3D0B, entry.reading); });
        int state = -1;
        ASSERT_EQ(m_controller.getDayNightValue(state), 1);
        EXPECT_EQ(state, entry.state) << entry.reading;
    }
}

TEST_F(IT1Test, TheAutomaticPassSwitchesOnlyOnAChangeAndAlwaysPauses)
{
    m_controller.m_nDayToNightTransition = 184;
    m_controller.m_nNightToDayTransition = 50;
    withLink([](IT1EmulatedLink& p_link) { p_link.setRegister16(0x3D0B, 8192); });
    for (int pass = 0; pass < 3; ++pass) {
        m_controller.autoThreadFunc();
    }
    // One switch to night: the bit and the filter line, then only readings.
    Frames frames = m_emulator.frames();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), write8(0x0101, 0x55)), 1);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), read(0x3D0B, 2)), 3);
    EXPECT_EQ(m_rig.fakeGpio->levelOf(3, 4), 0);
    EXPECT_EQ(m_rig.fakeGpio->levelsSet().size(), 1u);
    EXPECT_EQ(m_rig.bed.waits().count(0, 100000), 2);
    EXPECT_NE(m_rig.bed.errorLog().find("setNightLevel() error"), std::string::npos);

    // Day is due only after the switch delay.
    withLink([](IT1EmulatedLink& p_link) { p_link.setRegister16(0x3D0B, 256); });
    m_controller.autoThreadFunc();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    HostClock::advanceSeconds(6);
    m_controller.autoThreadFunc();
    EXPECT_EQ(m_controller.m_nDNState, 1);
    EXPECT_EQ(m_rig.fakeGpio->levelOf(3, 4), 1);
}

TEST_F(IT1Test, SetupAndInfraredMode)
{
    // A setup out of range is not taken.
    EXPECT_EQ(m_controller.setDayNightSetup(3), 0);
    EXPECT_EQ(m_controller.m_nDayNightSetup, 0);
    // A forced setup keeps the infrared mode for the automatic one.
    EXPECT_EQ(m_controller.setDayNightSetup(1), 1);
    m_controller.m_bInitFinished = true;
    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.setInfrared(2), 1);
    EXPECT_EQ(m_controller.m_nInfraredMode, 2);
    EXPECT_FALSE(m_controller.m_pDNSwitchThread->isRunning());
    EXPECT_TRUE(m_emulator.frames().empty());
    EXPECT_EQ(m_controller.setInfrared(0), 1);
    EXPECT_FALSE(m_controller.m_pDNSwitchThread->isRunning());
    m_controller.m_nDayNightSetup = 0;

    m_controller.m_bInitFinished = false;
    m_rig.fakeGpio->clearLevelsSet();
    EXPECT_EQ(m_controller.setInfrared(1), 1);
    EXPECT_EQ(m_controller.m_nInfraredMode, 1);
    EXPECT_TRUE(m_rig.fakeGpio->levelsSet().empty());
    EXPECT_EQ(m_controller.setInfrared(3), 0);

    // Forced night without the newer board and infrared mode 1: the bit only.
    EXPECT_EQ(m_controller.setDayNightSetup(2), 1);
    EXPECT_EQ(m_controller.m_nDNState, 0);
    EXPECT_TRUE(m_rig.fakeGpio->levelsSet().empty());

    m_controller.m_nInfraredMode = 0;
    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.setDayNightSetup(0), 1);
    EXPECT_TRUE(m_controller.m_pDNSwitchThread->isRunning());
    m_controller.stopSwitchThread();
    EXPECT_FALSE(m_controller.m_pDNSwitchThread->isRunning());
}

TEST_F(IT1Test, TheNewBoardDrivesTheLightAndTheFilter)
{
    m_controller.m_bIsNewInfrared = true;
    m_controller.m_nGPIOInfraredLight[0] = 3;
    m_controller.m_nGPIOInfraredLight[1] = 5;
    m_controller.m_nGPIOInfraredLight[2] = 0;
    m_controller.m_nInfraredMode = 1;
    ASSERT_EQ(m_controller.enterNightMode(), 1);
    EXPECT_EQ(m_rig.fakeGpio->levelOf(3, 5), -1);
    EXPECT_EQ(m_rig.fakeGpio->levelOf(3, 4), 0);
    m_controller.m_nDayNightSetup = 2;
    ASSERT_EQ(m_controller.enterNightMode(), 1);
    EXPECT_EQ(m_rig.fakeGpio->levelOf(3, 5), 1);
    m_rig.fakeGpio->setWriteFails(3, 4, true);
    EXPECT_EQ(m_controller.exitNightMode(), 0);
    EXPECT_NE(m_rig.bed.errorLog().find("gpio set filter failed"), std::string::npos);
    EXPECT_EQ(m_rig.bed.waits().count(1, 0), 1);
}

// A filter or lamp triple whose day level is neither 0 nor 1 counts as not
// set: the entry fails without a GPIO call, where a logic level is driven.
TEST_F(IT1Test, OnlyLinesWithALogicLevelAreDriven)
{
    const struct {
        int filterLevel;
        int lampLevel;
        int night;
        std::vector<FakeGPIO::LevelSet> levels;
    } cases[] = {
        {1, 0, 1, {{3, 5, 1}, {3, 4, 0}}},
        {5, 0, 0, {{3, 5, 1}}},
        {-4, 0, 0, {{3, 5, 1}}},
        {1, 2, 0, {}},
        {1, 9, 0, {}},
    };
    m_controller.m_bIsNewInfrared = true;
    m_controller.m_nDayNightSetup = 2;
    m_controller.m_nGPIOInfraredLight[0] = 3;
    m_controller.m_nGPIOInfraredLight[1] = 5;
    for (const auto& entry : cases) {
        m_rig.fakeGpio->clearLevelsSet();
        m_controller.m_nGPIO[2] = entry.filterLevel;
        m_controller.m_nGPIOInfraredLight[2] = entry.lampLevel;
        EXPECT_EQ(m_controller.enterNightMode(), entry.night) << entry.filterLevel << "," << entry.lampLevel;
        EXPECT_EQ(m_rig.fakeGpio->levelsSet(), entry.levels) << entry.filterLevel << "," << entry.lampLevel;
    }
}

// The family reads its filter and lamp triples as the core does: a text that
// is not three whole decimal numbers within int leaves its line unset, and
// the night entry that needs the line fails without driving it.
TEST(IT1Lines, OnlyThreeWholeDecimalNumbersDriveALine)
{
    const struct {
        const char* filter;
        const char* lamp;
        int night;
        std::vector<FakeGPIO::LevelSet> levels;
    } cases[] = {
        {"3,4,1", "3,5,0", 1, {{3, 5, 1}, {3, 4, 0}}},
        {" 3 , 4 ,+1 ", "3, 5 ,0", 1, {{3, 5, 1}, {3, 4, 0}}},
        {"3,4,4294967297", "3,5,0", 0, {{3, 5, 1}}},
        {"4294967299,4,1", "3,5,0", 0, {{3, 5, 1}}},
        {"3,4294967300,1", "3,5,0", 0, {{3, 5, 1}}},
        {"3,4,0x1", "3,5,0", 0, {{3, 5, 1}}},
        {"3,4,1junk", "3,5,0", 0, {{3, 5, 1}}},
        {"3,4,1", "3,5,0x1", 0, {}},
        {"3,4,1", "3,4294967301,0", 0, {}},
    };
    for (const auto& entry : cases) {
        const std::string trace = std::string(entry.filter) + " / " + entry.lamp;
        SerialModuleRig rig;
        ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new IT1EmulatedLink()));
        IT1UnderTest<IT1SenseController> controller;
        rig.attach(controller);
        const int init = controller.initController(0, rig.module("RS232=" + emulator.slaveName() +
                                                                     ";isInfrared=0;isNewInfrared=1;GPIO=" +
                                                                     entry.filter + ";GPIOInfraredLight=" + entry.lamp,
                                                                 "RS232=9600,8,1,0"));
        EXPECT_EQ(init, 1) << trace;
        controller.m_SensorStatus = ISensorController::InitSuccess;
        controller.m_nDayNightSetup = 2;
        EXPECT_EQ(controller.enterNightMode(), entry.night) << trace;
        EXPECT_EQ(rig.fakeGpio->levelsSet(), entry.levels) << trace;
    }
}

TEST(IT1Zoom, LensCommandsGoToTheSecondPort)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new IT1EmulatedLink()));
    IT1UnderTest<IT1ZoomModuleSenseController> controller;
    rig.attach(controller);
    ASSERT_EQ(controller.initController(0, rig.module("RS232=" + emulator.slaveName() +
                                                          ";isInfrared=0;GPIO=3,4,1;isNewInfrared=1;RS485=" +
                                                          rig.peer.slaveName(),
                                                      "RS232=9600,8,1,0;RS485=9600,8,1,0")),
              1);
    EXPECT_FALSE(controller.m_bIsNewInfrared);
    controller.m_SensorStatus = ISensorController::InitSuccess;
    EXPECT_EQ(controller.setParameterToSensor(22, 77), 1);
    EXPECT_EQ(controller.setParameterToSensor(20, 1), 1);
    EXPECT_EQ(controller.setParameterToSensor(21, 2), 1);
    EXPECT_EQ(controller.setFocusMode(3), 0);
    EXPECT_EQ(rig.receivedAfter(18), frameBytes({0x81, 0x01, 0x04, 0xB1, 0x03, 0xFF, 0x81, 0x01, 0x04, 0xB1, 0x04,
                                                 0xFF, 0x81, 0x01, 0x04, 0x18, 0x01, 0xFF}));
    int value = 0;
    EXPECT_EQ(controller.getParameterFromSensor(20, value), 1);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(controller.getParameterFromSensor(22, value), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(controller.setParameterToSensor(500, 1), 1);
}

// A controller whose next change of one register kept as a copy runs a
// hook once, with the copy's new byte made and not yet sent.
template <class C>
class CopyHooked : public IT1UnderTest<C> {
public:
    void onCopyChange(int p_nRegister, const std::function<void()>& p_hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nRegister = p_nRegister;
        m_hook = p_hook;
    }

protected:
    void copyChanged(int p_nRegister) override
    {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_hook && p_nRegister == m_nRegister) {
                hook.swap(m_hook);
            }
        }
        if (hook) {
            hook();
        }
    }

private:
    std::mutex m_mutex;
    int m_nRegister = 0;
    std::function<void()> m_hook;
};

// One register kept as a copy, two steps on it from two threads: the
// second starts inside the first's change (put there by the hook) and is
// given 200 ms to run, which it only has where it may fall between the
// first's change and its send.
struct CopyCase {
    const char* name;
    int reg;
    int start;
    std::function<int(IBaseIT1SenseController&)> first;
    std::function<int(ISensorController&)> second;
    // What the module and the copy hold at the end (-1: only that they agree).
    int expected;
    // Bit 6 of 0x0101 and the day/night state agree (night is bit 6 set).
    bool dayNight;
};

template <class C>
class CopyAccess : public CopyHooked<C> {
public:
    int copy(int p_nRegister)
    {
        switch (p_nRegister) {
        case 0x0A01:
            return this->m_n0A01Value;
        case 0x0101:
            return this->m_n0101Value;
        case 0x1402:
            return this->m_n1402Value;
        case 0x1403:
            return this->m_n1403Value;
        default:
            return this->m_n1500Value;
        }
    }
};

template <class C>
void runCopyCase(const CopyCase& p_case, const std::string& p_strController)
{
    const std::string name = p_strController + " " + p_case.name;
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new IT1EmulatedLink()));
    const auto link = [&emulator](const std::function<void(IT1EmulatedLink&)>& p_function) {
        emulator.withLink([&](EmulatedLink& p_link) { p_function(static_cast<IT1EmulatedLink&>(p_link)); });
    };
    link([&](IT1EmulatedLink& p_link) {
        p_link.setRegister(p_case.reg, p_case.start);
        p_link.setRegister(0x1403, p_case.reg == 0x1402 ? p_case.start : 0x00);
    });
    CopyAccess<C> controller;
    rig.attach(controller);
    testing::internal::CaptureStdout();
    const int init = controller.initController(
        0, rig.module("RS232=" + emulator.slaveName() + ";isInfrared=0;GPIO=3,4,1;RS485=" + rig.peer.slaveName(),
                      "RS232=9600,8,1,0;RS485=9600,8,1,0"));
    controller.m_SensorStatus = ISensorController::InitSuccess;
    controller.m_pSensorUserValueCache->setSensorValue(8, 1);   // min shutter
    controller.m_pSensorUserValueCache->setSensorValue(19, 0);  // automatic shutter
    std::future<int> second;
    std::future_status inside = std::future_status::deferred;
    controller.onCopyChange(p_case.reg, [&] {
        second = std::async(std::launch::async, [&] { return p_case.second(controller); });
        inside = second.wait_for(std::chrono::milliseconds(200));
    });
    const int first = p_case.first(controller);
    const int after = second.valid() ? second.get() : -1;
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(init, 1) << name;
    EXPECT_EQ(first, 1) << name;
    EXPECT_EQ(after, 1) << name;
    // The second step waited for the first's send.
    EXPECT_EQ(inside, std::future_status::timeout) << name;
    for (int reg : {p_case.reg, 0x1403}) {
        if (reg == 0x1403 && p_case.reg != 0x1402) {
            continue;
        }
        int held = -1;
        link([&](IT1EmulatedLink& p_link) { held = p_link.registerValue(reg); });
        EXPECT_EQ(controller.copy(reg), held) << name << " register " << std::hex << reg;
        if (p_case.expected >= 0 && reg == p_case.reg) {
            EXPECT_EQ(held, p_case.expected) << name;
        }
        if (p_case.dayNight) {
            EXPECT_EQ(controller.m_nDNState.load(), (held & 0x40) != 0 ? 0 : 1) << name;
        }
    }
}

// Every register the family keeps as a copy, on the IT1 and the IT1 zoom
// controllers: two host sets of bits of the same register, a reading back
// of the copy, the day/night thread's change beside a host's, and two sets
// of the same bits; the module ends with what the copy says, the change
// that came last included.
TEST(IT1RegisterCopies, ASecondStepOnACopyWaitsForTheFirstsSend)
{
    const CopyCase cases[] = {
        {"iris drive (id 10) then low shutter (id 11) on 0x0A01", 0x0A01, 0x00,
         [](IBaseIT1SenseController& p_c) { return p_c.setParameter(10, 0); },
         [](ISensorController& p_c) { return p_c.setParameter(11, 2); }, 0x03, false},
        {"low shutter (id 11) then iris drive (id 10) on 0x0A01", 0x0A01, 0x00,
         [](IBaseIT1SenseController& p_c) { return p_c.setParameter(11, 2); },
         [](ISensorController& p_c) { return p_c.setParameter(10, 0); }, 0x03, false},
        {"iris drive set, then read back, on 0x0A01", 0x0A01, 0x00,
         [](IBaseIT1SenseController& p_c) { return p_c.setParameter(10, 0); },
         [](ISensorController& p_c) {
             int value = -1;
             return p_c.getParameterFromSensor(10, value) == 1 && value == 0 ? 1 : 0;
         },
         0x02, false},
        {"day/night thread opens, host closes (id 4 = 1) on 0x0101", 0x0101, 0x15,
         [](IBaseIT1SenseController& p_c) { return p_c.openDayNightMode(); },
         [](ISensorController& p_c) { return p_c.setParameter(4, 1); }, 0x15, true},
        {"two sharpness sets on 0x1402 and 0x1403", 0x1402, 0xA3,
         [](IBaseIT1SenseController& p_c) { return p_c.setParameter(2, 100); },
         [](ISensorController& p_c) { return p_c.setParameter(2, 0); }, 0xA0, false},
        {"two mirror sets on 0x1500", 0x1500, 0x0C,
         [](IBaseIT1SenseController& p_c) { return p_c.setParameter(3, 1); },
         [](ISensorController& p_c) { return p_c.setParameter(3, 2); }, 0x0E, false},
    };
    for (const CopyCase& entry : cases) {
        runCopyCase<IT1SenseController>(entry, "IT1");
        runCopyCase<IT1ZoomModuleSenseController>(entry, "IT1 zoom");
    }
}

// The restarts test no time-out: their replies are waited for longer than
// the rig's (300 ms at most), so that one late on a loaded machine never
// reads as a refused pair.
const int kRestartWaitUnitMs = 50;

// One IT1 or IT1 zoom module and the camera's files, which outlive the
// controllers started on them; a power cycle puts a module as it powers up
// in its place.
class IT1Module {
public:
    explicit IT1Module(int p_nModuleId)
        : m_nModuleId(p_nModuleId), m_rig(kRestartWaitUnitMs)
    {
        powerCycle();
    }

    void powerCycle()
    {
        m_controller.reset();
        m_emulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(new IT1EmulatedLink())));
    }

    // A controller started by the core on the module, with the saved scheme
    // 0 applied whole as a start applies it; the results of init and of
    // the switch. The day/night switch thread runs as the file's setup asks.
    std::pair<int, int> start()
    {
        // The one before has ended first: one controller at a time on the line.
        m_controller.reset();
        if (m_nModuleId == 2) {
            made<IT1SenseController>();
        } else {
            made<IT1ZoomModuleSenseController>();
        }
        m_rig.attach(*m_controller);
        std::string detail = "RS232=" + m_emulator->slaveName() + ";isInfrared=0;GPIO=1,2,1";
        std::string parameters = "RS232=9600,8,1,0";
        if (m_nModuleId == 9) {
            detail += ";RS485=" + m_rig.peer.slaveName();
            parameters += ";RS485=9600,8,1,0";
        }
        ModuleConfigure module = m_rig.module(detail, parameters);
        module.setModuleId(m_nModuleId);
        const int init = m_controller->init(1, module, VideoResolution());
        m_controller->stopControllerThreads();
        m_controller->setParamMode(0);
        return {init, m_controller->switchScheme(0)};
    }

    ISensorController& controller() { return *m_controller; }
    bool switchThreadRunning() { return m_running(); }
    // The module's state and the level of the filter line (GPIO=1,2).
    std::map<std::string, std::string> held()
    {
        std::map<std::string, std::string> state = moduleState(*m_emulator);
        state["filter line"] = std::to_string(m_rig.fakeGpio->levelOf(1, 2));
        return state;
    }
    std::map<int, int> file() { return parameterValues(m_rig.bed.read("/mnt/mtd/code/config_file/sensor0.cfg")); }
    // Scheme p_nScheme's file made from scheme 0's with p_pairs in place.
    void writeScheme(int p_nScheme, const std::map<int, int>& p_pairs)
    {
        std::map<int, int> pairs = file();
        for (const auto& pair : p_pairs) {
            pairs[pair.first] = pair.second;
        }
        std::string text;
        for (const auto& pair : pairs) {
            text += "(" + std::to_string(pair.first) + "," + std::to_string(pair.second) + ")";
        }
        std::ofstream(m_rig.bed.dir().under("/mnt/mtd/code/config_file/sensor" + std::to_string(p_nScheme) + ".cfg"))
            << text;
    }
    // What the cache holds of the ids of p_ids.
    std::map<int, int> cached(const std::map<int, int>& p_ids)
    {
        std::string text;
        return m_controller->getParameters(idList(p_ids), text) == 1 ? parameterValues(text) : std::map<int, int>();
    }

private:
    template <class C>
    void made()
    {
        IT1UnderTest<C>* controller = new IT1UnderTest<C>();
        m_controller.reset(controller);
        m_running = [controller] { return controller->m_pDNSwitchThread->isRunning(); };
    }

    int m_nModuleId;
    SerialModuleRig m_rig;
    std::unique_ptr<ModuleEmulator> m_emulator;
    std::unique_ptr<ISensorController> m_controller;
    std::function<bool()> m_running;
};

// A host call of a row: one set of an id, or a whole set of a text.
struct HostSet {
    int id;
    int value;
    const char* whole;
    int result;
};

struct RestartRow {
    const char* name;
    std::vector<int> modules;
    std::vector<HostSet> sets;
    // Whether the day/night switch thread runs after the sets (-1: either).
    int switchThread;
};

// One row on one module: its sets, then the checks over its starts.
void runRestartRow(const RestartRow& p_row, IT1Module& p_module)
{
    ASSERT_EQ(p_module.start(), std::make_pair(1, 1));
    for (const HostSet& set : p_row.sets) {
        const std::string call =
            set.whole != nullptr ? set.whole : "(" + std::to_string(set.id) + "," + std::to_string(set.value) + ")";
        const std::map<std::string, std::string> before = p_module.held();
        const int result = set.whole != nullptr ? p_module.controller().setParameters(set.whole)
                                                : p_module.controller().setParameter(set.id, set.value);
        EXPECT_EQ(result, set.result) << call;
        if (result == 0 && set.whole == nullptr) {
            EXPECT_EQ(changes(before, p_module.held()), "") << call << " was refused";
        }
    }
    if (p_row.switchThread >= 0) {
        EXPECT_EQ(p_module.switchThreadRunning(), p_row.switchThread == 1);
    }
    stopFamilyThreads(p_module.controller(), true);
    ASSERT_EQ(p_module.controller().flush(), 0);
    const std::map<int, int> file = p_module.file();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(p_module.cached(file), file);
    const std::map<std::string, std::string> held = p_module.held();
    // The module holds what the cache says: each id's value once
    // more, alone, changes nothing (the setup and the infrared mode
    // start and stop the switch thread, and the zoom module's 20 to
    // 22 go to its lens).
    for (const auto& pair : file) {
        if (pair.first == 4 || pair.first >= 20) {
            continue;
        }
        p_module.controller().setParameterToSensor(pair.first, pair.second);
        EXPECT_EQ(changes(held, p_module.held()), "")
            << "(" << pair.first << "," << pair.second << ") sent alone";
    }
    for (int start = 1; start <= 2; ++start) {
        const char* const kind = start == 1 ? "a restart on the same module" : "a start on a module powered up anew";
        if (start == 2) {
            p_module.powerCycle();
        }
        EXPECT_EQ(p_module.start(), std::make_pair(1, 1)) << kind;
        stopFamilyThreads(p_module.controller(), true);
        EXPECT_EQ(p_module.cached(file), file) << kind;
        EXPECT_EQ(changes(held, p_module.held()), "") << kind;
        EXPECT_EQ(p_module.controller().flush(), 0) << kind;
        EXPECT_EQ(p_module.file(), file) << kind;
    }
}

// The host's sets, then a flush: the module holds what the cache says (each
// id's value sent once more alone changes nothing), a set that is refused
// changed nothing, and a start on the same module and one on a module
// powered up anew apply every pair of the file and leave the module holding
// what it held after the sets. The zoom module shares the family's map: it
// runs the rows of the shutter limits and the chroma.
TEST(IT1Restarts, EverySavedPairComesBackAtEachStartAndAfterAPowerCycle)
{
    // Every log line reads the time zone again (tzset), which with TZ unset
    // frees and copies glibc's zone name each time, under a lock of glibc's
    // that ThreadSanitizer does not see: the many starts here, each logging
    // beside the thread it starts, would show it as a race. The zone named
    // as the default is the same zone, read once.
    ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
    const RestartRow rows[] = {
        {"the infrared mode set while the setup is forced is kept; the noise filter mode's range",
         {2},
         {{4, 2, nullptr, 1}, {22, 2, nullptr, 1}, {20, 3, nullptr, 0}, {20, -1, nullptr, 0}, {20, 2, nullptr, 1}},
         0},
        {"an infrared mode whose light line fails is not the one in force",
         {2},
         {{22, 1, nullptr, 0}, {4, 2, nullptr, 1}},
         0},
        {"the automatic setup sends the kept infrared mode",
         {2},
         {{4, 3, nullptr, 0}, {4, 1, nullptr, 1}, {22, 2, nullptr, 1}, {4, 0, nullptr, 1}},
         0},
        {"the automatic setup with the infrared mode kept at 0",
         {2},
         {{4, 1, nullptr, 1}, {22, 0, nullptr, 1}, {4, 0, nullptr, 1}},
         1},
        {"shutter limits set one at a time in the fixed shutter mode",
         {2, 9},
         {{19, 1, nullptr, 1}, {8, 3, nullptr, 1}, {11, 11, nullptr, 0}, {11, 9, nullptr, 1}, {19, 0, nullptr, 1}},
         -1},
        {"shutter limits in one whole set in the fixed shutter mode",
         {2, 9},
         {{19, 1, nullptr, 1}, {0, 0, "(8,3)(11,11)(19,0)", -11}, {0, 0, "(8,3)(11,9)(19,0)", 0}},
         -1},
        {"a minimum shutter out of order with the maximum in the fixed shutter mode",
         {2},
         {{11, 13, nullptr, 1}, {19, 1, nullptr, 1}, {8, 5, nullptr, 1}, {8, 1, nullptr, 0}, {11, 6, nullptr, 1},
          {8, 1, nullptr, 0}, {8, 2, nullptr, 1}},
         -1},
        {"a chroma of 0, then 60", {2, 9}, {{13, 0, nullptr, 1}, {13, 60, nullptr, 1}}, -1},
        {"a shutter mode out of range beside the limits and the fixed shutter",
         {2},
         {{19, 2, nullptr, 0}, {19, -1, nullptr, 0}, {18, 3, nullptr, 1}, {8, 3, nullptr, 1}, {11, 9, nullptr, 1},
          {19, 1, nullptr, 1}, {19, 300, nullptr, 0}, {8, 4, nullptr, 1}},
         -1},
        {"values out of their ranges",
         {2},
         {{13, 101, nullptr, 0}, {13, -1, nullptr, 0}, {15, 256, nullptr, 0}, {15, -1, nullptr, 0},
          {16, 256, nullptr, 0}, {16, -1, nullptr, 0}, {15, 255, nullptr, 1}, {16, 7, nullptr, 1}},
         -1},
    };
    for (const RestartRow& row : rows) {
        for (int moduleId : row.modules) {
            SCOPED_TRACE(std::string(row.name) + " on module " + std::to_string(moduleId));
            // The row's failures are among what it printed: shown only then.
            const bool failedBefore = HasFailure();
            testing::internal::CaptureStdout();
            IT1Module module(moduleId);
            runRestartRow(row, module);
            const std::string printed = testing::internal::GetCapturedStdout();
            if (HasFailure() && !failedBefore) {
                std::fputs(printed.c_str(), stderr);
            }
        }
    }
}

// Two schemes whose shutter limits lie apart: a switch applies the minimum
// first, checked against the maximum of the scheme it applies, not the
// other scheme's still in the module.
TEST(IT1Restarts, ASwitchBetweenSchemesWithLimitsApartAppliesBoth)
{
    ::setenv("TZ", ":/etc/localtime", 0);
    ::tzset();
    for (int moduleId : {2, 9}) {
        SCOPED_TRACE("module " + std::to_string(moduleId));
        testing::internal::CaptureStdout();
        IT1Module module(moduleId);
        ASSERT_EQ(module.start(), std::make_pair(1, 1));
        ASSERT_EQ(module.controller().setParameter(11, 12), 1);
        ASSERT_EQ(module.controller().setParameter(8, 4), 1);
        ASSERT_EQ(module.controller().flush(), 0);
        module.writeScheme(1, {{8, 1}, {11, 5}});
        EXPECT_EQ(module.controller().switchScheme(1), 1);
        EXPECT_EQ(module.cached({{8, 0}, {11, 0}}), (std::map<int, int>{{8, 1}, {11, 5}}));
        EXPECT_EQ(module.controller().switchScheme(0), 1);
        EXPECT_EQ(module.cached({{8, 0}, {11, 0}}), (std::map<int, int>{{8, 4}, {11, 12}}));
        stopFamilyThreads(module.controller(), true);
        const std::string printed = testing::internal::GetCapturedStdout();
        if (HasFailure()) {
            std::fputs(printed.c_str(), stderr);
        }
    }
}

TEST(IT1Factory, ModuleIds2And9)
{
    SafePointer<ISensorController> plain = SenseControllerFactory::create(2);
    EXPECT_NE(dynamic_cast<IT1SenseController*>(&*plain), nullptr);
    SafePointer<ISensorController> zoom = SenseControllerFactory::create(9);
    EXPECT_NE(dynamic_cast<IT1ZoomModuleSenseController*>(&*zoom), nullptr);
}

}  // namespace
