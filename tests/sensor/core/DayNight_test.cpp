/*
 * Steps the day/night switch by hand: the tests call DNSwitchHandle() themselves, mostly through
 * pass(), and compare the resulting state, line writes, waits, module events and console text. A
 * test first calls equip() to choose the hardware variant, then sets a mode, scripts input levels
 * or moves the host clock, and runs a pass. In m_nDNState 0 is night, 1 is day and -1 means that
 * no state has been reached yet. Further tests cover the setters for the switch times and the lamp
 * board, the reported defaults, and lines missing from the configuration.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/HostClock.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

// Each entry is group, pin and level, in the order written, so comparing two lists also checks the
// order of the outputs.
typedef std::vector<FakeGPIO::LevelSet> Levels;

// Filter output (1,10) with day level 1, lamp output (1,11) with day level 0
// (lamps off), light sensor input (1,12) with day level 1.
class DayNightTest : public ::testing::Test {
protected:
    // m_pGPIO is declared before m_gpio and so is initialised first; swapping the two declarations
    // would hand m_gpio an indeterminate pointer.
    DayNightTest() : m_pGPIO(new FakeGPIO()), m_gpio(m_pGPIO), m_uart(new ScriptedUART())
    {
        m_controller.setOperator(m_uart, m_gpio);
    }
    // Spelled out because the controller member's destructor is noexcept(false): the implicit
    // destructor would inherit that and could not override the non-throwing one of testing::Test.
    ~DayNightTest() noexcept override {}

    // Fields not set here keep the Equipment defaults, which supply the lines named above the
    // class. The call also logs an "initController" event, which tests comparing the whole event
    // list must expect.
    void equip(int p_nKind, bool p_bNew, bool p_bCameraModule = false)
    {
        TestSenseController::Equipment equipment;
        equipment.isInfrared = p_nKind;
        equipment.isNewInfrared = p_bNew;
        equipment.cameraModule = p_bCameraModule;
        m_controller.setEquipment(equipment);
        m_controller.initController(0, ModuleConfigure());
    }

    // Returns the pass's own result, 1 when it went through and 0 when it failed, and keeps its
    // console text in m_output until the next call. It must not be called while a capture is open,
    // because gtest allows one stdout capturer at a time.
    int pass()
    {
        testing::internal::CaptureStdout();
        const int result = m_controller.DNSwitchHandle();
        m_output = testing::internal::GetCapturedStdout();
        return result;
    }

    // Declared first, so the bed is set up before the controller and outlives it.
    SensorTestBed m_bed;
    FakeGPIO* m_pGPIO;
    SafePointer<IGPIO> m_gpio;
    SafePointer<IUARTController> m_uart;
    TestSenseController m_controller;
    std::string m_output;
};

TEST_F(DayNightTest, LightSensorGoesToNightAtOnceAndToDayAfterTheDelay)
{
    equip(1, true);
    m_controller.setDayNightMode(0);
    m_pGPIO->scriptLevels(1, 12, {0});
    pass();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    // Night: filter out first, the pause, then the lamps on.
    EXPECT_EQ(m_pGPIO->levelsSet(), (Levels{{1, 10, 0}, {1, 11, 1}}));
    EXPECT_EQ(m_bed.waits().count(0, 100000), 1);
    m_pGPIO->clearLevelsSet();

    m_pGPIO->scriptLevels(1, 12, {1});
    pass();                            // bright seen: the delay starts
    HostClock::advanceSeconds(3);
    pass();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    m_pGPIO->scriptLevels(1, 12, {0});
    pass();                            // one dark reading restarts the interval
    m_pGPIO->scriptLevels(1, 12, {1});
    pass();
    // Counted from the first bright reading, 3 + 4 = 7 s have passed, more than the default delay
    // of 5 s. The state must still be night, because the dark reading in between made the interval
    // start again here.
    HostClock::advanceSeconds(4);
    pass();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    // The fifth second since the restart completes the delay.
    HostClock::advanceSeconds(1);
    pass();
    EXPECT_EQ(m_controller.m_nDNState, 1);
    // Day: lamps off first, then the filter back.
    EXPECT_EQ(m_pGPIO->levelsSet(), (Levels{{1, 11, 0}, {1, 10, 1}}));
    const std::vector<std::string> events = m_controller.events();
    EXPECT_EQ(events.back(), "turnPictureToDay");
}

TEST_F(DayNightTest, InfraredBoardInputIsFollowedWithoutDelayOrOutputs)
{
    // With this older equipment the pin (1,10) is read as an input, while the other variants drive
    // it as the filter output. The clock is not advanced, so each change has to show in the very
    // next pass.
    equip(1, false);
    m_controller.setDayNightMode(0);
    const int levels[] = {0, 1, 0};
    const int states[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        m_pGPIO->scriptLevels(1, 10, {levels[i]});
        pass();
        EXPECT_EQ(m_controller.m_nDNState, states[i]) << i;
    }
    EXPECT_TRUE(m_pGPIO->levelsSet().empty());
}

TEST_F(DayNightTest, ModuleStateForCameraBlocksWithoutOutputs)
{
    equip(0, false, true);
    m_controller.setDayNightMode(2);
    pass();
    EXPECT_EQ(m_controller.m_nDNState, 0);
    m_controller.setDayNightMode(1);
    pass();
    EXPECT_EQ(m_controller.m_nDNState, 1);
    EXPECT_TRUE(m_pGPIO->levelsSet().empty());
    // The list starts with the event from equip(). In both directions set2AParam comes before the
    // picture switch and carries the new state, 0 for night and 1 for day.
    EXPECT_EQ(m_controller.events(),
              (std::vector<std::string>{"initController", "set2AParam(0)", "turnPictureToNight", "set2AParam(1)",
                                        "turnPictureToDay"}));
}

TEST_F(DayNightTest, AModeChangeRunsTheEntryOnceMore)
{
    equip(0, false);
    m_controller.setDayNightMode(1);
    pass();
    pass();
    // Two passes but one write: an unchanged mode and state do not drive the filter again.
    EXPECT_EQ(m_pGPIO->levelsSet(), (Levels{{1, 10, 1}}));
    m_controller.setDayNightMode(3);  // by time; the construction times give day
    pass();
    EXPECT_EQ(m_pGPIO->levelsSet(), (Levels{{1, 10, 1}, {1, 10, 1}}));
    pass();
    EXPECT_EQ(m_pGPIO->levelsSet().size(), 2u);
}

TEST_F(DayNightTest, SwitchByTimeOfDay)
{
    // Times are hour * 100 + minute. Night includes the day-to-night time and ends at the
    // night-to-day time, so with 1800/600 the clock at 1759 gives day, 1800 and 559 give night,
    // and 600 gives day. With 100/500 the night lies within one day instead of crossing midnight.
    // With 6677/8899 both times are beyond any clock reading, and 1200 gives day.
    const struct {
        int dtn, ntd, hour, minute, wanted;
    } cases[] = {
        {1800, 600, 17, 59, 1}, {1800, 600, 18, 0, 0}, {1800, 600, 5, 59, 0}, {1800, 600, 6, 0, 1},
        {100, 500, 1, 0, 0},    {100, 500, 5, 0, 1},   {6677, 8899, 12, 0, 1},
    };
    for (const auto& entry : cases) {
        m_controller.m_nDTNTime = entry.dtn;
        m_controller.m_nNTDTime = entry.ntd;
        HostClock::setTimeOfDay(entry.hour, entry.minute);
        // Starts outside the two valid answers, so a call that leaves it untouched is noticed.
        int wanted = -1;
        EXPECT_EQ(m_controller.DNSwitchByTime(wanted), 1);
        EXPECT_EQ(wanted, entry.wanted) << entry.dtn << "/" << entry.ntd << " " << entry.hour << ":" << entry.minute;
    }
    equip(0, false);
    // Equal times leave no interval to decide by: the wanted state stays -1, the pass fails, and
    // no line may move.
    m_controller.m_nDTNTime = 700;
    m_controller.m_nNTDTime = 700;
    m_controller.setDayNightMode(3);
    EXPECT_EQ(pass(), 0);
    EXPECT_NE(m_output.find("Error @ DNSwitchByTime\n"), std::string::npos);
    EXPECT_NE(m_output.find("=====error!=====nCurrentDNStatus out of range,nCurrentDNStatus=-1\n"), std::string::npos);
    EXPECT_TRUE(m_pGPIO->levelsSet().empty());
}

TEST_F(DayNightTest, ModuleAutomaticModeAndModesOutOfRange)
{
    equip(0, false);
    m_controller.setDayNightMode(4);
    m_controller.setDNStatus(1, 0);
    pass();
    m_controller.setDNStatus(1, 1);
    pass();
    // Both passes follow the reported status, but the module is told to go automatic just once.
    EXPECT_EQ(m_controller.autoModeCalls(), 1);
    EXPECT_EQ(m_controller.m_nDNState, 1);
    EXPECT_TRUE(m_pGPIO->levelsSet().empty());
    // A mode the pass does not know is refused and the mode in force stays;
    // one that the controller holds anyway makes no decision.
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setDayNightMode(7), 0);
    EXPECT_EQ(m_controller.setDayNightMode(-1), 0);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(m_controller.m_nDayNightMode, 4);
    // Written straight into the field, because the setter has just refused this value.
    m_controller.m_nDayNightMode = 7;
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.DNSwitchHandle(), 1);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("====error=====,m_nDayNightMode out of range"),
              std::string::npos);
    // The unknown mode still counts as handled, although no decision was made for it.
    EXPECT_EQ(m_controller.m_nLastDayNightMode, 7);
}

TEST_F(DayNightTest, RefusedOutputsAreRetriedInTheNextPass)
{
    equip(0, false);
    m_controller.setDayNightMode(2);
    m_pGPIO->setWriteFails(1, 10, true);
    EXPECT_EQ(pass(), 0);
    EXPECT_NE(m_output.find("gpio set filter failed"), std::string::npos);
    EXPECT_NE(m_output.find("enterNightMode failed"), std::string::npos);
    EXPECT_EQ(m_bed.waits().count(1, 0), 1);
    // The state is left alone when an output is refused. That makes the next pass see the switch
    // as still to be done; storing night here would end the retries with the filter in the wrong
    // place.
    EXPECT_EQ(m_controller.m_nDNState, -1);
    m_pGPIO->setWriteFails(1, 10, false);
    EXPECT_EQ(pass(), 1);
    EXPECT_EQ(m_controller.m_nDNState, 0);
}

TEST_F(DayNightTest, HdrFollowsDayAndNight)
{
    equip(0, false);
    // Mode 3 lets the HDR setting change with the picture. The searches below check presence, not
    // order or number.
    m_controller.m_nHDRMode = 3;
    m_controller.setDayNightMode(2);
    pass();
    m_controller.setDayNightMode(1);
    pass();
    const std::vector<std::string> events = m_controller.events();
    EXPECT_NE(std::find(events.begin(), events.end(), "updateHDRMode(2)"), events.end());
    EXPECT_NE(std::find(events.begin(), events.end(), "updateHDRMode(1)"), events.end());
}

TEST_F(DayNightTest, SwitchTimeSetters)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setDTNTime_H(18), 1);
    // 18 * 100 + 77, as no minute has been set yet. The minute setter counts in tens, so 3 then
    // turns 1877 into 1830.
    EXPECT_EQ(m_controller.m_nDTNTime, 1877);
    EXPECT_EQ(m_controller.setDTNTime_M(3), 1);
    EXPECT_EQ(m_controller.m_nDTNTime, 1830);
    EXPECT_EQ(m_controller.setNTDTime_H(18), 1);  // before init equal times are accepted
    EXPECT_EQ(m_controller.setNTDTime_M(2), 1);
    m_controller.m_bInitFinished = true;
    // Would give 1830, the same as the day-to-night time. Once init has finished that is refused,
    // and 1820 stays.
    EXPECT_EQ(m_controller.setNTDTime_M(3), 0);
    EXPECT_EQ(m_controller.m_nNTDTime, 1820);
    // During a reset the check for equal times is lifted, so the same call now succeeds.
    m_controller.m_bResetting = true;
    EXPECT_EQ(m_controller.setNTDTime_M(3), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("failed:DTNTIME == NTDTIME,value = 1830"), std::string::npos);
    EXPECT_NE(out.find("set DTN time:1877\n"), std::string::npos);
}

TEST_F(DayNightTest, LampBoardFrames)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.setFarLight(100), 1);  // no infrared equipment: nothing sent
    EXPECT_TRUE(m_controller.frames().empty());
    equip(1, false);
    EXPECT_EQ(m_controller.setFarLight(101), 0);
    EXPECT_EQ(m_controller.setFarLight(-1), 0);
    EXPECT_EQ(m_controller.setPowerMode(2), 0);
    EXPECT_EQ(m_controller.setFarLight(100), 1);
    EXPECT_EQ(m_controller.setPowerMode(1), 1);
    EXPECT_EQ(m_controller.setNearLight(0), 1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("setFarLight(-1) out of range"), std::string::npos);
    EXPECT_NE(out.find("setPowerMode(2) out of range"), std::string::npos);
    // Three accepted calls give three frames in call order; the refused values left none. The
    // explicit length of 8 is needed because the last frame holds a zero byte, where a plain C
    // string would end.
    EXPECT_EQ(m_controller.frames(),
              (std::vector<std::string>{std::string("\xFE\x01\x1E\x02\x08\x64\x8D\xFF", 8),
                                        std::string("\xFE\x01\x1E\x02\x01\x01\x23\xFF", 8),
                                        std::string("\xFE\x01\x1E\x02\x06\x00\x27\xFF", 8)}));
    // A failed send has to come back as the setter's own result.
    m_controller.setFrameResult(0);
    EXPECT_EQ(m_controller.setMiddleLight(5), 0);
}

TEST_F(DayNightTest, ReportedDefaults)
{
    m_controller.m_nDNDefault = 3;
    int value = -1;
    testing::internal::CaptureStdout();
    m_controller.getDayNightMode(value);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ISensorController::getDayNightMode() p_nDayNightMode(3)\n");
    EXPECT_EQ(value, 3);
    const struct {
        int (ISensorController::*get)(int&);
        int value;
    } cases[] = {{&ISensorController::getDNSwitchDelay, 5}, {&ISensorController::getDTNTime_H, 18},
                 {&ISensorController::getDTNTime_M, 0},     {&ISensorController::getNTDTime_H, 6},
                 {&ISensorController::getNearLight, 50},    {&ISensorController::getFarLight, 50},
                 {&ISensorController::getPowerMode, 0}};
    for (const auto& entry : cases) {
        // None of the expected defaults is negative, so a getter that returns 1 without filling in
        // the value is caught.
        value = -1;
        EXPECT_EQ((m_controller.*entry.get)(value), 1);
        EXPECT_EQ(value, entry.value);
    }
}

// Moves on by one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
std::size_t occurrences(const std::string& p_strText, const std::string& p_strPart)
{
    std::size_t count = 0;
    for (std::size_t at = p_strText.find(p_strPart); at != std::string::npos; at = p_strText.find(p_strPart, at + 1)) {
        ++count;
    }
    return count;
}

// A module configuration without "GPIO", "GPIOInfraredLight" or
// "GPIODNLevel" leaves the triples unset: no GPIO call is made for them
// (group 0 pin 0 is a real line), and each is named once.
TEST_F(DayNightTest, UnsetLinesAreNeitherDrivenNorRead)
{
    {
        TestSenseController fresh;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fresh.m_nGPIO[i], -1);
            EXPECT_EQ(fresh.m_nGPIOInfraredLight[i], -1);
            EXPECT_EQ(fresh.m_nGPIODNLevel[i], -1);
        }
    }
    const struct {
        int kind;
        bool isNew;
        std::vector<std::string> named;
        bool withoutLevel;  // group and pin of "GPIO" given, its level not
    } cases[] = {
        {0, false, {"GPIO not set"}, false},
        {2, false, {"GPIO not set"}, false},
        {1, true, {"GPIO not set", "GPIOInfraredLight not set", "GPIODNLevel not set"}, false},
        {1, false, {"GPIO not set"}, false},
        {1, false, {"GPIO not set"}, true},
    };
    for (const auto& entry : cases) {
        // Each case gets its own controller, so reports already made in one case cannot hide those
        // of the next. The fake GPIO is shared, which works because no case may touch it.
        TestSenseController controller;
        controller.setOperator(m_uart, m_gpio);
        TestSenseController::Equipment equipment;
        equipment.isInfrared = entry.kind;
        equipment.isNewInfrared = entry.isNew;
        for (int i = 0; i < 3; ++i) {
            equipment.gpio[i] = -1;
            equipment.gpioInfraredLight[i] = -1;
            equipment.gpioDNLevel[i] = -1;
        }
        if (entry.withoutLevel) {
            // Group and pin alone are not enough: with the level still -1 the whole triple counts
            // as unset.
            equipment.gpio[0] = 5;
            equipment.gpio[1] = 6;
        }
        controller.setEquipment(equipment);
        controller.initController(0, ModuleConfigure());
        testing::internal::CaptureStdout();
        // Two switches each way and two automatic passes give every unset line repeated chances to
        // be reported, while one report is allowed.
        for (int mode : {2, 1, 2, 1, 0, 0}) {
            controller.setDayNightMode(mode);
            controller.DNSwitchHandle();
        }
        // Skipping an unset line counts as success; a 0 here would make the passes treat it as a
        // refused output and keep retrying.
        EXPECT_EQ(controller.enterNightMode(), 1);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(m_pGPIO->levelsSet().empty()) << entry.kind;
        EXPECT_EQ(m_pGPIO->readCount(), 0) << entry.kind;
        for (const std::string& named : entry.named) {
            EXPECT_EQ(occurrences(output, "[SensorError] " + named + ", the line is not driven or read"), 1u)
                << entry.kind << output;
        }
        // Each shows twice: on the console and in the (here unopened) error log's echo.
        EXPECT_EQ(occurrences(output, " not set, the line is not driven or read"), 2 * entry.named.size()) << output;
    }
    // New infrared with only the lamp line unset: the filter moves, the lamp
    // line is left alone.
    TestSenseController::Equipment equipment;
    equipment.isInfrared = 1;
    equipment.isNewInfrared = true;
    for (int i = 0; i < 3; ++i) {
        equipment.gpioInfraredLight[i] = -1;
    }
    m_controller.setEquipment(equipment);
    m_controller.initController(0, ModuleConfigure());
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_controller.enterNightMode(), 1);
    EXPECT_EQ(m_controller.enterDayMode(), 1);
    const std::string output = testing::internal::GetCapturedStdout();
    // One filter write for night and one for day, with nothing on the lamp pin (1,11) between
    // them.
    EXPECT_EQ(m_pGPIO->levelsSet(), (Levels{{1, 10, 0}, {1, 10, 1}}));
    EXPECT_EQ(occurrences(output, "[SensorError] GPIOInfraredLight not set, the line is not driven or read"), 1u)
        << output;
}

}  // namespace
