#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/sensorhost/HostClock.h"
#include "sensor/modules/EffioSenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/SeawolfSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"

void PrintTo(const FakeGPIO::LevelSet& p_set, std::ostream* p_pStream)
{
    *p_pStream << "{" << p_set.group << "," << p_set.pin << "," << p_set.level << "}";
}

// A GPIO triple of the module detail drives or reads its line only when it
// is whole and its day level is 0 or 1: a triple without its level, or with
// any other level, is neither driven nor read, and its key is named once in
// the error log.
namespace {

typedef std::vector<FakeGPIO::LevelSet> Levels;

const char* const kUnset = " not set, the line is not driven or read";

std::size_t occurrences(const std::string& p_strText, const std::string& p_strPart)
{
    std::size_t count = 0;
    for (std::size_t at = p_strText.find(p_strPart); at != std::string::npos;
         at = p_strText.find(p_strPart, at + 1)) {
        ++count;
    }
    return count;
}

// The emulator and GPIO of one controller, which is set up from a detail text.
struct LineRig {
    explicit LineRig(EmulatedLink* p_pLink) : emulator(std::unique_ptr<EmulatedLink>(p_pLink))
    {
        rig.serial->setWaitUnitMs(20);
    }

    void start(ISensorController& p_controller, const std::string& p_strEquipment)
    {
        rig.attach(p_controller);
        testing::internal::CaptureStdout();
        init = p_controller.initController(
            0, rig.module("RS232=" + emulator.slaveName() + ";" + p_strEquipment, "RS232=9600,8,1,0"));
        testing::internal::GetCapturedStdout();
    }

    SerialModuleRig rig;
    ModuleEmulator emulator;
    int init = 0;
};

struct LineCase {
    std::string equipment;
    Levels levels;  // what the passes drive, in order
    bool read;      // whether a state input is read
    std::vector<std::string> named;
};

void expectLines(const LineCase& p_case, int p_nInit, SerialModuleRig& p_rig, const std::string& p_strWhat)
{
    const std::string trace = p_strWhat + " " + p_case.equipment;
    EXPECT_EQ(p_nInit, 1) << trace;
    EXPECT_EQ(p_rig.fakeGpio->levelsSet(), p_case.levels) << trace;
    EXPECT_EQ(p_rig.fakeGpio->readCount() > 0, p_case.read) << trace;
    const std::string log = p_rig.bed.errorLog();
    for (const std::string& key : p_case.named) {
        EXPECT_EQ(occurrences(log, "] " + key + kUnset), 1u) << trace << "\n" << log;
    }
    EXPECT_EQ(occurrences(log, kUnset), p_case.named.size()) << trace << "\n" << log;
}

// Effio and Seawolf leave their lines to the core: a night and a day entry,
// then a state read, twice over.
TEST(GpioLineLevels, TheCoreDrivesAndReadsOnlyLinesWithALogicLevel)
{
    const LineCase cases[] = {
        {"isInfrared=0;GPIO=1,2,1", {{1, 2, 0}, {1, 2, 1}, {1, 2, 0}, {1, 2, 1}}, false, {}},
        {"isInfrared=0;GPIO=1,2,0", {{1, 2, 1}, {1, 2, 0}, {1, 2, 1}, {1, 2, 0}}, false, {}},
        {"isInfrared=0;GPIO=1,2,5", {}, false, {"GPIO"}},
        {"isInfrared=0;GPIO=1,2,-4", {}, false, {"GPIO"}},
        // Only three whole decimal numbers within int make a triple.
        {"isInfrared=0;GPIO=1,2,4294967297", {}, false, {"GPIO"}},
        {"isInfrared=0;GPIO=4294967297,2,1", {}, false, {"GPIO"}},
        {"isInfrared=0;GPIO=1,4294967298,1", {}, false, {"GPIO"}},
        {"isInfrared=0;GPIO=1,2,0x1", {}, false, {"GPIO"}},
        {"isInfrared=0;GPIO=1,2,1junk", {}, false, {"GPIO"}},
        {"isInfrared=0;GPIO= 1 , +2 , 1 ", {{1, 2, 0}, {1, 2, 1}, {1, 2, 0}, {1, 2, 1}}, false, {}},
        {"isInfrared=1;GPIO=1,2,0x1", {}, false, {"GPIO"}},
        // Equipment kind 1 reads its filter line as the board's state.
        {"isInfrared=1;GPIO=1,2,1", {}, true, {}},
        {"isInfrared=1;GPIO=1,2,5", {}, false, {"GPIO"}},
        {"isInfrared=1;isNewInfrared=1;GPIO=1,2,0;GPIOInfraredLight=5,6,1;GPIODNLevel=7,8,0",
         {{1, 2, 1}, {5, 6, 0}, {5, 6, 1}, {1, 2, 0}, {1, 2, 1}, {5, 6, 0}, {5, 6, 1}, {1, 2, 0}},
         true,
         {}},
        {"isInfrared=1;isNewInfrared=1;GPIO=1,2,0;GPIOInfraredLight=5,6;GPIODNLevel=7,8",
         {{1, 2, 1}, {1, 2, 0}, {1, 2, 1}, {1, 2, 0}},
         false,
         {"GPIOInfraredLight", "GPIODNLevel"}},
        {"isInfrared=1;isNewInfrared=1;GPIO=1,2,0;GPIOInfraredLight=5,6,5;GPIODNLevel=7,8,5",
         {{1, 2, 1}, {1, 2, 0}, {1, 2, 1}, {1, 2, 0}},
         false,
         {"GPIOInfraredLight", "GPIODNLevel"}},
        {"isInfrared=1;isNewInfrared=1;GPIO=1,2,5;GPIOInfraredLight=5,6,9;GPIODNLevel=7,8,1",
         {},
         true,
         {"GPIO", "GPIOInfraredLight"}},
        {"isInfrared=1;isNewInfrared=1;GPIO=1,2,0;GPIOInfraredLight=5,6,1junk;GPIODNLevel=7,8,4294967296",
         {{1, 2, 1}, {1, 2, 0}, {1, 2, 1}, {1, 2, 0}},
         false,
         {"GPIOInfraredLight", "GPIODNLevel"}},
    };
    const struct {
        const char* name;
        std::function<ISensorController*()> controller;
        std::function<EmulatedLink*()> link;
    } modules[] = {
        {"Effio", [] { return new WithLogs<EffioSenseController>(); }, [] { return new EffioEmulatedLink(); }},
        {"Seawolf", [] { return new WithLogs<SeawolfSenseController>(); }, [] { return new SeawolfEmulatedLink(); }},
    };
    for (const auto& module : modules) {
        for (const LineCase& entry : cases) {
            LineRig line(module.link());
            std::unique_ptr<ISensorController> controller(module.controller());
            line.start(*controller, entry.equipment);
            line.rig.fakeGpio->scriptLevels(1, 2, {1});
            line.rig.fakeGpio->scriptLevels(7, 8, {1});
            testing::internal::CaptureStdout();
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(controller->enterNightMode(), 1) << module.name << " " << entry.equipment;
                EXPECT_EQ(controller->enterDayMode(), 1) << module.name << " " << entry.equipment;
                int state = -1;
                controller->getCurrentDNStatus(state);
            }
            testing::internal::GetCapturedStdout();
            expectLines(entry, line.init, line.rig, module.name);
        }
    }
}

class ITNLines : public WithLogs<ITNSenseController> {
public:
    using ITNSenseController::m_nDNState;
};

// ITN keeps its own triples and drives them from its trigger passes: the
// simple variant reads the filter line, the full one reads the light sensor
// and drives the lamp and filter lines at night and, after the switch delay,
// by day.
TEST(GpioLineLevels, ITNTriggerPassesUseOnlyLinesWithALogicLevel)
{
    const std::string full = "isInfrared=1;isNewInfrared=1;";
    const LineCase cases[] = {
        {"isInfrared=1;GPIO=3,20,1", {}, true, {}},
        {"isInfrared=1;GPIO=3,20,5", {}, false, {"GPIO"}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31,0;GPIODNLevel=3,30,1",
         {{3, 31, 1}, {3, 20, 0}, {3, 31, 0}, {3, 20, 1}},
         true,
         {}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31;GPIODNLevel=3,30,1",
         {{3, 20, 0}, {3, 20, 1}},
         true,
         {"GPIOInfraredLight"}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31,5;GPIODNLevel=3,30,1",
         {{3, 20, 0}, {3, 20, 1}},
         true,
         {"GPIOInfraredLight"}},
        {full + "GPIO=3,20,5;GPIOInfraredLight=3,31,0;GPIODNLevel=3,30,1",
         {{3, 31, 1}, {3, 31, 0}},
         true,
         {"GPIO"}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31,0;GPIODNLevel=3,30", {}, false, {"GPIODNLevel"}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31,0;GPIODNLevel=3,30,5", {}, false, {"GPIODNLevel"}},
        // Only three whole decimal numbers within int make a triple.
        {"isInfrared=1;GPIO=3,20,4294967297", {}, false, {"GPIO"}},
        {"isInfrared=1;GPIO=4294967299,20,1", {}, false, {"GPIO"}},
        {"isInfrared=1;GPIO=3,4294967316,1", {}, false, {"GPIO"}},
        {"isInfrared=1;GPIO=3,20,0x1", {}, false, {"GPIO"}},
        {"isInfrared=1;GPIO=3,20,1junk", {}, false, {"GPIO"}},
        {"isInfrared=1;GPIO= 3 , 20 , +1 ", {}, true, {}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31,0x1;GPIODNLevel=3,30,1",
         {{3, 20, 0}, {3, 20, 1}},
         true,
         {"GPIOInfraredLight"}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=4294967299,31,0;GPIODNLevel=3,30,1",
         {{3, 20, 0}, {3, 20, 1}},
         true,
         {"GPIOInfraredLight"}},
        {full + "GPIO=3,20,1junk;GPIOInfraredLight=3,31,0;GPIODNLevel=3,30,1",
         {{3, 31, 1}, {3, 31, 0}},
         true,
         {"GPIO"}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31,0;GPIODNLevel=3,4294967326,1", {}, false, {"GPIODNLevel"}},
        {full + "GPIO=3,20,1;GPIOInfraredLight=3,31,0;GPIODNLevel=3,30,1junk", {}, false, {"GPIODNLevel"}},
        {full + "GPIO=3, 20, 1;GPIOInfraredLight= 3,31 ,0 ;GPIODNLevel=+3,30,1",
         {{3, 31, 1}, {3, 20, 0}, {3, 31, 0}, {3, 20, 1}},
         true,
         {}},
    };
    for (const LineCase& entry : cases) {
        LineRig line(new ITNEmulatedLink());
        ITNLines controller;
        line.start(controller, entry.equipment);
        testing::internal::CaptureStdout();
        // Dark, then light for longer than the switch delay; the filter line
        // of the simple variant moves from night to day.
        line.rig.fakeGpio->scriptLevels(3, 30, {0});
        line.rig.fakeGpio->scriptLevels(3, 20, {0});
        controller.externalTriggerThreadFunc();
        controller.externalTriggerThreadFunc();
        line.rig.fakeGpio->scriptLevels(3, 30, {1});
        line.rig.fakeGpio->scriptLevels(3, 20, {1});
        controller.externalTriggerThreadFunc();
        HostClock::advanceSeconds(6);
        controller.externalTriggerThreadFunc();
        controller.externalTriggerThreadFunc();
        testing::internal::GetCapturedStdout();
        expectLines(entry, line.init, line.rig, "ITN");
        // Where the state input is read, the picture follows it to day.
        EXPECT_EQ(controller.m_nDNState, entry.read ? 1 : -1) << entry.equipment;
    }
}

}  // namespace
