#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/sensorhost/DriverCallLog.h"
#include "sensor/modules/CMD8300SenseController.h"
#include "sensor/modules/DrovelISPSenseController.h"
#include "sensor/modules/EffioSenseController.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/IT1ZoomModuleSenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/SeawolfSenseController.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// A rule between two ids of a family (a threshold above another, a limit
// below another, a setting that another's value excludes) holds against the
// values a scheme switch brings as well as against those in force: a host's
// set made between two of the switch's pairs, or after a switch that stopped
// partway, is refused where it would leave a scheme whose file no switch and
// no start could apply. After the flush the scheme applies whole, at a
// switch and at a restart, and the module holds what was saved.
namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";

// The host's set a switch lets in between two of its pairs.
struct HostSet {
    std::atomic<bool> armed{false};
    int after = 0;
    int id = 0;
    int value = 0;
    std::atomic<int> answer{-1};
};

// A family's controller whose switch, once it has sent the armed pair, lets
// the host set a parameter on a thread of its own and goes on when that set
// has ended.
template <class C>
class HostBetweenPairs : public C {
public:
    template <class... A>
    explicit HostBetweenPairs(HostSet& p_set, A... p_args)
        : C(p_args...), m_set(p_set)
    {
    }
    ~HostBetweenPairs() noexcept(false) override {}

protected:
    void pairApplied(int p_nId) override
    {
        if (m_set.armed && p_nId == m_set.after) {
            m_set.armed = false;
            std::thread host([this] { m_set.answer = this->setParameter(m_set.id, m_set.value); });
            host.join();
        }
    }

private:
    HostSet& m_set;
};

template <class C>
ISensorController* hooked(HostSet& p_set, int)
{
    return new HostBetweenPairs<C>(p_set);
}

template <class C>
ISensorController* hookedForId(HostSet& p_set, int p_nModuleId)
{
    return new HostBetweenPairs<C>(p_set, p_nModuleId);
}

// A module that falls silent, or takes it up again.
void silentModule(ModuleEmulator& p_emulator, bool p_bSilent)
{
    if (p_bSilent) {
        p_emulator.injectFault(ModuleEmulator::Silent, -1);
    } else {
        p_emulator.waitQuiet();
        p_emulator.clearFaults();
    }
}

// The pipeline has no serial line: its brightness setter fails, or works
// again.
void failingBrightness(ModuleEmulator&, bool p_bFailing)
{
    DriverCallLog::setResult("DvAewb_UiSetBrtness", p_bFailing ? -1 : 0);
}

// A family, made hooked (the factory makes it at a restart), on its module
// (the pipeline's: an emulator that stands by unused).
struct Family {
    int moduleId;
    ISensorController* (*make)(HostSet&, int);
    EmulatedLink* (*link)();
    const char* detail;
    const char* parameters;
    // Makes the switch's first pair that differs fail (the switch stops
    // there), or lets it through again.
    void (*fault)(ModuleEmulator&, bool);
};

const Family kIT1 = {2, &hooked<IT1SenseController>, &emulatedLink<IT1EmulatedLink>,
                     "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", &silentModule};
const Family kIT1Zoom = {9, &hooked<IT1ZoomModuleSenseController>, &emulatedLink<IT1EmulatedLink>,
                         "RS232=%s;isInfrared=0;GPIO=1,2,1;RS485=%p", "RS232=9600,8,1,0;RS485=9600,8,1,0",
                         &silentModule};
const Family kITN = {15, &hooked<ITNSenseController>, &emulatedLink<ITNEmulatedLink>,
                     "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", &silentModule};
const Family kEffio = {10, &hooked<EffioSenseController>, &emulatedLink<EffioEmulatedLink>,
                       "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", &silentModule};
const Family kCMD8300 = {25, &hooked<CMD8300SenseController>, &emulatedLink<ViscaEmulatedLink>,
                         "RS485=%s;isInfrared=0;generation=3", "RS485=9600,8,1,0", &silentModule};
const Family kPipeline = {4, &hookedForId<DrovelISPSenseController>, &emulatedLink<ViscaEmulatedLink>,
                          "isInfrared=0;autoIris=0;GPIO=1,2,1", "", &failingBrightness};
const Family kSeawolf = {12, &hooked<SeawolfSenseController>, &emulatedLink<SeawolfEmulatedLink>,
                         "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", &silentModule};

enum Hole {
    // The host sets while the switch runs, once it has sent `after`.
    kBetweenPairs,
    // The host sets after a switch that stopped at the scheme's first pair
    // that differs (a pair before the rule's ids).
    kAfterPartialSwitch,
    // The host sets on scheme 0 (`before`, then its own pair) and flushes;
    // a switch stops at its own pair, the first that differs, and the host
    // sets it again to the value it holds.
    kHeldAtStoppedPair,
};

struct Row {
    const char* name;
    const Family* family;
    // The rule's ids, in the order a file sends them.
    int first;
    int second;
    // Scheme 1: scheme 0 with these values.
    std::map<int, int> scheme;
    // The host's set, when it comes, and (between pairs) the pair the
    // switch has sent before it.
    int hostId;
    int hostValue;
    Hole hole;
    int after;
    // What the host's set answers there, and on scheme 0 with no switch
    // running.
    int answer;
    int control;
    // Set by the host on scheme 0 before its own pair (held at a stopped
    // pair).
    std::map<int, int> before = {};
};

// Scheme 0 holds what each module holds at its first start: IT1 and
// IT1Zoom the thresholds 5 = 184 above 6 = 50 and the shutter limits 8 = 8,
// 11 = 5; ITN the thresholds 12 = 50 above 13 = 25 and the limits 8 = 0 at
// most 9 = 7; Effio the thresholds 9 = 150 above 10 = 100; CMD8300 the
// night-to-day threshold 31 = 5 ten below the day-to-night one 32 = 15; the
// pipeline the thresholds 11 = 180 above 12 = 120; Seawolf no fluorescent
// light compensation (8 = 0) and the automatic lens (29 = 1).
const Row kRows[] = {
    // The host's second id checked against the first one the switch has not
    // sent yet.
    {"IT1NightToDayBeforeTheSwitchSendsDayToNight", &kIT1, 5, 6, {{5, 67}, {6, 40}}, 6, 71, kBetweenPairs, 4, 0, 1},
    {"IT1ZoomNightToDayBeforeTheSwitchSendsDayToNight", &kIT1Zoom, 5, 6, {{5, 67}, {6, 40}}, 6, 71, kBetweenPairs,
     4, 0, 1},
    {"IT1MaxShutterBeforeTheSwitchSendsTheMinimum", &kIT1, 8, 11, {{8, 1}, {11, 5}}, 11, 10, kBetweenPairs, 4, 0, 1},
    {"ITNNightToDayBeforeTheSwitchSendsDayToNight", &kITN, 12, 13, {{12, 20}, {13, 10}}, 13, 30, kBetweenPairs, 11,
     0, 1},
    {"ITNMinShutterBeforeTheSwitchSendsTheMaximum", &kITN, 8, 9, {{8, 5}, {9, 7}}, 9, 4, kBetweenPairs, 7, 0, 1},
    {"EffioNightToDayBeforeTheSwitchSendsDayToNight", &kEffio, 9, 10, {{9, 60}, {10, 40}}, 10, 80, kBetweenPairs, 8,
     0, 1},
    {"CMD8300DayToNightBeforeTheSwitchSendsNightToDay", &kCMD8300, 31, 32, {{31, 30}, {32, 40}}, 32, 20,
     kBetweenPairs, 30, 0, 1},
    {"PipelineNightToDayBeforeTheSwitchSendsDayToNight", &kPipeline, 11, 12, {{11, 100}, {12, 60}}, 12, 150,
     kBetweenPairs, 10, 0, 1},
    {"SeawolfManualLensBeforeTheSwitchSendsTheFluorescentLight", &kSeawolf, 8, 29, {{8, 1}, {29, 1}}, 29, 0,
     kBetweenPairs, 7, 0, 1},
    // The host's first id, once the switch has sent it, checked against the
    // second one it has not.
    {"IT1DayToNightBeforeTheSwitchSendsNightToDay", &kIT1, 5, 6, {{5, 200}, {6, 150}}, 5, 100, kBetweenPairs, 5, 0,
     1},
    {"SeawolfFluorescentLightBeforeTheSwitchSendsTheManualLens", &kSeawolf, 8, 29, {{8, 0}, {29, 0}}, 8, 1,
     kBetweenPairs, 8, 0, 1},
    // Either id checked against the other one a partly applied scheme's
    // file keeps.
    {"IT1NightToDayAfterAPartialSwitch", &kIT1, 5, 6, {{1, 61}, {5, 67}, {6, 40}}, 6, 71, kAfterPartialSwitch, 0, 0,
     1},
    {"IT1DayToNightAfterAPartialSwitch", &kIT1, 5, 6, {{1, 61}, {5, 200}, {6, 150}}, 5, 100, kAfterPartialSwitch, 0,
     0, 1},
    {"IT1ZoomNightToDayAfterAPartialSwitch", &kIT1Zoom, 5, 6, {{1, 61}, {5, 67}, {6, 40}}, 6, 71,
     kAfterPartialSwitch, 0, 0, 1},
    {"IT1MaxShutterAfterAPartialSwitch", &kIT1, 8, 11, {{1, 61}, {8, 1}, {11, 5}}, 11, 10, kAfterPartialSwitch, 0, 0,
     1},
    {"IT1MinShutterAfterAPartialSwitch", &kIT1, 8, 11, {{1, 61}, {11, 10}}, 8, 1, kAfterPartialSwitch, 0, 0, 1},
    {"ITNDayToNightAfterAPartialSwitch", &kITN, 12, 13, {{1, 1}, {12, 80}, {13, 60}}, 12, 40, kAfterPartialSwitch, 0,
     0, 1},
    {"ITNNightToDayAfterAPartialSwitch", &kITN, 12, 13, {{1, 1}, {12, 20}, {13, 10}}, 13, 30, kAfterPartialSwitch, 0,
     0, 1},
    {"ITNMinShutterAfterAPartialSwitch", &kITN, 8, 9, {{1, 1}, {8, 5}, {9, 7}}, 9, 4, kAfterPartialSwitch, 0, 0, 1},
    {"ITNMaxShutterAfterAPartialSwitch", &kITN, 8, 9, {{1, 1}, {9, 3}}, 8, 5, kAfterPartialSwitch, 0, 0, 1},
    {"EffioDayToNightAfterAPartialSwitch", &kEffio, 9, 10, {{1, 61}, {9, 220}, {10, 200}}, 9, 170,
     kAfterPartialSwitch, 0, 0, 1},
    {"EffioNightToDayAfterAPartialSwitch", &kEffio, 9, 10, {{1, 61}, {9, 60}, {10, 40}}, 10, 80, kAfterPartialSwitch,
     0, 0, 1},
    {"CMD8300DayToNightAfterAPartialSwitch", &kCMD8300, 31, 32, {{2, 100}, {31, 25}, {32, 40}}, 32, 30,
     kAfterPartialSwitch, 0, 0, 1},
    {"PipelineDayToNightAfterAPartialSwitch", &kPipeline, 11, 12, {{1, 61}, {11, 240}, {12, 200}}, 11, 150,
     kAfterPartialSwitch, 0, 0, 1},
    {"PipelineNightToDayAfterAPartialSwitch", &kPipeline, 11, 12, {{1, 61}, {11, 100}, {12, 60}}, 12, 150,
     kAfterPartialSwitch, 0, 0, 1},
    {"SeawolfManualLensAfterAPartialSwitch", &kSeawolf, 8, 29, {{2, 70}, {8, 1}, {29, 1}}, 29, 0,
     kAfterPartialSwitch, 0, 0, 1},
    {"SeawolfFluorescentLightAfterAPartialSwitch", &kSeawolf, 8, 29, {{2, 70}, {8, 0}, {29, 0}}, 8, 1,
     kAfterPartialSwitch, 0, 0, 1},
    // The first id, held at the pair the switch stopped at, set again:
    // checked against the second one the scheme's file keeps.
    {"SeawolfHeldFluorescentLightAtTheStoppedPair", &kSeawolf, 8, 29, {{8, 0}, {29, 0}}, 8, 1, kHeldAtStoppedPair, 0,
     0, 1},
    {"IT1HeldMinShutterAtTheStoppedPair", &kIT1, 8, 11, {{8, 4}, {11, 10}}, 8, 1, kHeldAtStoppedPair, 0, 0, 1},
    {"IT1ZoomHeldMinShutterAtTheStoppedPair", &kIT1Zoom, 8, 11, {{8, 4}, {11, 10}}, 8, 1, kHeldAtStoppedPair, 0, 0,
     1},
    {"ITNHeldDayToNightAtTheStoppedPair", &kITN, 12, 13, {{12, 80}, {13, 60}}, 12, 40, kHeldAtStoppedPair, 0, 0, 1},
    {"CMD8300HeldNightToDayAtTheStoppedPair", &kCMD8300, 31, 32, {{31, 10}, {32, 45}}, 31, 40, kHeldAtStoppedPair, 0,
     0, 1, {{32, 60}}},
};

// A family's module and files, which outlive its controllers.
class RuleUnderSwitches {
public:
    explicit RuleUnderSwitches(const Family& p_family)
        : m_family(p_family), m_emulator(std::unique_ptr<EmulatedLink>(p_family.link()))
    {
        DriverCallLog::clear();
    }
    ~RuleUnderSwitches() noexcept
    {
        stop();
    }

    // A start on scheme p_nScheme in the manual scheme mode, the threads
    // stopped before and after the switch; the hooked controller with
    // p_bHooked. Empty, or what went wrong.
    std::string start(int p_nScheme, bool p_bHooked)
    {
        stop();
        m_pController.reset(new SafePointer<ISensorController>());
        if (p_bHooked) {
            *m_pController = SafePointer<ISensorController>(m_family.make(m_set, m_family.moduleId));
        }
        const int init = bringUpFamily(m_family.moduleId, m_family.detail, m_family.parameters, m_rig,
                                       m_emulator, *m_pController, p_bHooked);
        return onManualScheme(controller(), init, p_nScheme);
    }

    void stop()
    {
        if (m_pController) {
            stopFamilyThreads(controller(), true);
            m_pController.reset();
        }
    }

    ISensorController& controller() { return **m_pController; }
    ModuleEmulator& emulator() { return m_emulator; }
    HostSet& hostSet() { return m_set; }
    std::map<int, int> file(int p_nScheme)
    {
        return parameterValues(m_rig.bed.read(kDir + "sensor" + std::to_string(p_nScheme) + ".cfg"));
    }
    void writeFile(int p_nScheme, const std::map<int, int>& p_values)
    {
        m_rig.bed.dir().writeFile(kDir + "sensor" + std::to_string(p_nScheme) + ".cfg", parameterText(p_values));
    }

    // Empty when the cache answers p_values for each of p_ids and the
    // module holds them (each sent once more changes nothing); else what
    // differs.
    std::string holds(const std::map<int, int>& p_values, const std::vector<int>& p_ids)
    {
        std::string text;
        for (int id : p_ids) {
            const auto wanted = p_values.find(id);
            if (wanted == p_values.end()) {
                text += " " + std::to_string(id) + " not in the file;";
                continue;
            }
            int value = -1000;
            if (controller().getParameter(id, value) != 1 || value != wanted->second) {
                text += " " + std::to_string(id) + " answers " + std::to_string(value) + ", not " +
                        std::to_string(wanted->second) + ";";
                continue;
            }
            text += sentAgain(controller(), m_emulator, id, value);
        }
        return text;
    }

    // Scheme 1 as saved applies whole at a switch back to scheme 0 and to it
    // again, and at a restart on it: what differs goes to p_faults.
    void appliesWhole(const std::map<int, int>& p_saved, const std::vector<int>& p_ids,
                      std::vector<std::string>& p_faults)
    {
        const int back = controller().switchScheme(0);
        const int again = controller().switchScheme(1);
        if (back != 1 || again != 1) {
            p_faults.push_back("the switches back and again answered " + std::to_string(back) + " and " +
                               std::to_string(again));
        }
        const std::string switchedTo = holds(p_saved, p_ids);
        if (!switchedTo.empty()) {
            p_faults.push_back("after the switch again:" + switchedTo);
        }
        const std::string restarted = start(1, false);
        if (!restarted.empty()) {
            p_faults.push_back("the restart: " + restarted);
        }
        const std::string restartHolds = holds(p_saved, p_ids);
        if (!restartHolds.empty()) {
            p_faults.push_back("after the restart:" + restartHolds);
        }
    }

private:
    const Family& m_family;
    SerialModuleRig m_rig;
    ModuleEmulator m_emulator;
    HostSet m_set;
    std::unique_ptr<SafePointer<ISensorController> > m_pController;
};

class TwoIdRulesOverSwitches : public testing::TestWithParam<int> {};

TEST_P(TwoIdRulesOverSwitches, LeaveNoSchemeThatNoSwitchApplies)
{
    const Row& row = kRows[GetParam()];
    const auto begun = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    RuleUnderSwitches module(*row.family);
    std::vector<std::string> faults;
    const std::string first = module.start(0, true);
    ISensorController& controller = module.controller();
    if (row.hole == kHeldAtStoppedPair) {
        for (const auto& entry : row.before) {
            if (controller.setParameter(entry.first, entry.second) != 1) {
                faults.push_back("scheme 0 refused " + std::to_string(entry.first));
            }
        }
        if (controller.setParameter(row.hostId, row.hostValue) != 1 || controller.flush() != 0) {
            faults.push_back("scheme 0 did not save the host's value");
        }
    }
    std::map<int, int> scheme = module.file(0);
    for (const auto& entry : row.scheme) {
        scheme[entry.first] = entry.second;
    }
    module.writeFile(1, scheme);
    int answer = -1;
    int switched = -1;
    if (row.hole == kBetweenPairs) {
        HostSet& set = module.hostSet();
        set.after = row.after;
        set.id = row.hostId;
        set.value = row.hostValue;
        set.armed = true;
        switched = controller.switchScheme(1);
        answer = set.answer;
    } else {
        row.family->fault(module.emulator(), true);
        switched = controller.switchScheme(1);
        row.family->fault(module.emulator(), false);
        answer = controller.setParameter(row.hostId, row.hostValue);
    }
    if (answer != row.answer) {
        faults.push_back("the host's set answered " + std::to_string(answer));
    }
    // A switch the host's set did not come between applies the scheme.
    if (row.hole == kBetweenPairs && answer == 0 && switched != 1) {
        faults.push_back("the switch answered " + std::to_string(switched));
    }
    // The scheme's ids and the rule's.
    std::vector<int> ids = {row.first, row.second};
    for (const auto& entry : row.scheme) {
        if (entry.first != row.first && entry.first != row.second) {
            ids.push_back(entry.first);
        }
    }
    if (answer == 1) {
        const std::string held = module.holds({{row.hostId, row.hostValue}}, {row.hostId});
        if (!held.empty()) {
            faults.push_back("after the host's set:" + held);
        }
    }
    controller.flush();
    const std::map<int, int> saved = module.file(1);
    if (answer == 1 && saved.at(row.hostId) != row.hostValue) {
        faults.push_back("flush saved " + std::to_string(saved.at(row.hostId)) + " for the host's " +
                         std::to_string(row.hostValue));
    }
    module.appliesWhole(saved, ids, faults);
    // The control: on scheme 0, with no switch running, the rule lets the
    // host's value in.
    const int back0 = module.controller().switchScheme(0);
    const int control = module.controller().setParameter(row.hostId, row.hostValue);
    const std::string controlHolds =
        control == 1 ? module.holds({{row.hostId, row.hostValue}}, {row.hostId}) : std::string();
    testing::internal::GetCapturedStdout();
    std::printf("%s: %.1f s\n", row.name,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    ASSERT_EQ(first, "");
    if (row.hole != kBetweenPairs) {
        ASSERT_EQ(switched, 0) << row.name << ": the switch stopped at the scheme's first pair";
    }
    EXPECT_EQ(back0, 1);
    EXPECT_EQ(control, row.control) << row.name << ": the set with no switch running";
    EXPECT_EQ(controlHolds, "") << row.name;
    std::string text;
    for (const std::string& fault : faults) {
        text += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << row.name << ":" << text;
}

INSTANTIATE_TEST_SUITE_P(Rows, TwoIdRulesOverSwitches,
                         testing::Range(0, static_cast<int>(sizeof(kRows) / sizeof(kRows[0]))),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(kRows[p_info.param].name);
                         });


// A scheme whose fluorescent light compensation (8 = 1) needs the automatic
// lens (29 = 1) it sets after it applies from the manual lens in force,
// which the host set in scheme 0: the light holds against the lens of the
// stored file being applied. Its switch back to scheme 0 applies too.
TEST(TwoIdRulesOverSwitchesOrder, SeawolfsFluorescentLightAppliesWithTheLensItsSchemeSetsAfter)
{
    testing::internal::CaptureStdout();
    RuleUnderSwitches module(kSeawolf);
    const std::string first = module.start(0, true);
    ISensorController& controller = module.controller();
    const int manual = controller.setParameter(29, 0);
    const int flushed = controller.flush();
    std::map<int, int> scheme = module.file(0);
    scheme[8] = 1;
    scheme[29] = 1;
    module.writeFile(1, scheme);
    const int switched = controller.switchScheme(1);
    const std::string held = module.holds(scheme, {8, 29});
    const int back = controller.switchScheme(0);
    const std::string heldBack = module.holds(module.file(0), {8, 29});
    const std::string restarted = module.start(1, false);
    const std::string restartHolds = module.holds(scheme, {8, 29});
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(first, "");
    EXPECT_EQ(manual, 1);
    EXPECT_EQ(flushed, 0);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(held, "");
    EXPECT_EQ(back, 1);
    EXPECT_EQ(heldBack, "");
    EXPECT_EQ(restarted, "");
    EXPECT_EQ(restartHolds, "");
}


// The rules as a property: seeded draws of scheme 1's two values (a pair
// the rule takes), of a pair before them that differs from scheme 0 or
// none, of the host's id and value (drawn across the id's range, or the
// value scheme 0 or scheme 1 holds) and of where it comes: after the switch
// has sent the pair before the rule's ids, the first or the second one, or
// after a switch that stopped at the scheme's first pair that differs.
// Whatever the host's set answers, after the flush scheme 1 applies whole
// at a switch and at a restart, and the module holds what was saved.
// FW_TWO_ID_RULE_DRAWS=<n> runs n draws a rule.
struct Rule {
    const char* name;
    const Family* family;
    int first;
    int second;
    int firstLow;
    int firstHigh;
    int secondLow;
    int secondHigh;
    // Whether a file's pair of values is one the rule takes.
    bool (*takes)(int p_nFirst, int p_nSecond);
    // The id the switch sends just before the rule's, and a pair before
    // them that differs from scheme 0's.
    int before;
    int leadId;
    int leadValue;
};

bool firstAbove(int p_nFirst, int p_nSecond)
{
    return p_nFirst > p_nSecond;
}

bool firstAtMost(int p_nFirst, int p_nSecond)
{
    return p_nFirst <= p_nSecond;
}

bool tenApart(int p_nFirst, int p_nSecond)
{
    return p_nSecond - p_nFirst >= 10;
}

bool shutterLimitsInOrder(int p_nMinimum, int p_nMaximum)
{
    return !((p_nMinimum == 1 && p_nMaximum > 5) || (p_nMinimum == 2 && p_nMaximum > 6) ||
             (p_nMinimum == 3 && p_nMaximum > 9) || (p_nMinimum == 4 && p_nMaximum > 12));
}

bool lightWithTheAutomaticLens(int p_nLight, int p_nLens)
{
    return p_nLight == 0 || p_nLens == 1;
}

const Rule kRules[] = {
    {"IT1Thresholds", &kIT1, 5, 6, 0, 255, 0, 255, &firstAbove, 4, 1, 61},
    {"IT1ShutterLimits", &kIT1, 8, 11, 1, 8, 2, 13, &shutterLimitsInOrder, 4, 1, 61},
    {"IT1ZoomThresholds", &kIT1Zoom, 5, 6, 0, 255, 0, 255, &firstAbove, 4, 1, 61},
    {"ITNThresholds", &kITN, 12, 13, 0, 100, 0, 100, &firstAbove, 11, 1, 1},
    {"ITNShutterLimits", &kITN, 8, 9, 0, 7, 3, 7, &firstAtMost, 7, 1, 1},
    {"EffioThresholds", &kEffio, 9, 10, 0, 255, 0, 255, &firstAbove, 8, 1, 61},
    {"CMD8300Thresholds", &kCMD8300, 31, 32, 5, 116, 15, 126, &tenApart, 30, 2, 100},
    {"PipelineThresholds", &kPipeline, 11, 12, 0, 255, 0, 255, &firstAbove, 10, 1, 61},
    {"SeawolfLightAndLens", &kSeawolf, 8, 29, 0, 1, 0, 1, &lightWithTheAutomaticLens, 7, 2, 70},
};

int drawsPerRule()
{
    const char* draws = std::getenv("FW_TWO_ID_RULE_DRAWS");
    return draws != nullptr && *draws != '\0' ? std::atoi(draws) : 8;
}

class TwoIdRuleDraws : public testing::TestWithParam<int> {};

TEST_P(TwoIdRuleDraws, EverySchemeTheHostLeavesApplies)
{
    const Rule& rule = kRules[GetParam()];
    const auto begun = std::chrono::steady_clock::now();
    const int draws = drawsPerRule();
    for (int draw = 0; draw < draws; ++draw) {
        const unsigned int seed = static_cast<unsigned int>(GetParam() * 1000 + draw);
        std::mt19937 random(seed);
        const auto pick = [&random](int p_nLow, int p_nHigh) {
            return p_nLow + static_cast<int>(random() % static_cast<unsigned int>(p_nHigh - p_nLow + 1));
        };
        int first = 0;
        int second = 0;
        do {
            first = pick(rule.firstLow, rule.firstHigh);
            second = pick(rule.secondLow, rule.secondHigh);
        } while (!rule.takes(first, second));
        const bool lead = pick(0, 1) == 1;
        const bool partly = pick(0, 1) == 1;
        const int after = partly ? 0 : (pick(0, 2) == 0 ? rule.before : (pick(0, 1) == 0 ? rule.first : rule.second));
        const int hostId = pick(0, 1) == 0 ? rule.first : rule.second;
        const int valueKind = pick(0, 3);
        std::string said;
        testing::internal::CaptureStdout();
        std::vector<std::string> faults;
        {
            RuleUnderSwitches module(*rule.family);
            const std::string started = module.start(0, true);
            ISensorController& controller = module.controller();
            const std::map<int, int> zero = module.file(0);
            std::map<int, int> scheme = zero;
            scheme[rule.first] = first;
            scheme[rule.second] = second;
            if (lead) {
                scheme[rule.leadId] = rule.leadValue;
            }
            module.writeFile(1, scheme);
            const int low = hostId == rule.first ? rule.firstLow : rule.secondLow;
            const int high = hostId == rule.first ? rule.firstHigh : rule.secondHigh;
            const int hostValue = valueKind == 0 && zero.count(hostId) != 0
                                      ? zero.at(hostId)
                                      : (valueKind == 1 ? scheme.at(hostId) : pick(low, high));
            said = std::string(partly ? "after a partial switch" : "between pairs, after " + std::to_string(after)) +
                   (lead ? ", a lead pair" : "") + "; scheme 1 (" + std::to_string(rule.first) + "," +
                   std::to_string(first) + ")(" + std::to_string(rule.second) + "," + std::to_string(second) +
                   "); the host's (" + std::to_string(hostId) + "," + std::to_string(hostValue) + ")";
            if (!started.empty()) {
                faults.push_back("the first start: " + started);
            } else {
                int answer = -1;
                int switched = -1;
                if (partly) {
                    rule.family->fault(module.emulator(), true);
                    switched = controller.switchScheme(1);
                    rule.family->fault(module.emulator(), false);
                    answer = controller.setParameter(hostId, hostValue);
                } else {
                    HostSet& set = module.hostSet();
                    set.after = after;
                    set.id = hostId;
                    set.value = hostValue;
                    set.armed = true;
                    switched = controller.switchScheme(1);
                    answer = set.answer;
                }
                said += ": the switch answered " + std::to_string(switched) + ", the set " + std::to_string(answer);
                const int flushed = controller.flush();
                const std::map<int, int> saved = module.file(1);
                std::vector<int> ids = {rule.first, rule.second};
                if (lead) {
                    ids.push_back(rule.leadId);
                }
                if (saved.count(rule.first) == 0 || saved.count(rule.second) == 0 ||
                    !rule.takes(saved.at(rule.first), saved.at(rule.second))) {
                    faults.push_back("flush (" + std::to_string(flushed) + ") saved a pair the rule refuses");
                }
                module.appliesWhole(saved, ids, faults);
            }
        }
        testing::internal::GetCapturedStdout();
        std::string text;
        for (const std::string& fault : faults) {
            text += "\n  " + fault;
        }
        EXPECT_TRUE(faults.empty()) << rule.name << " draw " << draw << " (" << said << "):" << text;
    }
    std::printf("%s: %d draws, %.1f s\n", rule.name, draws,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
}

INSTANTIATE_TEST_SUITE_P(Rules, TwoIdRuleDraws, testing::Range(0, static_cast<int>(sizeof(kRules) / sizeof(kRules[0]))),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(kRules[p_info.param].name);
                         });

// What a switch that stopped partway keeps of its scheme's file is no rule
// for the next switch's pairs: that switch applies its own scheme whole or
// keeps its own file. Seawolf's scheme 0 sets the fluorescent light with the
// automatic lens; the switch to scheme 1 (the manual lens) stops before the
// rule's ids, the host turns the light off, and the switch back to scheme 0
// applies it.
TEST(TwoIdRulesOverSwitchesOrder, APartialSwitchsFileIsNoRuleForTheNextSwitch)
{
    testing::internal::CaptureStdout();
    RuleUnderSwitches module(kSeawolf);
    const std::string first = module.start(0, true);
    ISensorController& controller = module.controller();
    const int light = controller.setParameter(8, 1);
    const int flushed = controller.flush();
    const std::map<int, int> scheme0 = module.file(0);
    std::map<int, int> scheme1 = scheme0;
    scheme1[2] = 70;
    scheme1[8] = 0;
    scheme1[29] = 0;
    module.writeFile(1, scheme1);
    kSeawolf.fault(module.emulator(), true);
    const int partial = controller.switchScheme(1);
    kSeawolf.fault(module.emulator(), false);
    const int off = controller.setParameter(8, 0);
    const int back = controller.switchScheme(0);
    const std::string held = module.holds(scheme0, {8, 29});
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(first, "");
    EXPECT_EQ(light, 1);
    EXPECT_EQ(flushed, 0);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(off, 1);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(held, "");
}

}  // namespace
