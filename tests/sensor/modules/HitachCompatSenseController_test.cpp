#include <gtest/gtest.h>

#include <memory>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/HitachCompatSenseController.h"
#include "tests/sensor/modules/HitachiAsciiFixture.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"

namespace {

typedef std::vector<std::string> Frames;

class CompatUnderTest : public WithLogs<HitachCompatSenseController> {
public:
    using HitachCompatSenseController::m_bBaseDNSwitch;
    using HitachCompatSenseController::m_bIsCameraModule;
    using HitachCompatSenseController::m_nDNState;
    using HitachCompatSenseController::m_nIsInfrared;
    using HitachCompatSenseController::m_nSensorVersion;
    using HitachCompatSenseController::m_pGetDNThread;
    using HitachCompatSenseController::m_pSensorUserValueCache;
    using HitachCompatSenseController::m_SensorStatus;
};

class HitachCompatTest : public HitachiAsciiFixture<CompatUnderTest> {
protected:
    HitachCompatTest()
    {
        setRegister(0xE1EE, 0x6A);
        m_rig.attach(m_controller);
        m_nInit = m_controller.initController(0, module("isInfrared=1"));
        m_controller.stopGetDNThread();
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~HitachCompatTest() noexcept override {}

    void cache(int p_nId, int p_nValue)
    {
        m_controller.m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
    }
};

TEST(AsciiRegisterLinkText, CommandsAreComposedInUpperCase)
{
    EXPECT_EQ(AsciiRegisterLink::assembleString(":WFD9E", 0x5A, 2), ":WFD9E5A");
    EXPECT_EQ(AsciiRegisterLink::assembleString(":WFD9E", 0x100, 2), ":WFD9E100");
    EXPECT_EQ(AsciiRegisterLink::assembleString(":WFC10", 255, 2), ":WFC10FF");
    EXPECT_EQ(AsciiRegisterLink::assembleString(":wFD46", 10, 4), ":wFD46000A");
    EXPECT_EQ(AsciiRegisterLink::ascToHex("C0"), 0xC0);
    EXPECT_EQ(AsciiRegisterLink::ascToHex("1Z"), 1);
    EXPECT_EQ(AsciiRegisterLink::ascToHex("ZZ"), 0);
    EXPECT_EQ(AsciiRegisterLink::ascToHex(""), 0);
}

TEST(AsciiRegisterLinkText, HexReadingStopsAtTheFirstCharacterThatIsNoHexDigit)
{
    // No blank is skipped and no sign or 0x prefix is taken.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {" 1", 0}, {"-1", 0}, {"+F", 0}, {"\t7", 0}, {"0x1F", 0}, {"1 ", 1}, {"f0", 0xF0}, {"aB", 0xAB},
        {"FFFF", 0xFFFF}, {"12G4", 0x12}, {"-", 0}, {"7FFFFFFF", 0x7FFFFFFF},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(AsciiRegisterLink::ascToHex(entry.text), entry.value) << '"' << entry.text << '"';
    }
}

TEST_F(HitachCompatTest, InitReadsTheVersionAndMarksACameraModule)
{
    EXPECT_EQ(m_nInit, 1);
    EXPECT_EQ(m_controller.m_nSensorVersion, 0x6A);
    EXPECT_TRUE(m_controller.m_bIsCameraModule);
    EXPECT_FALSE(m_controller.m_bBaseDNSwitch);
    EXPECT_EQ(m_controller.m_nIsInfrared, 1);
}

TEST_F(HitachCompatTest, EveryIdIsRefusedBeforeTheCoreFinishedInit)
{
    m_controller.m_SensorStatus = ISensorController::NotInit;
    int value = 0;
    EXPECT_EQ(m_controller.setParameterToSensor(500, 1), 0);
    EXPECT_EQ(m_controller.getParameterFromSensor(500, value), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(1, 50), 0);
    EXPECT_TRUE(m_emulator.frames().empty());
}

TEST_F(HitachCompatTest, WritesBecomeTheirCommands)
{
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int> > cached;
        int result;
        Frames frames;
    } cases[] = {
        {1, 100, {}, 1, {":WFD9E64"}},
        {1, 101, {}, 0, {}},
        {1, -1, {}, 0, {}},
        {2, 100, {}, 1, {":WFBF93F"}},
        {3, 100, {}, 1, {":WFC10FF"}},
        {4, 255, {}, 1, {":WFC11FF"}},
        {6, 0, {}, 1, {":WFCC800", ":WFFE6C0"}},
        {6, 3, {{9, 1}}, 1, {":WFCC811"}},
        {6, 3, {{9, 3}}, 1, {":WFCC831"}},
        {6, 2, {}, 0, {}},
        {6, 4, {{10, 20}}, 1, {":WFCC807", ":WFCC914"}},
        {7, 161, {{6, 0}}, 0, {}},
        {7, 40, {{6, 2}}, 1, {}},
        {7, 40, {{6, 0}}, 1, {":WFA2028"}},
        {9, 1, {{6, 3}}, 1, {":WFCC811"}},
        {9, 3, {{6, 3}}, 1, {":WFCC831"}},
        {9, 2, {{6, 0}}, 1, {}},
        {9, 7, {{6, 0}}, 0, {}},
        {9, 4, {{6, 2}}, 0, {}},
        {10, 20, {{6, 0}}, 1, {}},
        {10, 20, {{6, 4}}, 1, {":WFCC914"}},
        {10, 256, {{6, 4}}, 0, {}},
        {12, 2, {}, 1, {":WFF3102", ":WFF3001"}},
        {12, 4, {}, 0, {}},
        {13, 3, {}, 1, {":WE139F7"}},
        {14, 2, {}, 1, {":WFF0E08"}},
        {16, 50, {}, 1, {":WFBF61F"}},
        {17, 1, {}, 1, {":WFFFB01"}},
        {18, 111, {}, 0, {}},
        {18, 112, {}, 1, {":WFFFD70"}},
        {19, 1, {}, 1, {":WFBFF08"}},
        {19, 2, {}, 0, {}},
        {20, 9, {}, 1, {":WE139F4"}},
        {54, 0, {}, 1, {":WFCBBAA", ":WFCBBFE"}},
        {55, 0, {}, 1, {":WFCBBAA9", ":WFCBBFE"}},
    };
    for (const auto& entry : cases) {
        m_controller.m_pSensorUserValueCache->clear();
        for (const auto& pair : entry.cached) {
            cache(pair.first, pair.second);
        }
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result) << entry.id;
        EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
        EXPECT_EQ(m_rig.bed.waits().count(0, 30000), entry.result) << entry.id;
    }
}

TEST_F(HitachCompatTest, ReadsAnswerFixedValues)
{
    const int expected[][2] = {{1, 50}, {2, 50}, {3, 49}, {4, 48}, {6, 0},   {7, 112}, {9, 2},
                               {10, 13}, {12, 0}, {13, 3}, {14, 0}, {16, 50}, {17, 1}, {18, 128}, {19, 0}};
    for (const auto& pair : expected) {
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(pair[0], value), 1) << pair[0];
        EXPECT_EQ(value, pair[1]) << pair[0];
    }
    int value = 0;
    EXPECT_EQ(m_controller.getParameterFromSensor(5, value), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(5, 1), -1);
    EXPECT_TRUE(m_emulator.frames().empty());
}

TEST_F(HitachCompatTest, AWrongEchoIsRetriedThreeTimesWithDrains)
{
    m_emulator.injectFault(ModuleEmulator::Garbage, 3);
    EXPECT_EQ(m_controller.sendData(":WFFFB01"), 0);
    EXPECT_EQ(m_emulator.frames(), Frames(3, ":WFFFB01"));
    const std::string log = m_rig.bed.errorLog();
    EXPECT_NE(log.find("===check(3 times) @sendData failed,send:"), std::string::npos);

    m_emulator.clearTranscript();
    m_emulator.injectFault(ModuleEmulator::Silent, 1);
    EXPECT_EQ(m_controller.sendData(":WFFFB00"), 1);
    EXPECT_EQ(m_emulator.frames(), Frames(2, ":WFFFB00"));
    EXPECT_NE(m_rig.bed.errorLog().find("===recv(1 times) @sendData failed,send:"), std::string::npos);
}

TEST_F(HitachCompatTest, AStaleReplyBeforeTheAnswerIsDrained)
{
    setRegister(0xFFE7, 1);
    m_emulator.injectFault(ModuleEmulator::Stale, 1);
    int value = -1;
    // The stale bytes spoil the first try; its drain leaves the line clean.
    EXPECT_EQ(m_controller.recvData(":RFFE700", 2, value), 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(m_controller.sendData(":WFFFB01"), 1);
}

TEST_F(HitachCompatTest, ReadRepliesMustEchoTheRegister)
{
    setRegister(0xFFE7, 1);
    int value = -1;
    EXPECT_EQ(m_controller.recvData(":RFFE700", 2, value), 1);
    EXPECT_EQ(value, 1);
    m_emulator.injectFault(ModuleEmulator::Garbage, 3);
    value = -1;
    EXPECT_EQ(m_controller.recvData(":RFFE700", 2, value), 0);
    EXPECT_EQ(value, -1);
    EXPECT_NE(m_rig.bed.errorLog().find("===check(3 times) @getParameterValue failed,send:"), std::string::npos);
}

TEST_F(HitachCompatTest, TheCompletionNoticeIsNotReadBack)
{
    EXPECT_EQ(m_controller.NotifySensorInitComplate(), 1);
    m_emulator.waitForFrames(1, 500);
    EXPECT_EQ(m_emulator.frames(), Frames({":rE1ED0000"}));
    int notices = 0;
    m_emulator.withLink(
        [&](EmulatedLink& p_link) { notices = static_cast<HitachiAsciiEmulatedLink&>(p_link).notices(); });
    EXPECT_EQ(notices, 1);
}

TEST_F(HitachCompatTest, ThePollFollowsTheModulesDayNightRegister)
{
    // Version 0x6A (106) and infrared: register FFE6.
    setRegister(0xFFE6, 0x80);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    setRegister(0xFFE6, 0xC0);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 1);
    setRegister(0xFFE6, 0x40);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 1);
    EXPECT_NE(m_rig.bed.errorLog().find("get nGetValue failed ,nGetValue = 64"), std::string::npos);
    EXPECT_EQ(m_emulator.frames(), Frames(3, ":RFFE600"));

    m_emulator.clearTranscript();
    m_controller.m_nIsInfrared = 0;
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, -1);
    EXPECT_TRUE(m_emulator.frames().empty());

    m_controller.m_nSensorVersion = 107;
    setRegister(0xFFE7, 0);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    EXPECT_EQ(m_emulator.frames(), Frames({":RFFE700"}));
}

TEST_F(HitachCompatTest, TheVideoSystemIsChangedOnlyWhenItDiffers)
{
    VideoResolution hd;
    hd.setVideoWidth(1280);
    hd.setVideoHeight(720);
    VideoResolution sxga;
    sxga.setVideoWidth(1280);
    sxga.setVideoHeight(960);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, sxga), 0);
    EXPECT_NE(m_rig.bed.errorLog().find("setSensorVideoSystem is out of range"), std::string::npos);
    EXPECT_TRUE(m_emulator.frames().empty());

    setRegister(0xFFFE, 3);
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, hd), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({":RFFFE00"}));

    m_emulator.clearTranscript();
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, sxga), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({":RFFFE00", ":WFFFE02"}));
    EXPECT_EQ(m_rig.bed.waits().count(3, 0), 1);
}

TEST_F(HitachCompatTest, TheFactoryCreatesItForModule14)
{
    SafePointer<ISensorController> controller = SenseControllerFactory::create(14);
    EXPECT_NE(dynamic_cast<HitachCompatSenseController*>(&*controller), nullptr);
    EXPECT_EQ(controller->getSensorType(), 14);
}

}  // namespace
