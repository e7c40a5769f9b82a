/*
 * These tests drive HitachSenseController against an emulated register module and compare the
 * exact frames it sends, the waits it makes and the values it keeps. The fixture brings the
 * controller up once and stops its threads, so a test runs a thread's pass by calling its body
 * itself. Frames, waits and driver calls pile up in shared logs, so a test clears them before the
 * step it wants to measure. Two tests use hooks to start a second thread in the middle of a pass
 * or a set and show that the later one waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include "platform/sensorhost/DriverCallLog.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/modules/HitachSenseController.h"
#include "tests/sensor/modules/HitachiAsciiFixture.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/OnceHook.h"

namespace {

typedef std::vector<std::string> Frames;

// The using declarations make inherited members public, so that tests can set up state and check
// it without going through the module. The two overrides are the points where the controller lets
// a test step in.
class HitachUnderTest : public WithLogs<HitachSenseController> {
public:
    using HitachSenseController::m_nCameraMode;
    using HitachSenseController::m_nDNState;
    using HitachSenseController::m_nThirdGeneration;
    using HitachSenseController::m_pCameraModeThread;
    using HitachSenseController::m_pGetDNThread;
    using HitachSenseController::m_pSensorUserValueCache;
    using HitachSenseController::m_SensorStatus;

    // Runs p_hook once, in the next pass of "threadBody" right after its
    // read of the mode.
    void onCameraModeRead(const std::function<void()>& p_hook)
    {
        m_hook.set(p_hook);
    }
    // Runs p_hook once, in the next set of the noise filter's mode 2 between
    // the send of the level and the store of the mode.
    void onTNFLevelSent(const std::function<void()>& p_hook)
    {
        m_tnfHook.set(p_hook);
    }

protected:
    // Runs on the thread that makes the pass, so a hook that blocks holds the pass between its
    // read and its send.
    void cameraModeRead(int) override
    {
        m_hook.run();
    }
    void tnfLevelSent() override
    {
        m_tnfHook.run();
    }

private:
    // Each point has its own hook, so arming one leaves the other idle.
    OnceHook m_hook;
    OnceHook m_tnfHook;
};

class HitachTest : public HitachiAsciiFixture<HitachUnderTest> {
protected:
    // The base class has already built the rig, the emulator and the controller. The threads are
    // stopped so that they add no frames or waits of their own, and the status is then set by
    // hand, because get and set calls answer 0 while it is NotInit. Clearing both logs last keeps
    // the traffic of the init out of each test's counts.
    HitachTest()
    {
        m_rig.attach(m_controller);
        m_nInit = m_controller.initController(0, module("isInfrared=1"));
        m_controller.stopThreads();
        m_controller.m_SensorStatus = ISensorController::InitSuccess;
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
    }
    ~HitachTest() noexcept override {}
};

TEST_F(HitachTest, WritesBecomeTheirCommands)
{
    // Each row is one set on a cache holding just the listed pairs. Id 15 picks the register for
    // id 1: value 100 goes to FD9E as FF with 15 at 0, and 50 goes to FDAE as 7F with 15 at 1. For
    // id 7, the value 28 goes out as 0380 (28 times 32) in the wide frame and as 70 (28 times 4)
    // in the other.
    const struct {
        int id;
        int value;
        std::vector<std::pair<int, int> > cached;
        // 1 for a set that was taken, even if the cached mode holds its frames back; 0 for a
        // refused one. A refusal can come after frames went out: id 15 set to 0 sends two, then
        // fails with no value cached for id 7.
        int result;
        Frames frames;
    } cases[] = {
        {1, 100, {{15, 0}}, 1, {":WFD9EFF"}},
        {1, 50, {{15, 1}}, 1, {":WFDAE7F"}},
        {1, 101, {{15, 0}}, 0, {}},
        {1, 50, {}, 0, {}},
        {2, 100, {}, 1, {":WFBFF02", ":WFBF93F"}},
        {3, 100, {}, 1, {":WFC10FF", ":WFC11FF"}},
        {4, 50, {}, 1, {":WFC1274", ":WFC136E", ":WFC145C"}},
        {4, 1, {}, 1, {":WFC1202", ":WFC1302", ":WFC1401"}},
        {4, 0, {}, 0, {}},
        {4, 51, {}, 0, {}},
        {6, 3, {{9, 2}}, 1, {":WFCC821"}},
        {6, 3, {}, 0, {}},
        {6, 4, {{10, 3}}, 1, {":WFCC807", ":WFCC905"}},
        // A kept shutter out of range (a file of an older version) is skipped.
        {6, 4, {{10, 15}}, 1, {":WFCC807"}},
        {6, 5, {}, 0, {}},
        {7, 28, {{6, 0}, {15, 0}}, 1, {":wFD460380", ":WFA2070"}},
        {7, 28, {{6, 2}, {15, 0}}, 1, {}},
        {7, 64, {{6, 0}, {15, 0}}, 0, {}},
        {7, -1, {{6, 0}, {15, 0}}, 0, {}},
        {8, 1, {{11, 1}}, 1, {}},
        {8, 1, {{11, 0}, {6, 4}}, 1, {}},
        {8, 1, {{11, 0}, {6, 0}}, 1, {":WFF4C01"}},
        {8, 1, {}, 0, {}},
        {9, 3, {{6, 1}}, 1, {}},
        {9, 3, {{6, 2}}, 1, {":WFCC820"}},
        {9, 4, {{6, 3}}, 0, {}},
        {10, 3, {{6, 4}}, 1, {":WFCC905"}},
        {10, 3, {{6, 0}}, 1, {}},
        {10, 15, {{6, 4}}, 0, {}},
        {11, 1, {{8, 1}}, 1, {}},
        {11, 1, {{8, 0}}, 1, {":WFECE02"}},
        // Off or on: another value is refused, whatever the wide dynamic
        // range; so are the wide dynamic range and the picture mode.
        {11, 2, {{8, 1}}, 0, {}},
        {11, 2, {{8, 0}}, 0, {}},
        {8, 2, {{11, 1}}, 0, {}},
        {8, 2, {{11, 0}, {6, 0}}, 0, {}},
        {15, 2, {{1, 50}, {7, 28}}, 0, {}},
        {12, 3, {}, 1, {":WFF3100", ":WFF3001"}},
        {12, 4, {}, 0, {}},
        {13, 5, {}, 1, {":WE1F7F2"}},
        // A focus mode out of range is refused before the registers are cleared.
        {14, 9, {}, 0, {}},
        {14, -1, {}, 0, {}},
        {14, 3, {}, 1, {":WFF0E00", ":WF8E000", ":WF8E003"}},
        {15, 1, {{1, 50}, {7, 28}}, 1, {":WFF6002", ":WFDAE7F", ":WFF6D70"}},
        // The camera modes 2 and 3 keep the maximum gain back.
        {15, 1, {{1, 50}, {7, 28}, {6, 3}}, 1, {":WFF6002", ":WFDAE7F"}},
        {15, 0, {{1, 50}}, 0, {":WFF6001", ":WFD9E7F"}},
        {16, 100, {}, 1, {":WFBFF02", ":WFBF63F"}},
    };
    for (const auto& entry : cases) {
        // Without this, pairs of an earlier row could satisfy a row that expects a refusal for a
        // missing value. The emulator's registers are not reset between rows.
        m_controller.m_pSensorUserValueCache->clear();
        for (const auto& pair : entry.cached) {
            m_controller.m_pSensorUserValueCache->setSensorValue(pair.first, pair.second);
        }
        m_emulator.clearTranscript();
        m_rig.bed.waits().clear();
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result)
            << entry.id << "," << entry.value;
        EXPECT_EQ(m_emulator.frames(), entry.frames) << entry.id << "," << entry.value;
        // The result doubles as the expected number of waits: a taken set makes one wait of (0,
        // 30000) even when it sends nothing, and a refused set makes none.
        EXPECT_EQ(m_rig.bed.waits().count(0, 30000), entry.result) << entry.id;
    }
    // Checks that the emulator took the wide frame as one 16-bit value. Just one row writes FD46,
    // so its 0x380 is still there after the rows that follow.
    int wide = -1;
    m_emulator.withLink(
        [&](EmulatedLink& p_link) { wide = static_cast<HitachiAsciiEmulatedLink&>(p_link).wideValue(0xFD46); });
    EXPECT_EQ(wide, 0x380);
}

TEST_F(HitachTest, ReadsAreFixedAndLeaveTheCameraModeAlone)
{
    const int expected[][2] = {{1, 56}, {2, 36}, {3, 49}, {4, 50}, {6, 0},  {7, 28}, {8, 0}, {9, 2},
                               {10, 5}, {11, 0}, {12, 0}, {13, 5}, {14, 1}, {15, 0}, {16, 68}};
    for (const auto& pair : expected) {
        // Starts at a value that no row expects, so a read that leaves it untouched fails.
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(pair[0], value), 1) << pair[0];
        EXPECT_EQ(value, pair[1]) << pair[0];
    }
    // Reading id 6 answered 0 above, yet the kept mode is still the -1 it has before any set.
    EXPECT_EQ(m_controller.m_nCameraMode, -1);
    int value = 0;
    // For an id the controller does not know, a read answers 0 but a set answers -1, which tells
    // it apart from a refused value.
    EXPECT_EQ(m_controller.getParameterFromSensor(5, value), 0);
    EXPECT_EQ(m_controller.getParameterFromSensor(18, value), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(5, 1), -1);
    EXPECT_EQ(m_controller.setParameterToSensor(18, 1), -1);
    m_controller.m_SensorStatus = ISensorController::NotInit;
    EXPECT_EQ(m_controller.getParameterFromSensor(500, value), 0);
    EXPECT_EQ(m_controller.setParameterToSensor(500, 1), 0);
    // The transcript was not cleared in this test, so this covers the reads above too: their
    // values are answered without asking the module.
    EXPECT_TRUE(m_emulator.frames().empty());
}

TEST_F(HitachTest, ThreadPassesReapplyTheModeAndMirrorTheDayNightState)
{
    // No mode has been set yet, so the pass has nothing to send again.
    m_controller.threadBody();
    EXPECT_TRUE(m_emulator.frames().empty());
    m_controller.m_pSensorUserValueCache->setSensorValue(9, 3);
    ASSERT_EQ(m_controller.setCameraMode(2), 1);
    // Drops the frames of the set itself, so that the one frame below can only come from the pass.
    // It carries 20 for mode 2 with 3 cached for id 9.
    m_emulator.clearTranscript();
    m_rig.bed.waits().clear();
    m_controller.threadBody();
    EXPECT_EQ(m_emulator.frames(), Frames({":WFCC820"}));
    EXPECT_EQ(m_rig.bed.waits().count(1, 0), 60);

    m_emulator.clearTranscript();
    m_rig.bed.waits().clear();
    setRegister(0xFFE7, 0);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    // A value of 2 is not a state the pass accepts: it logs the value and keeps the earlier 0.
    setRegister(0xFFE7, 2);
    m_controller.getDNbody();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    EXPECT_NE(m_rig.bed.errorLog().find("get nGetValue failed ,nGetValue = 2"), std::string::npos);
    // The waits of both passes since the last clear are counted together.
    EXPECT_EQ(m_rig.bed.waits().count(1, 0), 4);
    // The module stops answering, so the next pass takes its path for a failed read.
    m_emulator.injectFault(ModuleEmulator::Silent, -1);
    m_controller.getDNbody();
    EXPECT_NE(m_rig.bed.errorLog().find("recvData @getDNbody failed"), std::string::npos);
}

// A host set of the camera mode started by the thread's pass between its
// read of the mode and its send, and given 200 ms there: it waits for the
// pass, so the module, the kept mode and the next pass follow the cache.
TEST_F(HitachTest, AHostSetOfTheModeDuringAPassOfTheThreadStays)
{
    m_controller.m_pSensorUserValueCache->setSensorValue(9, 3);
    ASSERT_EQ(m_controller.setParameter(6, 2), 1);
    // Declared outside the hook on purpose. The destructor of a future from std::async waits for
    // its task, so a local one would hold the hook until the set ended, while the set waits for
    // the pass that the hook is holding.
    std::future<int> host;
    // A value the wait cannot give for a task launched with launch::async, so a hook that never
    // ran does not look like a timeout.
    std::future_status inside = std::future_status::deferred;
    m_controller.onCameraModeRead([&] {
        host = std::async(std::launch::async, [&] { return m_controller.setParameter(6, 1); });
        // The wait is bounded, so the pass goes on after it and lets the set finish.
        inside = host.wait_for(std::chrono::milliseconds(200));
    });
    m_controller.threadBody();
    ASSERT_TRUE(host.valid());
    EXPECT_EQ(host.get(), 1);
    EXPECT_EQ(inside, std::future_status::timeout);
    const auto held = [&] {
        int value = -1;
        m_emulator.withLink(
            [&](EmulatedLink& p_link) { value = static_cast<HitachiAsciiEmulatedLink&>(p_link).registerValue(0xFCC8); });
        return value;
    };
    int cached = -1;
    EXPECT_EQ(m_controller.getParameter(6, cached), 1);
    EXPECT_EQ(cached, 1);
    // Mode 1 writes 0x01. Had the pass sent its older mode last, the register would hold 0x20.
    EXPECT_EQ(held(), 0x01);
    EXPECT_EQ(m_controller.m_nCameraMode, 1);
    // A further pass sends the kept mode again, which would bring a stale one back to the module.
    m_controller.threadBody();
    EXPECT_EQ(held(), 0x01);
}

// A pass of the ISP table started by a host set of the noise filter's mode
// 2 between the send of the level (0: off) and the store of the mode, and
// given 200 ms there: it waits for the set, so the filter stays off, also
// after the next pass, while the table would turn it on at night.
TEST_F(HitachTest, AnISPPassDuringAHostSetOfTheNoiseFilterModeLeavesIt)
{
    m_rig.bed.writeISPTable("time=\"2\"", "<Configure name=\"DN\" enable=\"true\">\n"
                                           "  <Configure name=\"night\" min=\"0\" max=\"1\">\n"
                                           "    <ConfigItem name=\"A0\" value=\"40\"/>"
                                           "<ConfigItem name=\"TM\" value=\"7\"/>\n"
                                           "  </Configure>\n"
                                           "</Configure>\n");
    testing::internal::CaptureStdout();
    ASSERT_EQ(m_controller.ISPParamThreadInit(), 1);
    testing::internal::GetCapturedStdout();
    // The thread that follows this state is stopped, so the test sets it by hand.
    m_controller.m_nDNState = 0;
    // Mode 0 leaves the filter to the table, so the set below starts from a mode in which a pass
    // would act.
    ASSERT_EQ(m_controller.setParameter(17, 0), 1);
    // Kept outside the hook for the same reason as in the test above: its destructor would wait
    // for a pass that cannot end yet.
    std::future<void> pass;
    std::future_status inside = std::future_status::deferred;
    m_controller.onTNFLevelSent([&] {
        pass = std::async(std::launch::async, [&] { m_controller.ISPParamBody(); });
        inside = pass.wait_for(std::chrono::milliseconds(200));
    });
    DriverCallLog::clear();
    EXPECT_EQ(m_controller.setParameter(17, 2), 1);
    ASSERT_TRUE(pass.valid());
    pass.get();
    EXPECT_EQ(inside, std::future_status::timeout);
    m_controller.ISPParamBody();
    // Exactly one call is expected from the set and both passes. A pass that slipped in, or one
    // that ignored mode 2, would add the table's calls to the list.
    EXPECT_EQ(DriverCallLog::callTexts("DRV_SetKTNF"), Frames({"DRV_SetKTNFWorkMode(0)"}));
}

// The camera mode thread runs only for the row with both settings off, while the day/night thread
// runs in all three. The key isThridGeneration must keep this spelling, as the controller reads it
// so.
TEST_F(HitachTest, InitStartsTheThreadsTheModuleNeeds)
{
    const struct {
        std::string detail;
        bool cameraModeThread;
        int thirdGeneration;
    } cases[] = {
        {"isInfrared=0", true, 0},
        {"isInfrared=1", false, 0},
        {"isInfrared=0;isThridGeneration=1", false, 1},
    };
    for (const auto& entry : cases) {
        HitachUnderTest controller;
        m_rig.attach(controller);
        ASSERT_EQ(controller.initController(0, module(entry.detail)), 1);
        EXPECT_EQ(controller.m_pCameraModeThread->isRunning(), entry.cameraModeThread) << entry.detail;
        EXPECT_TRUE(controller.m_pGetDNThread->isRunning());
        EXPECT_EQ(controller.m_nThirdGeneration, entry.thirdGeneration);
        controller.stopThreads();
        EXPECT_FALSE(controller.m_pGetDNThread->isRunning());
    }
    HitachUnderTest controller;
    m_rig.attach(controller);
    // Built through the rig directly, because the fixture's helper always gives four line
    // settings. With three, the init answers 0 and logs nRet=3.
    EXPECT_EQ(controller.initController(0, m_rig.module("RS485=" + m_emulator.slaveName() + ";isInfrared=0",
                                                        "RS485=9600,8,1")),
              0);
    EXPECT_NE(m_rig.bed.errorLog().find("parse RS485 param failed,nRet=3"), std::string::npos);
}

TEST_F(HitachTest, TheVideoSystemFollowsTheModuleState)
{
    VideoResolution hd;
    hd.setVideoWidth(1280);
    hd.setVideoHeight(720);
    VideoResolution sxga;
    sxga.setVideoWidth(1280);
    sxga.setVideoHeight(960);
    VideoResolution fullHd;
    fullHd.setVideoWidth(1920);
    fullHd.setVideoHeight(1080);
    EXPECT_EQ(m_controller.setSensorVideoSystem(2, fullHd), 1);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, sxga), 0);
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, fullHd), 0);
    // None of the three calls reached the module, neither the accepted one nor the two refused.
    EXPECT_TRUE(m_emulator.frames().empty());

    // The registers already hold what this system and size need, so the controller reads both and
    // writes nothing.
    setRegister(0x1701, 0x01);
    setRegister(0xFCC0, 0x00);
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, hd), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({":R170100", ":RFCC000"}));

    m_emulator.clearTranscript();
    // Now both registers differ, so the same two reads are followed by three writes and one wait
    // of (10, 0).
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, sxga), 1);
    EXPECT_EQ(m_emulator.frames(), Frames({":R170100", ":RFCC000", ":W1701FF", ":WFCC001", ":WFCAC00"}));
    EXPECT_EQ(m_rig.bed.waits().count(10, 0), 1);

    m_controller.m_nThirdGeneration = 1;
    setRegister(0x1701, 0xFF);
    // Moves the register off the 0x01 that the last switch wrote, so that there is something to
    // change. A third generation module then gets the wait of (20, 0).
    setRegister(0xFCC0, 0x02);
    m_rig.bed.waits().clear();
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, sxga), 1);
    EXPECT_EQ(m_rig.bed.waits().count(20, 0), 1);
}

TEST_F(HitachTest, TheCompletionNoticeGoesOnlyToThirdGenerationModules)
{
    // Generation 2 goes first: the call still answers 1, and a frame sent by mistake would show up
    // in the list compared below.
    m_controller.m_nThirdGeneration = 2;
    EXPECT_EQ(m_controller.NotifySensorInitComplate(), 1);
    m_controller.m_nThirdGeneration = 1;
    EXPECT_EQ(m_controller.NotifySensorInitComplate(), 1);
    // Gives the frame time to arrive before the transcript is compared.
    m_emulator.waitForFrames(1, 500);
    EXPECT_EQ(m_emulator.frames(), Frames({":rE1ED0000"}));
}

TEST(HitachFactory, Module7)
{
    SafePointer<ISensorController> controller = SenseControllerFactory::create(7);
    // The cast gives null for any other controller type, so this checks which class number 7
    // builds.
    EXPECT_NE(dynamic_cast<HitachSenseController*>(&*controller), nullptr);
}

}  // namespace
