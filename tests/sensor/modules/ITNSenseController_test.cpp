#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/sensorhost/HostClock.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/ITNSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/OnceHook.h"
#include "tests/sensor/support/PairLockOrder.h"
#include "tests/support/Wait.h"

namespace {

typedef std::vector<std::string> Frames;

class ITNUnderTest : public WithLogs<ITNSenseController> {
public:
    using ITNSenseController::m_bFixShutterMode;
    using ITNSenseController::m_bIsNewInfrared;
    using ITNSenseController::m_bShutterGuard;
    using ITNSenseController::m_nDayNightSetup;
    using ITNSenseController::m_nDNLevelGPIO;
    using ITNSenseController::m_nDNState;
    using ITNSenseController::m_nInfraredLightGPIO;
    using ITNSenseController::m_nIsInfrared;
    using ITNSenseController::m_nNoiseReduction;
    using ITNSenseController::m_nResolutionClass;
    using ITNSenseController::m_nSharpness;
    using ITNSenseController::m_nVideoSystem;
    using ITNSenseController::m_objPairLock;
    using ITNSenseController::m_passMutex;
    using ITNSenseController::m_pSensorUserValueCache;
    using ITNSenseController::m_pSwitchThread;
    using ITNSenseController::m_SensorStatus;

    // Runs p_hook once, at the next spot set of p_nId between its read of
    // the partner and its send.
    void onSpotPartnerRead(int p_nId, const std::function<void()>& p_hook)
    {
        std::lock_guard<std::mutex> lock(m_hookMutex);
        m_nHookId = p_nId;
        m_spotHook = p_hook;
    }
    // Runs p_hook once, in the next pass of the switch thread right after
    // its read of the mode.
    void onPassModeRead(const std::function<void()>& p_hook)
    {
        m_passHook.set(p_hook);
    }
    // Runs p_hook once, in the next set of sharpness or noise reduction
    // between its read of the picture state and its write.
    void onPictureStateRead(const std::function<void()>& p_hook)
    {
        m_pictureHook.set(p_hook);
    }

protected:
    void spotPartnerRead(int p_nId) override
    {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_hookMutex);
            if (m_spotHook && p_nId == m_nHookId) {
                hook.swap(m_spotHook);
            }
        }
        if (hook) {
            hook();
        }
    }
    void passModeRead(int) override
    {
        m_passHook.run();
    }
    void pictureStateRead(int) override
    {
        m_pictureHook.run();
    }

private:
    std::mutex m_hookMutex;
    int m_nHookId = -1;
    std::function<void()> m_spotHook;
    OnceHook m_passHook;
    OnceHook m_pictureHook;
};

std::string write(int p_nRegister, std::initializer_list<int> p_values)
{
    std::string frame = frameBytes({static_cast<int>(8 + p_values.size()), 0x01, static_cast<int>(5 + p_values.size()),
                                    0x02, (p_nRegister >> 16) & 0xFF, (p_nRegister >> 8) & 0xFF, p_nRegister & 0xFF});
    for (int value : p_values) {
        frame += static_cast<char>(value);
    }
    return ITNEmulatedLink::withSum(frame);
}

std::string read(int p_nRegister, int p_nCount)
{
    return ITNEmulatedLink::withSum(frameBytes(
        {0x09, 0x01, 0x06, 0x01, (p_nRegister >> 16) & 0xFF, (p_nRegister >> 8) & 0xFF, p_nRegister & 0xFF, p_nCount}));
}

// One set of a parameter: the ids cached before it, its result and the
// frames it puts on the line.
struct SetCase {
    int id;
    int value;
    std::vector<std::pair<int, int> > cached;
    int result;
    Frames frames;
};

class ITNTest : public ::testing::Test {
protected:
    ITNTest()
        : m_emulator(std::unique_ptr<EmulatedLink>(new ITNEmulatedLink()))
    {
        // Replies must arrive within three wait units; give a loaded machine time.
        m_rig.serial->setWaitUnitMs(20);
        m_rig.attach(m_controller);
        m_nInit = m_controller.initController(
            0, m_rig.module("RS232=" + m_emulator.slaveName() + ";isInfrared=0;GPIO=3,20,1", "RS232=9600,8,1,0"));
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        m_emulator.waitForFrames(1, 500);
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~ITNTest() noexcept override {}

    void withLink(const std::function<void(ITNEmulatedLink&)>& p_function)
    {
        m_emulator.withLink([&](EmulatedLink& p_link) { p_function(static_cast<ITNEmulatedLink&>(p_link)); });
    }
    // The new infrared board: light sensor on 3,30 (1 is day), lamp on 3,31
    // (0 by day).
    void useLightSensorAndLamp()
    {
        m_controller.m_bIsNewInfrared = true;
        m_controller.m_nDNLevelGPIO[0] = 3;
        m_controller.m_nDNLevelGPIO[1] = 30;
        m_controller.m_nDNLevelGPIO[2] = 1;
        m_controller.m_nInfraredLightGPIO[0] = 3;
        m_controller.m_nInfraredLightGPIO[1] = 31;
        m_controller.m_nInfraredLightGPIO[2] = 0;
    }
    void cache(int p_nId, int p_nValue)
    {
        m_controller.m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
    }
    template <size_t N>
    void expectSets(const SetCase (&p_cases)[N])
    {
        for (const auto& entry : p_cases) {
            m_controller.m_pSensorUserValueCache->clear();
            for (const auto& pair : entry.cached) {
                cache(pair.first, pair.second);
            }
            m_emulator.clearTranscript();
            EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
                << entry.id << "," << entry.value;
            EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
        }
    }

    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    ITNUnderTest m_controller;
    int m_nInit = 0;
};

TEST(ITNBytes, SixteenBitReadings)
{
    char source[2] = {static_cast<char>(0x8A), 0x01};
    char bytes[4] = {0, 0, source[0], source[1]};
    ITNSenseController::FlipChar(source, bytes);
    int value = 0;
    ITNSenseController::changToInt(bytes, value);
    EXPECT_EQ(static_cast<unsigned int>(value) >> 16, 394u);
}

TEST_F(ITNTest, InitSendsTheSetUpFrame)
{
    EXPECT_EQ(m_nInit, 1);
    ITNUnderTest controller;
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ITNEmulatedLink()));
    rig.attach(controller);
    ASSERT_EQ(controller.initController(
                  0, rig.module("RS232=" + emulator.slaveName() + ";isInfrared=1;GPIO=3,20,1", "RS232=9600,8,1,0")),
              1);
    EXPECT_EQ(emulator.frames(), Frames({frameBytes({0x09, 0x01, 0x06, 0x02, 0x1C, 0x00, 0x01, 0x00, 0x2F})}));
    EXPECT_FALSE(controller.m_bIsNewInfrared);
    EXPECT_EQ(controller.m_nIsInfrared, 1);
    EXPECT_EQ(controller.initController(
                  0, rig.module("RS232=" + emulator.slaveName() + ";isInfrared=1;GPIO=3,20", "RS232=9600,8,1,0")),
              0);
}

TEST_F(ITNTest, RepliesOfTheWrongKindFailAndAreDrained)
{
    // An acknowledge to a read, a data reply to a write.
    char command[9] = {0x09, 0x01, 0x06, 0x02, 0x1A, 0x00, 0x05, 0x10, 0x00};
    char reply[4] = {0, 0, 0, 0};
    EXPECT_EQ(m_controller.getParameterValue(command, 9, reply, 1), 0);
    char readCommand[9] = {0x09, 0x01, 0x06, 0x01, 0x1A, 0x00, 0x05, 0x01, 0x55};
    EXPECT_EQ(m_controller.setParameterValue(readCommand, 9), 0);
    EXPECT_EQ(static_cast<unsigned char>(readCommand[8]), 0x31);

    // A reply that announces more data than the caller can take is refused
    // and the line drained, so the next exchange is clean.
    withLink([](ITNEmulatedLink& p_link) {
        p_link.setRegister(0x1A0005, 0x80);
        p_link.setReadDataCount(6);
    });
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(2, value), 0);
    withLink([](ITNEmulatedLink& p_link) { p_link.setReadDataCount(0); });
    EXPECT_EQ(m_controller.getParameterFromSensor(2, value), 1);
    EXPECT_EQ(value, 50);

    m_emulator.injectFault(ModuleEmulator::Garbage, 1);
    EXPECT_EQ(m_controller.setParameterToSensor(2, 100), 0);
    m_emulator.injectFault(ModuleEmulator::Silent, 1);
    EXPECT_EQ(m_controller.setParameterToSensor(2, 100), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(2, 100), 1);
}

TEST_F(ITNTest, ParametersBecomeRegisterFrames)
{
    const SetCase cases[] = {
        {1, 1, {}, 1, {write(0x1F0000, {0x05})}},
        {1, 2, {}, 0, {}},
        {2, 100, {}, 1, {write(0x1A0005, {0xFF})}},
        {2, 101, {}, 0, {}},
        {11, 100, {}, 1, {write(0x150010, {0xBB, 0x00})}},
        {12, 50, {{13, 20}}, 1, {write(0x1B0558, {0x80, 0x12})}},
        {12, 20, {{13, 20}}, 0, {}},
        {13, 20, {{12, 20}}, 0, {}},
        {12, 50, {}, 0, {}},
        {15, 2, {}, 0, {}},
        {15, 3, {}, 1, {write(0x170000, {0x03})}},
        {23, 8, {{19, 0}, {24, 6}}, 1, {write(0x150024, {0x3E})}},
        {24, 7, {{19, 0}, {23, 1}}, 0, {}},
        {22, 300, {{19, 0}}, 0, {}},
        {17, 10, {{16, 0}}, 1, {}},
        {17, 10, {{16, 1}}, 1, {write(0x13001B, {0x0A})}},
        {19, 3, {}, 1, {write(0x150002, {0x04}),
                        write(0x1500BC, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x32, 0x74})}},
        {20, 1, {}, 1, {write(0x150001, {0x0B})}},
        {26, 2, {}, 1, {write(0x1C0000, {0x88})}},
        {7, 3, {}, 1, {}},
        {9, 4, {{6, 0}, {8, 2}}, 1, {write(0x15000C, {0x00})}},
        {9, 2, {{6, 0}, {8, 2}}, 0, {}},
        {27, 1, {}, 0, {}},
        {0, 1, {}, 0, {}},
    };
    expectSets(cases);
    EXPECT_EQ(m_controller.setParameterToSensor(500, 1), 1);
}

TEST_F(ITNTest, TheAutomaticShutterLimitsKeepTheirRangeModeAndOrder)
{
    const SetCase cases[] = {
        {8, 0, {{6, 0}, {9, 5}}, 1, {write(0x15000E, {0x8A, 0x01})}},
        {8, 5, {{6, 0}, {9, 5}}, 1, {write(0x15000E, {0x0A, 0x00})}},
        {8, 6, {{6, 0}, {9, 5}}, 0, {}},
        {8, 8, {{6, 0}, {9, 7}}, 0, {}},
        // Outside the automatic shutter mode a limit is kept unsent, as the
        // fixed shutter is in the automatic mode.
        {8, 3, {{6, 1}, {9, 5}}, 1, {}},
        {8, 6, {{6, 1}, {9, 5}}, 0, {}},
        {8, 99, {{6, 1}, {9, 5}}, 0, {}},
        {8, 3, {{6, 0}}, 0, {}},
        {9, 7, {{6, 0}, {8, 7}}, 1, {write(0x15000C, {0x00})}},
        {9, 3, {{6, 0}, {8, 4}}, 0, {}},
        {9, 8, {{6, 0}, {8, 0}}, 0, {}},
        {9, 5, {{6, 1}, {8, 0}}, 1, {}},
        {9, 99, {{6, 1}, {8, 0}}, 0, {}},
        {9, 5, {{6, 0}}, 0, {}},
    };
    expectSets(cases);
    // While the guard holds a fixed shutter, both limits are kept without a
    // frame; one out of range is refused all the same.
    m_controller.m_bFixShutterMode = true;
    cache(8, 2);
    cache(9, 5);
    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.setParameterToSensor(8, 3), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(9, 4), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(8, 99), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(9, 99), 0);
    EXPECT_EQ(m_emulator.frames(), Frames());
}

// The shutter guard keeps a fixed shutter from a module whose mode was not
// read, and both limits from one read as fixed, until the first day write of
// noise reduction: that write sends what the guard held, each under the
// shutter mode's rules, once. A night write leaves the guard up.
TEST_F(ITNTest, TheShutterGuardSendsWhatItHeldWhenItGoesDown)
{
    const std::string night = write(0x1B0110, {0x80, 0x02, 0xC0, 0x00, 0x60, 0x00});
    const std::string day = write(0x1B0110, {0x00, 0x01, 0x40, 0x00, 0x20, 0x00});
    cache(6, 1);
    cache(7, 4);
    EXPECT_EQ(m_controller.setParameterToSensor(7, 4), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(6, 1), 1);
    EXPECT_EQ(m_emulator.frames(), Frames());
    m_controller.m_nDNState = 0;
    EXPECT_EQ(m_controller.setParameterToSensor(25, 1), 1);
    EXPECT_TRUE(m_controller.m_bShutterGuard);
    m_controller.m_nDNState = 1;
    // The shutter's write finds no answer: the next day write sends it again.
    m_emulator.injectFault(ModuleEmulator::Normal, 1);
    m_emulator.injectFault(ModuleEmulator::Silent, 1);
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setParameterToSensor(25, 1), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(m_controller.m_bShutterGuard);
    EXPECT_EQ(m_controller.setParameterToSensor(25, 1), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(25, 1), 1);
    const std::string shutter = write(0x150032, {0x14, 0x00});
    EXPECT_EQ(m_emulator.frames(), Frames({night, day, shutter, day, shutter, day}));

    // A module read as fixed while the cache says automatic: the limits
    // wait for the guard, then go in the automatic mode.
    ITNUnderTest controller;
    m_rig.attach(controller);
    ASSERT_EQ(controller.initController(
                  0, m_rig.module("RS232=" + m_emulator.slaveName() + ";isInfrared=0;GPIO=3,20,1", "RS232=9600,8,1,0")),
              1);
    controller.m_SensorStatus = ISensorController::InitSuccess;
    controller.m_bFixShutterMode = true;
    controller.m_nDNState = 1;
    controller.m_pSensorUserValueCache->setSensorValue(6, 0);
    controller.m_pSensorUserValueCache->setSensorValue(8, 2);
    controller.m_pSensorUserValueCache->setSensorValue(9, 5);
    m_emulator.waitForFrames(1, 500);
    m_emulator.clearTranscript();
    EXPECT_EQ(controller.setParameterToSensor(8, 2), 1);
    EXPECT_EQ(controller.setParameterToSensor(9, 5), 1);
    EXPECT_EQ(m_emulator.frames(), Frames());
    EXPECT_EQ(controller.setParameterToSensor(25, 1), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({day, write(0x15000E, {0x64, 0x00}), write(0x15000C, {0x00})}));
}

TEST_F(ITNTest, OneByteRegistersReadAndWriteOnTheirScale)
{
    const SetCase sets[] = {
        {4, 100, {}, 1, {write(0x1A0003, {0xFF})}},
        {4, 101, {}, 0, {}},
        {14, 50, {}, 1, {write(0x1A0002, {0x7F})}},
        {14, -1, {}, 0, {}},
        {5, 3, {}, 1, {write(0x000004, {0x03})}},
        {5, 4, {}, 0, {}},
    };
    expectSets(sets);
    const int readings[][4] = {
        {2, 0x1A0005, 0xFF, 100}, {3, 0x1A0006, 0x80, 50}, {4, 0x1A0003, 0x40, 25}, {5, 0x000004, 0x02, 2},
        {14, 0x1A0002, 0xFF, 100}, {15, 0x170000, 0x03, 3}, {17, 0x13001B, 0x0A, 10}, {18, 0x130018, 0x07, 7},
        {19, 0x150002, 0x04, 4}, {22, 0x150025, 0xC8, 200},
    };
    for (const auto& reading : readings) {
        withLink([&](ITNEmulatedLink& p_link) { p_link.setRegister(reading[1], reading[2]); });
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(reading[0], value), 1) << reading[0];
        EXPECT_EQ(value, reading[3]) << reading[0];
    }
    EXPECT_EQ(m_controller.m_nSharpness.load(), 50);
}

TEST_F(ITNTest, ReadingsAreConverted)
{
    withLink([](ITNEmulatedLink& p_link) {
        p_link.setRegister(0x1B0558, 0x80);
        p_link.setRegister(0x1B0559, 0x12);
        p_link.setRegister(0x15000E, 0x8A);
        p_link.setRegister(0x15000F, 0x01);
        p_link.setRegister(0x150010, 0xBB);
        p_link.setRegister(0x1B0114, 0x20);
    });
    const int expected[][2] = {{12, 50}, {8, 0}, {11, 100}, {25, 1}, {7, 3}, {23, 4}, {24, 3}};
    for (const auto& pair : expected) {
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(pair[0], value), 1) << pair[0];
        EXPECT_EQ(value, pair[1]) << pair[0];
    }
    withLink([](ITNEmulatedLink& p_link) { p_link.setRegister(0x15000E, 0x03); });
    int value = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(8, value), 0);
}

TEST_F(ITNTest, SharpnessAndNoiseReductionFollowThePicture)
{
    m_controller.m_nDNState = 0;
    EXPECT_EQ(m_controller.setParameterToSensor(25, 1), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(3, 60), 1);
    EXPECT_EQ(m_emulator.frames(),
              Frames({write(0x1B0110, {0x80, 0x02, 0xC0, 0x00, 0x60, 0x00}), write(0x1A0006, {0x00})}));
    // The night's values go out; the host's are kept for the day, also
    // when the module's night values are read.
    int night = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(3, night), 1);
    EXPECT_EQ(night, 0);
    EXPECT_EQ(m_controller.getParameterFromSensor(25, night), 1);
    EXPECT_EQ(night, 3);
    EXPECT_EQ(m_controller.m_nNoiseReduction, 1);
    EXPECT_EQ(m_controller.m_nSharpness, 60);
    EXPECT_TRUE(m_controller.m_bShutterGuard);

    m_emulator.clearTranscript();
    m_controller.m_nDNState = -1;
    EXPECT_EQ(m_controller.setParameterToSensor(25, 1), 1);
    EXPECT_EQ(m_controller.setParameterToSensor(3, 60), 1);
    EXPECT_EQ(m_emulator.frames(),
              Frames({write(0x1B0110, {0x00, 0x01, 0x40, 0x00, 0x20, 0x00}), write(0x1A0006, {0x99})}));
    EXPECT_FALSE(m_controller.m_bShutterGuard);

    // A change to night re-sends the night values once.
    m_emulator.clearTranscript();
    m_controller.m_nDNState = 1;
    withLink([](ITNEmulatedLink& p_link) { p_link.setRegister(0x2A0240, 1); });
    m_controller.autoThreadFunc();
    m_controller.autoThreadFunc();
    const std::string status = read(0x2A0240, 1);
    EXPECT_EQ(m_emulator.frames(), Frames({status, write(0x1A0006, {0x00}),
                                           write(0x1B0110, {0x80, 0x02, 0xC0, 0x00, 0x60, 0x00}), status}));
    EXPECT_EQ(m_controller.m_nDNState, 0);
}

TEST_F(ITNTest, TheVideoSystemRewritesTheFormatAndResetsTheModule)
{
    VideoResolution fullHd;
    fullHd.setVideoWidth(1920);
    fullHd.setVideoHeight(1080);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, fullHd), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({frameBytes({0x09, 0x01, 0x06, 0x00, 0x57, 0x52, 0x45, 0x4E, 0x4C}),
                                           frameBytes({0x08, 0x01, 0x05, 0x04, 0x00, 0x80, 0x56, 0xE8}),
                                           frameBytes({0x09, 0x01, 0x06, 0x00, 0x57, 0x52, 0x44, 0x53, 0x50}),
                                           frameBytes({0x09, 0x01, 0x06, 0x02, 0x00, 0x00, 0x00, 0x56, 0x68})}));
    EXPECT_EQ(m_rig.fakeGpio->levelsSet(),
              (std::vector<FakeGPIO::LevelSet>{{3, 57, 1}, {3, 57, 0}, {3, 57, 1}}));
    EXPECT_EQ(m_rig.bed.waits().count(0, 500000), 1);
    EXPECT_EQ(m_rig.bed.waits().count(1, 0), 1);
    EXPECT_EQ(m_controller.m_nResolutionClass, 0);

    m_emulator.clearTranscript();
    VideoResolution hd;
    hd.setVideoWidth(1280);
    hd.setVideoHeight(720);
    EXPECT_EQ(m_controller.setSensorVideoSystem(2, hd), 1);
    EXPECT_EQ(m_emulator.frames().size(), 3u);
    EXPECT_EQ(m_emulator.frames()[1], frameBytes({0x08, 0x01, 0x05, 0x04, 0x00, 0x80, 0x00, 0x92}));
    EXPECT_EQ(m_controller.m_nResolutionClass, 0);
    EXPECT_EQ(m_controller.m_nVideoSystem, 2);
}

TEST_F(ITNTest, DayNightModesAndTheTriggerPasses)
{
    EXPECT_EQ(m_controller.setParameterToSensor(10, 3), 0);
    EXPECT_EQ(m_controller.m_nDayNightSetup, -1);
    EXPECT_EQ(m_controller.initFactorySetting(), 1);
    EXPECT_EQ(m_controller.m_nDayNightSetup, 1);
    EXPECT_FALSE(m_controller.m_pSwitchThread->isRunning());

    // The full trigger variant switches once per change and pauses every pass.
    useLightSensorAndLamp();
    m_rig.fakeGpio->scriptLevels(3, 30, {0});
    for (int pass = 0; pass < 3; ++pass) {
        m_controller.externalTriggerThreadFunc();
    }
    EXPECT_EQ(m_controller.m_nDNState, 0);
    EXPECT_EQ(m_rig.fakeGpio->levelsSet(), (std::vector<FakeGPIO::LevelSet>{{3, 31, 1}, {3, 20, 0}}));
    EXPECT_EQ(m_rig.bed.waits().count(0, 100000), 3);
    Frames frames = m_emulator.frames();
    EXPECT_EQ(std::count(frames.begin(), frames.end(), write(0x1A0007, {0x00})), 1);

    m_rig.fakeGpio->scriptLevels(3, 30, {1});
    m_controller.externalTriggerThreadFunc();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    HostClock::advanceSeconds(6);
    m_controller.externalTriggerThreadFunc();
    EXPECT_EQ(m_controller.m_nDNState, 1);

    EXPECT_EQ(m_controller.setDNMode(2), 1);
    EXPECT_TRUE(m_controller.m_pSwitchThread->isRunning());
    EXPECT_EQ(m_controller.setDNMode(0), 1);
    EXPECT_FALSE(m_controller.m_pSwitchThread->isRunning());
}

// Each day/night mode the host sets (id 10) is what the module's reading of
// id 10 answers afterwards, the factory setting's (1) included, whatever
// mode came before; a refused mode leaves the one set before.
TEST_F(ITNTest, AHostSetDayNightModeReadsBack)
{
    // The automatic mode takes its transitions from the cache.
    cache(12, 50);
    cache(13, 20);
    const std::pair<int, int> sets[] = {{2, 2}, {0, 0}, {1, 1}, {2, 2}, {7, 2}, {1, 1}, {0, 0}};
    for (const std::pair<int, int>& set : sets) {
        EXPECT_EQ(m_controller.setParameterToSensor(10, set.first), set.first == set.second ? 1 : 0) << set.first;
        int mode = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(10, mode), 1) << set.first;
        EXPECT_EQ(mode, set.second) << set.first;
    }
    EXPECT_FALSE(m_controller.m_pSwitchThread->isRunning());
}

TEST_F(ITNTest, AModeChangeWhileTheSwitchThreadRunsRepeatsTheTriggerEntry)
{
    useLightSensorAndLamp();
    cache(12, 3);
    cache(13, 1);
    m_rig.fakeGpio->scriptLevels(3, 30, {0});  // dark
    const std::string night = write(0x1A0007, {0x00});
    const std::vector<FakeGPIO::LevelSet> nightLines{{3, 31, 1}, {3, 20, 0}};
    auto colourWrites = [this](const std::string& p_strFrame) {
        const Frames frames = m_emulator.frames();
        return std::count(frames.begin(), frames.end(), p_strFrame);
    };

    ASSERT_EQ(m_controller.setDNMode(2), 1);
    EXPECT_TRUE(waitUntil([&] { return m_rig.fakeGpio->levelsSet().size() >= 2; }, 3000));
    EXPECT_EQ(m_rig.fakeGpio->levelsSet(), nightLines);
    EXPECT_EQ(colourWrites(night), 1);

    // Automatic mode hands the colour register to the module (02) while the
    // thread goes on; back to the trigger, the entry of the state the
    // trigger shows is made again although its level never changed.
    ASSERT_EQ(m_controller.setDNMode(1), 1);
    EXPECT_EQ(m_controller.m_nDayNightSetup, 1);
    EXPECT_TRUE(m_controller.m_pSwitchThread->isRunning());
    EXPECT_EQ(colourWrites(write(0x1A0007, {0x02})), 1);
    m_rig.fakeGpio->clearLevelsSet();
    m_emulator.clearTranscript();
    HostClock::advanceSeconds(6);  // the state has held for longer than the delay
    ASSERT_EQ(m_controller.setDNMode(2), 1);
    EXPECT_TRUE(waitUntil([&] { return m_rig.fakeGpio->levelsSet().size() >= 2; }, 3000));
    EXPECT_EQ(m_controller.m_nDNState, 0);
    EXPECT_EQ(m_controller.setDNMode(0), 1);
    EXPECT_FALSE(m_controller.m_pSwitchThread->isRunning());
    EXPECT_EQ(m_rig.fakeGpio->levelsSet(), nightLines);
    EXPECT_EQ(colourWrites(night), 1);
}

// A fake GPIO that runs a hook after each level it sets.
class HookedGPIO : public FakeGPIO {
public:
    int setGPIOLevel(int p_nGroup, int p_nPin, int p_nLevel) override
    {
        const int result = FakeGPIO::setGPIOLevel(p_nGroup, p_nPin, p_nLevel);
        if (onSet) {
            onSet(p_nGroup, p_nPin);
        }
        return result;
    }
    std::function<void(int, int)> onSet;
};

TEST_F(ITNTest, AFreshStartAskedWhileAPassMakesItsEntryIsKept)
{
    useLightSensorAndLamp();
    HookedGPIO* gpio = new HookedGPIO();
    m_controller.setOperator(m_rig.uart, SafePointer<IGPIO>(gpio));
    gpio->scriptLevels(3, 30, {0});  // dark

    // The host asks for the trigger mode again while a pass is between its
    // last line and its record of the entry: the asked fresh start is not
    // overwritten by that pass, so the next pass makes the entry again.
    std::atomic<bool> asked(false);
    std::thread host;
    gpio->onSet = [&](int p_nGroup, int p_nPin) {
        if (p_nGroup == 3 && p_nPin == 20 && !asked.exchange(true)) {
            host = std::thread([&] { EXPECT_EQ(m_controller.setDNMode(2), 1); });
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    };
    m_controller.externalTriggerThreadFunc();
    host.join();
    ASSERT_TRUE(asked);
    const std::vector<FakeGPIO::LevelSet> nightLines{{3, 31, 1}, {3, 20, 0}};
    EXPECT_EQ(gpio->levelsSet(), nightLines);
    HostClock::advanceSeconds(6);  // the state has held for longer than the delay
    EXPECT_TRUE(waitUntil([&] { return gpio->levelsSet().size() >= 4; }, 3000));
    EXPECT_EQ(m_controller.setDNMode(0), 1);
    const std::vector<FakeGPIO::LevelSet> twice{{3, 31, 1}, {3, 20, 0}, {3, 31, 1}, {3, 20, 0}};
    EXPECT_EQ(gpio->levelsSet(), twice);
}

// A fake GPIO that runs a hook once, at the next reading of one line.
class ReadHookedGPIO : public FakeGPIO {
public:
    int getGPIOLevel(int p_nGroup, int p_nPin, int& p_nLevel) override
    {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_hook && p_nGroup == m_nGroup && p_nPin == m_nPin) {
                hook.swap(m_hook);
            }
        }
        const int result = FakeGPIO::getGPIOLevel(p_nGroup, p_nPin, p_nLevel);
        if (hook) {
            hook();
        }
        return result;
    }
    void onRead(int p_nGroup, int p_nPin, const std::function<void()>& p_hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nGroup = p_nGroup;
        m_nPin = p_nPin;
        m_hook = p_hook;
    }

private:
    std::mutex m_mutex;
    int m_nGroup = -1;
    int m_nPin = -1;
    std::function<void()> m_hook;
};

// The host leaves the trigger mode for the automatic one while a pass of
// the switch thread (a fresh start, dark) has read its light sensor: the
// mode change waits for that pass, and neither it nor a later pass writes
// over the colour register (02, the module's own switching) and the
// thresholds that the automatic mode sent.
TEST_F(ITNTest, TheAutomaticModeAskedDuringATriggerPassIsWhatTheModuleKeeps)
{
    useLightSensorAndLamp();
    ReadHookedGPIO* gpio = new ReadHookedGPIO();
    m_controller.setOperator(m_rig.uart, SafePointer<IGPIO>(gpio));
    gpio->scriptLevels(3, 30, {0});  // dark
    cache(12, 3);
    cache(13, 1);
    const int dtn = 3 * 9472 / 100;
    const int ntd = 1 * 9472 / 100;
    std::future<int> host;
    std::future_status inside = std::future_status::deferred;
    std::atomic<bool> reached(false);
    gpio->onRead(3, 30, [&] {
        host = std::async(std::launch::async, [&] { return m_controller.setDNMode(1); });
        inside = host.wait_for(std::chrono::milliseconds(200));
        reached = true;
    });
    testing::internal::CaptureStdout();
    ASSERT_EQ(m_controller.setDNMode(2), 1);
    ASSERT_TRUE(waitUntil([&] { return reached.load(); }, 3000));
    const int changed = host.get();
    // Passes would have come every 100 ms meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Frames frames = m_emulator.frames();
    int colour = -1;
    int dtnHeld = -1;
    int ntdHeld = -1;
    withLink([&](ITNEmulatedLink& p_link) {
        colour = p_link.registerValue(0x1A0007);
        dtnHeld = p_link.registerValue(0x1B0558) | p_link.registerValue(0x1B0559) << 8;
        ntdHeld = p_link.registerValue(0x1B055A) | p_link.registerValue(0x1B055B) << 8;
    });
    EXPECT_EQ(m_controller.setDNMode(0), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(inside, std::future_status::timeout);
    EXPECT_EQ(m_controller.m_nDayNightSetup, 0);
    EXPECT_EQ(colour, 0x02);
    EXPECT_EQ(dtnHeld, dtn);
    EXPECT_EQ(ntdHeld, ntd);
    // The pass under way made its whole night entry before the change.
    const auto night = std::find(frames.begin(), frames.end(), write(0x1A0007, {0x00}));
    const auto automatic = std::find(frames.begin(), frames.end(), write(0x1A0007, {0x02}));
    EXPECT_NE(night, frames.end());
    EXPECT_LT(night, automatic);
    EXPECT_EQ(std::count(frames.begin(), frames.end(), write(0x1A0007, {0x00})), 1);

    // A pass of the thread that comes after the mode was left does nothing,
    // where a pass of the trigger mode would turn to day.
    gpio->scriptLevels(3, 30, {1});
    gpio->clearLevelsSet();
    m_emulator.clearTranscript();
    testing::internal::CaptureStdout();
    for (int pass = 0; pass < 2; ++pass) {
        m_controller.triggerThreadPass(true);
        HostClock::advanceSeconds(6);  // longer than the delay of a switch
    }
    const Frames left = m_emulator.frames();
    const std::vector<FakeGPIO::LevelSet> leftLines = gpio->levelsSet();
    for (int pass = 0; pass < 2; ++pass) {
        m_controller.triggerThreadPass(false);
        HostClock::advanceSeconds(6);
    }
    testing::internal::GetCapturedStdout();
    const Frames trigger = m_emulator.frames();
    EXPECT_TRUE(left.empty());
    EXPECT_TRUE(leftLines.empty());
    EXPECT_NE(std::find(trigger.begin(), trigger.end(), write(0x1A0007, {0x01})), trigger.end());
}

// A pass of the switch thread that read the trigger mode just before the
// host asked for the automatic mode (put between its read and its pass by a
// hook) does nothing: the module keeps the automatic mode's colour register
// and no line is driven, where a pass of the trigger mode would make an
// entry.
TEST_F(ITNTest, APassThatReadTheTriggerModeBeforeTheAutomaticModeActsNot)
{
    m_controller.m_nDayNightSetup = 2;
    m_rig.fakeGpio->scriptLevels(3, 20, {0});  // the filter line reads night
    cache(12, 3);
    cache(13, 1);
    int changed = -1;
    m_controller.onPassModeRead([&] {
        changed = m_controller.setDNMode(1);
        // The thread the automatic mode started is left out of the verdict.
        m_controller.stopSwitchThread();
        m_rig.fakeGpio->clearLevelsSet();
        m_emulator.clearTranscript();
    });
    testing::internal::CaptureStdout();
    m_controller.switchThreadBody();
    testing::internal::GetCapturedStdout();
    int colour = -1;
    withLink([&](ITNEmulatedLink& p_link) { colour = p_link.registerValue(0x1A0007); });
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(m_controller.m_nDayNightSetup, 1);
    EXPECT_EQ(colour, 0x02);
    EXPECT_TRUE(m_emulator.frames().empty());
    EXPECT_TRUE(m_rig.fakeGpio->levelsSet().empty());
}

// The spot's column (23) and row (24), one register, set by two host
// threads: the second started inside the first between its read of the
// partner and its send, and given 200 ms there. The register ends with both
// values, and so do the caches.
TEST_F(ITNTest, TwoHostSetsOfTheSpotsColumnAndRowKeepBoth)
{
    const int kSpot = 0x150024;
    cache(19, 0);
    cache(23, 1);
    cache(24, 1);
    const struct {
        int firstId;
        int column;
        int row;
    } cases[] = {{23, 5, 3}, {24, 2, 4}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.firstId);
        const int secondId = entry.firstId == 23 ? 24 : 23;
        const int firstValue = entry.firstId == 23 ? entry.column : entry.row;
        const int secondValue = entry.firstId == 23 ? entry.row : entry.column;
        std::future<int> second;
        std::future_status inside = std::future_status::deferred;
        m_controller.onSpotPartnerRead(entry.firstId, [&] {
            second = std::async(std::launch::async, [&] { return m_controller.setParameter(secondId, secondValue); });
            inside = second.wait_for(std::chrono::milliseconds(200));
        });
        testing::internal::CaptureStdout();
        const int first = m_controller.setParameter(entry.firstId, firstValue);
        const int after = second.valid() ? second.get() : -1;
        const std::string out = testing::internal::GetCapturedStdout();
        int held = -1;
        withLink([&](ITNEmulatedLink& p_link) { held = p_link.registerValue(kSpot); });
        int column = -1;
        int row = -1;
        EXPECT_EQ(m_controller.getParameter(23, column), 1);
        EXPECT_EQ(m_controller.getParameter(24, row), 1);
        EXPECT_EQ(first, 1) << out;
        EXPECT_EQ(after, 1) << out;
        EXPECT_EQ(inside, std::future_status::timeout);
        EXPECT_EQ(held, entry.column * 7 + entry.row);
        EXPECT_EQ(column, entry.column);
        EXPECT_EQ(row, entry.row);
    }
}

// A host set of sharpness (3) or noise reduction (25) at night beside the
// automatic pass that enters day: made before the pass, or with the pass
// started by a hook between the host set's read of the picture state
// (night) and its write, and given 200 ms there. The pass waits for the
// host set, and the day entry sends the host's value, never the day value
// from before it nor the night's.
TEST_F(ITNTest, TheDayEntryBesideAHostSetSendsTheHostsValue)
{
    const struct {
        int id;
        int value;
        // The module byte of the id, and what it holds for the host's value
        // by day.
        int reg;
        int day;
        bool inside;
    } cases[] = {
        {3, 60, 0x1A0006, 60 * 255 / 100, false},
        {3, 70, 0x1A0006, 70 * 255 / 100, true},
        {25, 1, 0x1B0114, 0x20, false},
        {25, 0, 0x1B0114, 0x00, true},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::to_string(entry.id) + (entry.inside ? " inside the host set" : " before the pass"));
        // Night, with the day values from before (sharpness 40, noise
        // reduction 2); the module's state reads day.
        m_controller.m_nDNState = 0;
        m_controller.m_nSharpness = 40;
        m_controller.m_nNoiseReduction = 2;
        m_controller.m_pSensorUserValueCache->clear();
        withLink([](ITNEmulatedLink& p_link) { p_link.setRegister(0x2A0240, 0); });
        std::future<int> pass;
        std::future_status inside = std::future_status::deferred;
        if (entry.inside) {
            m_controller.onPictureStateRead([&] {
                pass = std::async(std::launch::async, [&] { return m_controller.autoThreadFunc(); });
                inside = pass.wait_for(std::chrono::milliseconds(200));
            });
        }
        testing::internal::CaptureStdout();
        const int set = m_controller.setParameter(entry.id, entry.value);
        if (!entry.inside) {
            m_controller.autoThreadFunc();
        } else if (pass.valid()) {
            pass.get();
        }
        testing::internal::GetCapturedStdout();
        int held = -1;
        withLink([&](ITNEmulatedLink& p_link) { held = p_link.registerValue(entry.reg); });
        EXPECT_EQ(set, 1);
        EXPECT_EQ(m_controller.m_nDNState, 1);
        EXPECT_EQ(held, entry.day);
        if (entry.inside) {
            EXPECT_EQ(inside, std::future_status::timeout) << "the pass went inside the host set";
        }
    }
}

// The trigger pass takes the pair lock before its own pass lock, as a host
// set of the day/night mode takes them (setDNMode(1) holds both).
TEST_F(ITNTest, TheTriggerPassTakesThePairLockBeforeItsPassLock)
{
    m_rig.fakeGpio->scriptLevels(3, 20, {0});
    testing::internal::CaptureStdout();
    EXPECT_TRUE(takesThePairLockFirst(m_controller.m_objPairLock, m_controller.m_passMutex,
                                      [&] { m_controller.triggerThreadPass(false); }));
    testing::internal::GetCapturedStdout();
}

// A pass of the switch thread that waits for the pair lock while the thread
// is stopped (a host set of day/night mode 0 holds the lock while it stops
// the thread) gives its turn up: the stop ends at once, not after the
// thread's stop time-out.
TEST_F(ITNTest, AStopEndsAPassThatWaitsForThePairLock)
{
    cache(12, 3);
    cache(13, 1);
    testing::internal::CaptureStdout();
    // The lock and the hook come before the thread starts, so that its first
    // pass is the one that reads the mode and then waits for the lock.
    std::atomic<bool> reached(false);
    m_controller.m_objPairLock.lock();
    m_controller.onPassModeRead([&] { reached = true; });
    const int automatic = m_controller.setDNMode(1);
    if (automatic != 1) {
        m_controller.m_objPairLock.unlock();
    }
    ASSERT_EQ(automatic, 1);
    ASSERT_TRUE(m_controller.m_pSwitchThread->isRunning());
    const bool passed = waitUntil([&] { return reached.load(); }, 5000);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::future<void> stop = std::async(std::launch::async, [&] { m_controller.stopSwitchThread(); });
    const std::future_status stopped = stop.wait_for(std::chrono::seconds(5));
    m_controller.m_objPairLock.unlock();
    stop.get();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(passed);
    EXPECT_EQ(stopped, std::future_status::ready);
    EXPECT_FALSE(m_controller.m_pSwitchThread->isRunning());
    // The pair lock goes on in turn.
    EXPECT_EQ(m_controller.setParameter(3, 50), 1);
}

TEST(ITNFactory, Module15)
{
    SafePointer<ISensorController> controller = SenseControllerFactory::create(15);
    EXPECT_NE(dynamic_cast<ITNSenseController*>(&*controller), nullptr);
}

}  // namespace
