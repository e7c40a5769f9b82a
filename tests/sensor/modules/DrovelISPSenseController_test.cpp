/*
 * Checks which library calls an ISP controller makes for each setting, and how it reads, refuses
 * and locks, with a call log in place of the hardware library. The fixture marks a controller as
 * initialised and empties the log before each test. Results scripted with DriverCallLog::setResult
 * feed the controller's reads and failures, while calls() hands over the recorded texts and clears
 * them. The threaded tests stop the controller at a hook inside a day or night entry and start a
 * host set there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "platform/sensorhost/DriverCallLog.h"
#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorCache.h"
#include "sensor/core/SensorLog.h"
#include "sensor/modules/DrovelISPSenseController.h"
#include "technic/FirmwarePath.h"
#include "tests/sensor/support/OnceHook.h"
#include "tests/sensor/support/PairLockOrder.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"

namespace {

typedef std::vector<std::string> Calls;

class TestISP : public DrovelISPSenseController {
public:
    using DrovelISPSenseController::m_objDNMutex;
    using DrovelISPSenseController::m_objPairLock;

    TestISP() : DrovelISPSenseController(5)
    {
        m_pErrorLog->init(firmwarePath(kErrorLogPath).c_str(), 1 << 20, 1);
    }
    void ready()
    {
        m_SensorStatus = InitSuccess;
    }
    // Fills the cache without a driver call. Other sets consult it: the transitions compare
    // against ids 11 and 12, and the noise reduction mode takes its strength from id 35.
    void cache(int p_nId, int p_nValue)
    {
        m_pSensorUserValueCache->setSensorValue(p_nId, p_nValue);
    }
    void setDNState(int p_nState)
    {
        m_nDNState = p_nState;
    }
    int hdrMode() const
    {
        return m_nHDRMode;
    }
    int tnf() const
    {
        return m_nTNFEnable;
    }
    const int* gpio() const
    {
        return m_nGPIO;
    }
    // Runs p_hook once, in the next day or night entry right after its read
    // of the HDR mode.
    void onHDRModeRead(const std::function<void()>& p_hook)
    {
        m_hook.set(p_hook);
    }

protected:
    void hdrModeRead(int) override
    {
        m_hook.run();
    }

private:
    OnceHook m_hook;
};

class ISPTest : public ::testing::Test {
protected:
    ISPTest() : m_uart(new ScriptedUART()), m_gpio(new FakeGPIO())
    {
        m_controller.setOperator(m_uart, m_gpio);
        m_controller.ready();
        DriverCallLog::clear();
    }
    ~ISPTest() noexcept override {}

    // Gathers the texts by name prefix, group after group, so a DRV_displaySetMode text stands
    // behind the DvAewb_ texts whatever the real order was. It also empties the log, so a second
    // call in a row returns nothing.
    Calls calls()
    {
        Calls texts = DriverCallLog::callTexts("DvAewb_");
        for (const std::string& text : DriverCallLog::callTexts("DRV_displaySetMode")) {
            texts.push_back(text);
        }
        for (const std::string& text : DriverCallLog::callTexts("dvaewb_")) {
            texts.push_back(text);
        }
        DriverCallLog::clear();
        return texts;
    }

    // Members are built in this order and destroyed in reverse, so the test bed is there before
    // the controller and outlives it.
    SensorTestBed m_bed;
    SafePointer<IUARTController> m_uart;
    SafePointer<IGPIO> m_gpio;
    TestISP m_controller;
};

// The rows share one controller and some build on the row before, so their order matters. Id 27
// set to 5 gives 81, which is 5 * 16 plus the 1 just written by id 26. Id 36 set to 255 gives
// 16713472, which is 255 * 65536 plus the 7 * 256 left by id 35.
TEST_F(ISPTest, DriverCallsPerId)
{
    const struct {
        int id;
        int value;
        Calls calls;
    } cases[] = {
        {1, 60, {"DvAewb_UiSetBrtness(60)"}},
        {2, 40, {"DvAewb_UiSetSatDgr(40)"}},
        {3, 41, {"DvAewb_UiSetContrast(41)"}},
        {4, 1, {"DvAewb_UiSetGainCtrlMode(1)"}},
        {5, 7, {"DvAewb_UiSetMaxGain4Auto(7)"}},
        {6, 8, {"DvAewb_UiSetFixGain4Manu(8)"}},
        {7, 0, {"DvAewb_UiSetShutrCtrlMode(0)"}},
        {8, 9, {"DvAewb_UiSetMaxShutr4Auto(9)"}},
        {9, 10, {"DvAewb_UiSetFixShutr4Manu(10)"}},
        {11, 100, {"DvAewb_UiSetDayToNightTransition(100)"}},
        {12, 50, {"DvAewb_UiSetNightToDayTransition(50)"}},
        {13, 3, {"DvAewb_UiSetSharpness(3)"}},
        {15, 0, {"DvAewb_UiSetNightColorMode(1,0)"}},
        {16, 4, {"DvAewb_UiSetIncreaseValue(4)"}},
        {18, 1, {"DvAewb_UiSetIrisCtrlMod(1)"}},
        {23, 2, {"DvAewb_UiSetVideoSystem(2)"}},
        {23, 0, {"DvAewb_UiSetVideoSystem(0)", "DRV_displaySetMode(1)"}},
        {24, 1, {"DvAewb_UiSetHlcCtrl(1)"}},
        {25, 2, {"DvAewb_UiSetAeCtrlMode(2)"}},
        {26, 1, {"DvAewb_UiSetWbCtrlMode(1)"}},
        {27, 5, {"DvAewb_UiSetWbCtrlMode(81)"}},
        {30, 1, {"DvAewb_UiSetMirrorFlipMode(2)"}},
        {30, 2, {"DvAewb_UiSetMirrorFlipMode(1)"}},
        {33, 1, {"DvAewb_UiSetHdrMode(16)"}},
        {35, 7, {"DvAewb_UiSetNrCtrl(1792)"}},
        {36, 255, {"DvAewb_UiSetNrCtrl(16713472)"}},
        {39, 1, {"dvaewb_ioctrlParam(0,0,1)"}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), 1) << entry.id;
        EXPECT_EQ(calls(), entry.calls) << entry.id << "=" << entry.value;
    }
    int frequency = -1;
    EXPECT_EQ(m_controller.getParameterFromSensor(23, frequency), 1);
    EXPECT_EQ(frequency, 0);
}

// Library results of 1 and of -1 both count as failures here. A refused or failed set returns 0,
// whereas an id without a setter returns -1; id 14 is one of those, although it can be read.
TEST_F(ISPTest, RefusalsAndLibraryFailures)
{
    DriverCallLog::setResult("DvAewb_UiSetBrtness", 1);
    DriverCallLog::setResult("DvAewb_UiSetMaxGain4Auto", -1);
    DriverCallLog::setResult("dvaewb_ioctrlParam", -1);
    const struct {
        int id;
        int value;
        int result;
        std::vector<const char*> lines;
    } cases[] = {
        {1, 5, 0, {"setBrightness failed"}},
        {4, 2, 0, {"no such gain mode value(2)", "setGainMode failed "}},
        {5, 3, 0, {"DvAewb_UiSetMaxGain4Auto failed Gain=3", "setMaxGain failed "}},
        {7, 3, 0, {"set shutter mode(3) failed", "setShutterMode failed "}},
        {28, 101, 0, {"p_nRedGain is out of range", "setRedGain failed"}},
        {30, 4, 0, {"CommonOperator.setMirrorMode Error: value(4)", "setMirrorMode failed"}},
        {33, 2, 0, {"setHDRMode out of range,setHDRMode=2", "setHDRRunMode failed"}},
        {39, 1, 0, {"setDoorMode error!", "setDoorMode failed"}},
        {39, 2, 0, {"setDoorMode out of range,p_nMode=2"}},
        {35, 256, 0, {"p_nNRManual(256) is out of range"}},
        {36, 300, 0, {"p_nNRAuto(300) is out of range"}},
        // No noise reduction mode beyond 2: nothing is called.
        {34, 3, 0, {"setNRMode failed"}},
        {34, -1, 0, {"setNRMode failed"}},
        {14, 1, -1, {"paramid=14 error "}},
        {63, 1, -1, {"paramid=63 error "}},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(m_controller.setParameterToSensor(entry.id, entry.value), entry.result) << entry.id;
        for (const char* line : entry.lines) {
            EXPECT_NE(m_bed.errorLog().find(line), std::string::npos) << line;
        }
    }
    // Nothing refused reached the library's settings words.
    for (const std::string& call : calls()) {
        // Several ids share each of these two words, so a refused value that got through would
        // disturb its neighbours. Other names are not searched, because calls that the library
        // itself failed may be in the list.
        EXPECT_EQ(call.find("SetNrCtrl"), std::string::npos) << call;
        EXPECT_EQ(call.find("SetWbCtrlMode"), std::string::npos) << call;
    }
}

TEST_F(ISPTest, SettingsWordsFollowTheLibrary)
{
    // Four settings share this word: id 26 in the lowest four bits, id 27 from bit 4, id 28 from
    // bit 8 and id 29 from bit 16. It therefore reads as 5, 0, 50 and 100.
    DriverCallLog::setResult("DvAewb_UiGetWbCtrlMode", 100 * 65536 + 50 * 256 + 5);
    const struct {
        int id;
        int value;
    } fields[] = {{29, 100}, {26, 5}, {27, 0}, {28, 50}};
    for (const auto& entry : fields) {
        int value = -1;
        EXPECT_EQ(m_controller.getParameterFromSensor(entry.id, value), 1);
        EXPECT_EQ(value, entry.value) << entry.id;
    }
    DriverCallLog::setResult("DvAewb_UiGetWbCtrlMode", 1);
    int value = 0;
    m_controller.getParameterFromSensor(26, value);
    calls();
    // The set changes its own field in the word the library reports, here 1, so 50 * 256 + 1 =
    // 12801 is sent. Starting from zero would lose the 1.
    EXPECT_EQ(m_controller.setParameterToSensor(28, 50), 1);
    EXPECT_EQ(calls(), Calls{"DvAewb_UiSetWbCtrlMode(12801)"});  // 0x3201

    int word = 0x12345678;
    // The bit bounds are given high first here but low first to getAppointValue below. Bits 4-7 of
    // 0x12345678 hold 7 and become 0xA; the other digits stay.
    EXPECT_EQ(m_controller.modifyAppointValue(word, 0xA, 7, 4), 1);
    EXPECT_EQ(word, 0x123456A8);
    EXPECT_EQ(m_controller.getAppointValue(word, value, 4, 7), 1);
    EXPECT_EQ(value, 0xA);
    EXPECT_EQ(m_controller.getAppointValue(-1, value, 0, 31), 1);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(m_controller.getAppointValue(word, value, 0, 32), 0);
    EXPECT_EQ(m_controller.modifyAppointValue(word, 1, -1, 3), 0);
    EXPECT_NE(m_bed.errorLog().find("modifyAppointValue() parameter error"), std::string::npos);
}

// Id 11 must stay above id 12, and each set compares its new value with the cached value of the
// other. Equal values are refused as well: 150 fails against a cached 150, while 110 passes.
TEST_F(ISPTest, TransitionsKeepTheirOrder)
{
    m_controller.cache(12, 120);
    EXPECT_EQ(m_controller.setParameterToSensor(11, 100), 0);
    EXPECT_NE(m_bed.errorLog().find("ntd=120,dtn=100"), std::string::npos);
    m_controller.cache(11, 150);
    EXPECT_EQ(m_controller.setParameterToSensor(12, 150), 0);
    EXPECT_NE(m_bed.errorLog().find("dtn=150,ntd=150"), std::string::npos);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(m_controller.setParameterToSensor(12, 110), 1);
}

// Modes 1 and 2 each take two sends. With 7 cached for id 35, mode 1 sends 1 and then 7 * 256 + 1
// = 1793. Mode 2 starts from that 1793 and ends at 1, with the strength in bits 8-15 cleared. Mode
// 0 sends a single 0.
TEST_F(ISPTest, NoiseReductionModes)
{
    m_controller.cache(35, 7);
    EXPECT_EQ(m_controller.setParameterToSensor(34, 1), 1);
    EXPECT_EQ(calls(), (Calls{"DvAewb_UiSetNrCtrl(1)", "DvAewb_UiSetNrCtrl(1793)"}));
    EXPECT_EQ(m_controller.setParameterToSensor(34, 2), 1);
    EXPECT_EQ(calls(), (Calls{"DvAewb_UiSetNrCtrl(1793)", "DvAewb_UiSetNrCtrl(1)"}));
    EXPECT_EQ(m_controller.setParameterToSensor(34, 0), 1);
    EXPECT_EQ(calls(), Calls{"DvAewb_UiSetNrCtrl(0)"});
}

TEST_F(ISPTest, Readers)
{
    DriverCallLog::setResult("DvAewb_UiGetGainCtrlMode", 2);
    DriverCallLog::setResult("DvAewb_UiGetBrtness", 33);
    // The reads use the same layout as the sets: 0x14 in bits 8-15 belongs to id 35 and 0xC8 in
    // bits 16-23 to id 36.
    DriverCallLog::setResult("DvAewb_UiGetNrCtrl", 0x00C81401);
    int value = -5;
    EXPECT_EQ(m_controller.getParameterFromSensor(4, value), 0);
    EXPECT_NE(m_bed.errorLog().find("getGainModeFailed mode=2"), std::string::npos);
    EXPECT_NE(m_bed.errorLog().find("getGainMode failed "), std::string::npos);
    const struct {
        int id;
        int value;
    } cases[] = {{14, 0}, {16, 16}, {39, 1}, {1, 33}, {30, 0}, {34, 0}, {35, 0x14}, {36, 0xC8}, {18, 0}, {32, 0}};
    for (const auto& entry : cases) {
        EXPECT_EQ(m_controller.getParameterFromSensor(entry.id, value), 1) << entry.id;
        EXPECT_EQ(value, entry.value) << entry.id;
    }
    EXPECT_EQ(m_controller.getParameterFromSensor(17, value), 0);
    EXPECT_NE(m_bed.errorLog().find("paramid=17 error "), std::string::npos);
}

// A description needs isInfrared, autoIris and three GPIO numbers; nRet=2 is the count that could
// be parsed. HDR and TNF may be left out and then count as 0, while HDR=1 makes id 32 read 2.
TEST_F(ISPTest, ModuleDescription)
{
    const struct {
        const char* detail;
        int result;
        const char* line;
    } cases[] = {
        {"isInfrared=1;autoIris=1;GPIO=1,2,1;HDR=1;TNF=1", 1, nullptr},
        {"isInfrared=0;autoIris=0;GPIO=1,2,1", 1, nullptr},
        {"isInfrared=0;autoIris=0;GPIO=1,2", 0, "parse GPIO param failed,nRet=2"},
        {"isInfrared=0;GPIO=1,2,1", 0, "get autoIris from detail failed"},
        {"autoIris=0;GPIO=1,2,1", 0, "get isInfrared from detail failed"},
        {"isInfrared=0;autoIris=0", 0, "get GPIO from detail failed"},
    };
    for (const auto& entry : cases) {
        TestISP controller;
        controller.setOperator(m_uart, m_gpio);
        ModuleConfigure module;
        module.setDetail(entry.detail);
        EXPECT_EQ(controller.initController(0, module), entry.result) << entry.detail;
        if (entry.line != nullptr) {
            EXPECT_NE(m_bed.errorLog().find(entry.line), std::string::npos) << entry.line;
        }
        if (entry.result == 1) {
            EXPECT_EQ(controller.gpio()[1], 2);
            controller.ready();
            int value = -1;
            controller.getParameterFromSensor(32, value);
            EXPECT_EQ(value, std::string(entry.detail).find("HDR=1") != std::string::npos ? 2 : 0);
            controller.getParameterFromSensor(18, value);
            EXPECT_EQ(value, std::string(entry.detail).find("autoIris=1") != std::string::npos ? 1 : 0);
            EXPECT_EQ(controller.tnf(), std::string(entry.detail).find("TNF=1") != std::string::npos ? 1 : 0);
            // Picture and filter were switched to day.
            const Calls made = calls();
            EXPECT_NE(std::find(made.begin(), made.end(), "DvAewb_UiSetDayNightStat(0)"), made.end());
        }
    }
}

// Gains from 180 up give state 0 and gains from 120 down give state 1, limits included. In between
// the read still returns 1 but leaves the caller's variable alone, so the 7 survives a gain of
// 150. A gain hovering around one limit thus does not flip the state.
TEST_F(ISPTest, DayNightFromTheGain)
{
    DriverCallLog::setResult("DvAewb_UiGetDayToNightTransition", 180);
    DriverCallLog::setResult("DvAewb_UiGetNightToDayTransition", 120);
    const struct {
        int gain;
        int state;
    } cases[] = {{200, 0}, {180, 0}, {100, 1}, {120, 1}, {150, 7}};
    for (const auto& entry : cases) {
        DriverCallLog::setResult("DvAewb_UiGetGain", entry.gain);
        int state = 7;
        EXPECT_EQ(m_controller.getDNStatusFromSensor(state), 1);
        EXPECT_EQ(state, entry.state) << entry.gain;
    }
    // The results fit ISO * 100 / 4096 in whole numbers: 8192 gives 200, and 40 gives 0 because
    // 0.97 is cut off.
    for (const auto& entry : std::vector<std::pair<int, int>>{{4096, 100}, {40, 0}, {8192, 200}}) {
        DriverCallLog::setResult("DvAewb_UiGetIso", entry.first);
        int gain = -1;
        EXPECT_EQ(m_controller.getCurrentGain(gain), 1);
        EXPECT_EQ(gain, entry.second);
    }
    EXPECT_EQ(m_controller.turnPictureToNight(), 1);
    EXPECT_EQ(m_controller.turnPictureToDay(), 1);
    EXPECT_EQ(calls(), (Calls{"DvAewb_UiSetDayNightStat(1)", "DvAewb_UiSetDayNightStat(0)"}));
}

// Mode 3 stays 3 in the member, while the driver gets the value for the current state, 2 for state
// 0. Ids 32 and 33 share one word: run mode 1 adds 16 and makes it 18, and the later mode 1 keeps
// that 16 and sends 17.
TEST_F(ISPTest, HDRModes)
{
    m_controller.setDNState(0);
    EXPECT_EQ(m_controller.setParameterToSensor(32, 3), 1);
    EXPECT_EQ(calls(), Calls{"DvAewb_UiSetHdrMode(2)"});
    EXPECT_EQ(m_controller.hdrMode(), 3);
    EXPECT_EQ(m_controller.setParameterToSensor(33, 1), 1);
    EXPECT_EQ(calls(), Calls{"DvAewb_UiSetHdrMode(18)"});
    EXPECT_EQ(m_controller.setParameterToSensor(32, 1), 1);
    EXPECT_EQ(calls(), Calls{"DvAewb_UiSetHdrMode(17)"});
    EXPECT_EQ(m_controller.hdrMode(), 1);
    for (int mode : {4, -1}) {
        EXPECT_EQ(m_controller.setParameterToSensor(32, mode), 0);
        EXPECT_NE(m_bed.errorLog().find("setHDRMode out of range,setHDRMode=" + std::to_string(mode)),
                  std::string::npos);
    }
    // State -1 gives mode 3 nothing to follow, so the set is refused before a driver call and the
    // member keeps the 1 from before.
    m_controller.setDNState(-1);
    EXPECT_EQ(m_controller.setParameterToSensor(32, 3), 0);
    EXPECT_NE(m_bed.errorLog().find("setHDRMode failed"), std::string::npos);
    EXPECT_EQ(m_controller.hdrMode(), 1);
    EXPECT_TRUE(calls().empty());
}

// Host sets of the HDR mode while the day/night thread enters day and
// night, at once: the mode the entries read is the one the sets wrote, and
// the two meet in it alone (ThreadSanitizer reports the race where it is a
// plain int). A mode that follows day and night ends as such.
TEST_F(ISPTest, TheHDRModeIsSetBesideTheDayNightEntries)
{
    // Mode 3 is refused in state -1, and a set may run before the first entry has chosen a state.
    m_controller.setDNState(0);
    std::atomic<int> failed(0);
    std::thread entries([&] {
        for (int i = 0; i < 4; ++i) {
            failed += (i % 2 == 0 ? m_controller.enterDayMode() : m_controller.enterNightMode()) == 1 ? 0 : 1;
        }
    });
    // The last round has i = 3 and sets mode 3, so the final mode does not depend on how the
    // threads interleave.
    for (int i = 0; i < 4; ++i) {
        failed += m_controller.setParameterToSensor(32, i % 2 == 0 ? 1 : 3) == 1 ? 0 : 1;
    }
    entries.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(m_controller.hdrMode(), 3);
}

// A host set of the HDR mode started by the day/night pass between the day
// entry's read of the mode (3, following day and night) and its send, and
// given 200 ms there: it waits for the pass, so the driver keeps the host's
// mode, also after the next pass.
TEST_F(ISPTest, AHostSetOfTheHDRModeDuringADayEntryStays)
{
    m_controller.setDNState(0);
    ASSERT_EQ(m_controller.setParameter(32, 3), 1);
    ASSERT_EQ(m_controller.setDayNightMode(1), 1);
    // Lives outside the hook because the destructor of a future from std::async waits for its
    // task. Inside the hook it would block the pass on a set that is itself waiting for the pass,
    // and neither would end.
    std::future<int> host;
    std::future_status inside = std::future_status::deferred;
    m_controller.onHDRModeRead([&] {
        host = std::async(std::launch::async, [&] { return m_controller.setParameter(32, 0); });
        inside = host.wait_for(std::chrono::milliseconds(200));
    });
    DriverCallLog::clear();
    EXPECT_EQ(m_controller.DNSwitchHandle(), 1);
    ASSERT_TRUE(host.valid());
    EXPECT_EQ(host.get(), 1);
    EXPECT_EQ(inside, std::future_status::timeout);
    EXPECT_EQ(m_controller.DNSwitchHandle(), 1);
    Calls hdr;
    for (const std::string& text : DriverCallLog::callTexts("DvAewb_UiSetHdrMode")) {
        hdr.push_back(text);
    }
    ASSERT_FALSE(hdr.empty());
    // The last text decides, not the number of texts: the pass may first send its value for mode
    // 3, and the host's 0 has to come after it.
    EXPECT_EQ(hdr.back(), "DvAewb_UiSetHdrMode(0)");
    int cached = -1;
    EXPECT_EQ(m_controller.getParameter(32, cached), 1);
    EXPECT_EQ(cached, 0);
    EXPECT_EQ(m_controller.hdrMode(), 0);
}

// The day/night pass takes the pair lock before the day/night lock, as a
// host set of the day/night mode takes them (setDayNightMode holds the
// day/night lock inside the set's pair).
TEST_F(ISPTest, TheDayNightPassTakesThePairLockBeforeTheDayNightLock)
{
    m_controller.setDNState(0);
    ASSERT_EQ(m_controller.setDayNightMode(1), 1);
    testing::internal::CaptureStdout();
    // With the opposite order, a host set holding the pair lock and a pass holding the day/night
    // lock could wait for each other forever.
    EXPECT_TRUE(takesThePairLockFirst(m_controller.m_objPairLock, m_controller.m_objDNMutex,
                                      [&] { m_controller.DNSwitchHandle(); }));
    testing::internal::GetCapturedStdout();
}

// The library gets the video system inverted, 1 as 0 and 0 as 1, while the display mode gets it
// unchanged. Each accepted change adds one wait of (3, 0); value 2 is refused before a call or a
// wait, so the count stays at 2.
TEST_F(ISPTest, VideoSystemSetsThePowerFrequency)
{
    m_bed.waits().clear();
    EXPECT_EQ(m_controller.setSensorVideoSystem(1, VideoResolution()), 1);
    EXPECT_EQ(calls(), (Calls{"DvAewb_UiSetVideoSystem(0)", "DRV_displaySetMode(1)"}));
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, VideoResolution()), 1);
    EXPECT_EQ(calls(), (Calls{"DvAewb_UiSetVideoSystem(1)", "DRV_displaySetMode(0)"}));
    EXPECT_EQ(m_bed.waits().count(3, 0), 2);
    EXPECT_EQ(m_controller.setSensorVideoSystem(2, VideoResolution()), 0);
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(m_bed.waits().count(3, 0), 2);
}

// One class serves three module ids, and the object must report the id it was created with. The
// pointer form of dynamic_cast yields null for another class, so a wrong row fails the check
// instead of throwing.
TEST_F(ISPTest, FactoryGivesTheModuleId)
{
    for (int id : {4, 5, 6}) {
        SafePointer<ISensorController> controller = SenseControllerFactory::create(id);
        EXPECT_EQ(controller->getSensorType(), id);
        EXPECT_NE(dynamic_cast<DrovelISPSenseController*>(&*controller), nullptr);
    }
}

}  // namespace
