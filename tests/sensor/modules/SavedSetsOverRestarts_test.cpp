#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sensorhost/DriverCallLog.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Host sets on the module controllers through the core, then a flush: a
// restart on the same module changes nothing, and a start on a freshly
// powered module with the same files leaves it holding what the sets left,
// with the cache as the sets left it. A set that answers 0 changes nothing
// in the module. A switch between schemes applies every pair of the scheme
// it goes to.
namespace {

struct Family {
    const char* name;
    int moduleId;
    EmulatedLink* (*link)();
    const char* detail;
    const char* parameters;
    int width;
    int height;
};

EmulatedLink* itnModule()
{
    return new ITNEmulatedLink();
}

EmulatedLink* seawolfModule()
{
    return new SeawolfEmulatedLink();
}

EmulatedLink* effioModule()
{
    return new EffioEmulatedLink();
}

EmulatedLink* it1Module()
{
    return new IT1EmulatedLink();
}

EmulatedLink* viscaModule()
{
    return new ViscaEmulatedLink();
}

// The pipeline has no serial line: the emulator stands by unused.
EmulatedLink* noLine()
{
    return new ViscaEmulatedLink();
}

// ITN at 1920 x 1080, where every shortest shutter is a byte of its own.
const Family kITN = {"ITN", 15, &itnModule, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 1920, 1080};
const Family kSeawolf = {"Seawolf", 12, &seawolfModule, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0",
                         1280, 720};
const Family kPipeline = {"DrovelISP", 4, &noLine, "isInfrared=0;autoIris=0;GPIO=1,2,1", "", 1280, 720};
const Family kEffio = {"Effio", 10, &effioModule, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 1280,
                       720};
const Family kIT1 = {"IT1", 2, &it1Module, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 1280, 720};
const Family kIT1Zoom = {"IT1Zoom", 9, &it1Module, "RS232=%s;isInfrared=0;GPIO=1,2,1;RS485=%p",
                         "RS232=9600,8,1,0;RS485=9600,8,1,0", 1280, 720};
const Family kCMD8300 = {"CMD8300", 25, &viscaModule, "RS485=%s;isInfrared=0;generation=3", "RS485=9600,8,1,0",
                         1280, 720};

// One host set and what it answers.
struct Call {
    int id;
    int value;
    int answer;
    // Whether the module is silent while it is sent: it may take the frame
    // whose answer is lost, so the set that answers 0 may change it until a
    // later set sends the field again.
    bool silent = false;
};

// What the module holds under a key after the sets: "*" is whatever the
// sets left (the module holds it after every start).
struct Row {
    const char* name;
    const Family* family;
    std::vector<Call> calls;
    std::map<std::string, std::string> held;
    std::map<int, int> cached;
};

const Row kRows[] = {
    // The fixed shutter reaches a freshly powered module although its
    // shutter guard is up until the start's noise reduction.
    {"ITNFixedShutter", &kITN, {{7, 4, 1}, {6, 1, 1}},
     {{"register 150032", "14"}, {"register 150033", "00"}}, {{6, 1}, {7, 4}}},
    {"ITNFixedShutterInOneStep", &kITN, {{6, 1, 1}, {7, 6, 1}},
     {{"register 150032", "05"}, {"register 150033", "00"}}, {{6, 1}, {7, 6}}},
    // The shortest automatic shutter kept in the fixed mode goes with the
    // return to the automatic mode.
    {"ITNShortestShutterKeptWhileFixed", &kITN, {{6, 1, 1}, {9, 5, 1}, {6, 0, 1}},
     {{"register 15000C", "1D"}, {"register 150032", "00"}}, {{6, 0}, {9, 5}}},
    {"ITNLongestShutterKeptWhileFixed", &kITN, {{6, 1, 1}, {8, 4, 1}, {6, 0, 1}},
     {{"register 15000E", "14"}, {"register 15000F", "00"}}, {{6, 0}, {8, 4}}},
    {"ITNSurroundingOutOfRange", &kITN, {{22, 300, 0}, {22, 256, 0}, {22, 40, 1}},
     {{"register 150025", "28"}}, {{22, 40}}},
    // The noise reduction (5) and the shutter limit (10) write register
    // 0044: the host's last set is what every start leaves.
    {"SeawolfLimitThenNoiseReduction", &kSeawolf, {{10, 3, 1}, {5, 110, 1}},
     {{"register 0044", "0000006E"}, {"register 0061", "00000003"}, {"register 0062", "00000003"}},
     {{5, 110}, {10, 3}}},
    {"SeawolfNoiseReductionThenLimit", &kSeawolf, {{5, 110, 1}, {10, 3, 1}},
     {{"register 0044", "00000055"}, {"register 0061", "00000003"}}, {{5, 85}, {10, 3}}},
    {"SeawolfNoiseReductionMakesTheLimit", &kSeawolf, {{10, 3, 1}, {5, 90, 1}},
     {{"register 0044", "0000005A"}, {"register 0061", "00000003"}}, {{5, 90}, {10, 4}}},
    {"SeawolfOtherLimitThenNoiseReduction", &kSeawolf, {{10, 6, 1}, {5, 40, 1}},
     {{"register 0044", "00000028"}, {"register 0061", "00000005"}}, {{5, 40}, {10, 6}}},
    // The fluorescent light (8), the back-light compensation (9) and the
    // wide dynamic range (20) each carry their value in register 042C to a
    // field of 0068.
    {"SeawolfSettingsThroughOneValueRegister", &kSeawolf, {{20, 3, 1}, {8, 3, 1}, {9, 1, 1}, {20, 2, 1}},
     {{"register 0068", "00200032"}}, {{8, 3}, {9, 1}, {20, 2}}},
    // The gain (18) and the gain boost (19) share register 0020: a gain the
    // module did not answer is not the one the boost's set sends.
    {"SeawolfGainNotAnsweredThenGainBoost", &kSeawolf, {{18, 40, 0, true}, {19, 1, 1}},
     {{"register 0020", "*"}}, {{18, 0}, {19, 1}}},
    {"SeawolfGainBoostNotAnsweredThenGain", &kSeawolf, {{19, 1, 0, true}, {18, 40, 1}},
     {{"register 0020", "*"}}, {{18, 40}, {19, 0}}},
    // The filter level (37) and mode (62) both set the filter's work mode.
    {"PipelineFilterLevelAfterItsModeOff", &kPipeline, {{62, 1, 1}, {37, 50, 1}},
     {{"pipeline DRV_SetKTNFWorkMode", "1"}, {"pipeline DRV_SetKTNF_TNF_A0", "129"}}, {{37, 50}, {62, 2}}},
    {"PipelineFilterModeOffAfterItsLevel", &kPipeline, {{37, 50, 1}, {62, 1, 1}},
     {{"pipeline DRV_SetKTNFWorkMode", "0"}}, {{37, 50}, {62, 1}}},
    {"PipelineFilterLevelOffInModeOff", &kPipeline, {{37, 50, 1}, {62, 1, 1}, {37, 0, 1}},
     {{"pipeline DRV_SetKTNFWorkMode", "0"}}, {{37, 0}, {62, 1}}},
    // The noise reduction mode takes 0 to 2.
    {"PipelineNoiseReductionModeOutOfRange", &kPipeline, {{34, 1, 1}, {34, 3, 0}, {34, -1, 0}},
     {{"pipeline DvAewb_UiSetNrCtrl", "*"}}, {{34, 1}}},
    // IT1 on a board without the infrared light line: the infrared mode 1
    // kept under a forced day/night setup, whose send fails at the set of
    // the automatic setup, is not the mode in force (the one before it is),
    // and no start stops at it. The mode 2 needs no line (the control), and
    // the mode 1 set under the automatic setup is refused.
    {"IT1InfraredKeptUnderAForcedSetupFailsAtTheAutomaticOne", &kIT1, {{4, 2, 1}, {22, 1, 1}, {4, 0, 1}}, {},
     {{4, 0}, {22, 0}}},
    {"IT1InfraredKeptUnderAForcedSetupFailsAfterTheNightMode", &kIT1, {{22, 2, 1}, {4, 2, 1}, {22, 1, 1}, {4, 0, 1}},
     {}, {{4, 0}, {22, 2}}},
    {"IT1InfraredNightKeptUnderAForcedSetup", &kIT1, {{4, 2, 1}, {22, 2, 1}, {4, 0, 1}}, {}, {{4, 0}, {22, 2}}},
    {"IT1InfraredRefusedUnderTheAutomaticSetup", &kIT1, {{22, 1, 0}}, {}, {{4, 0}, {22, 0}}},
};

// One family's module and files, which outlive its controllers.
class ModuleUnderRestarts {
public:
    explicit ModuleUnderRestarts(const Family& p_family)
        : m_family(p_family)
    {
        powerUp();
    }

    // A freshly powered module (and pipeline) on the same files.
    void powerUp()
    {
        m_pController.reset();
        m_pEmulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(m_family.link())));
        DriverCallLog::clear();
    }

    // A start: the factory's controller through the core's init, the
    // manual scheme mode and the switch to p_nScheme, the threads stopped
    // before and after it. Empty, or what went wrong.
    std::string start(int p_nScheme = 0)
    {
        m_pController.reset();
        m_pController.reset(new SafePointer<ISensorController>(SenseControllerFactory::create(m_family.moduleId)));
        m_rig.attach(controller());
        std::string detail = m_family.detail;
        if (detail.find("%s") != std::string::npos) {
            detail.replace(detail.find("%s"), 2, m_pEmulator->slaveName());
        }
        // "%p": a second port (the lens's), which nobody answers on.
        if (detail.find("%p") != std::string::npos) {
            detail.replace(detail.find("%p"), 2, m_rig.peer.slaveName());
        }
        ModuleConfigure module = m_rig.module(detail, m_family.parameters);
        module.setModuleId(m_family.moduleId);
        VideoResolution resolution;
        resolution.setVideoWidth(m_family.width);
        resolution.setVideoHeight(m_family.height);
        const int init = controller().init(1, module, resolution);
        return onManualScheme(controller(), init, p_nScheme);
    }

    ISensorController& controller() { return **m_pController; }
    std::map<std::string, std::string> held() { return moduleState(*m_pEmulator); }
    ModuleEmulator& emulator() { return *m_pEmulator; }
    SerialModuleRig& rig() { return m_rig; }

private:
    const Family& m_family;
    SerialModuleRig m_rig;
    std::unique_ptr<ModuleEmulator> m_pEmulator;
    std::unique_ptr<SafePointer<ISensorController> > m_pController;
};

// Empty when the module holds the row's keys (p_after: the values "*"
// stands for) and the cache the row's values; else what differs.
std::string apart(const Row& p_row, ModuleUnderRestarts& p_module, const std::map<std::string, std::string>& p_after)
{
    std::string text;
    const std::map<std::string, std::string> now = p_module.held();
    for (const auto& entry : p_row.held) {
        const auto found = now.find(entry.first);
        const auto left = p_after.find(entry.first);
        const std::string wanted =
            entry.second != "*" ? entry.second : (left == p_after.end() ? std::string("-") : left->second);
        const std::string got = found == now.end() ? std::string("-") : found->second;
        if (got != wanted) {
            text += " " + entry.first + " holds " + got + ", not " + wanted + ";";
        }
    }
    for (const auto& entry : p_row.cached) {
        int value = -1000;
        if (p_module.controller().getParameter(entry.first, value) != 1 || value != entry.second) {
            text += " " + std::to_string(entry.first) + " answers " + std::to_string(value) + ", not " +
                    std::to_string(entry.second) + ";";
        }
    }
    // The module holds what the cache says: each value sent to it once more
    // changes nothing.
    for (const auto& entry : p_row.cached) {
        text += sentAgain(p_module.controller(), p_module.emulator(), entry.first, entry.second);
    }
    return text;
}

class SavedSetsOverRestarts : public testing::TestWithParam<int> {};

TEST_P(SavedSetsOverRestarts, AreWhatEveryStartLeaves)
{
    const Row& row = kRows[GetParam()];
    const auto begun = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    ModuleUnderRestarts module(*row.family);
    // The first start makes the files with the scheme switch on; the second
    // is the first on the manual mode.
    const std::string first = module.start() + module.start();
    std::vector<std::string> faults;
    for (const Call& call : row.calls) {
        const std::map<std::string, std::string> before = module.held();
        if (call.silent) {
            module.emulator().injectFault(ModuleEmulator::Silent, -1);
        }
        const int answer = module.controller().setParameter(call.id, call.value);
        if (call.silent) {
            module.emulator().waitQuiet();
            module.emulator().clearFaults();
        }
        const std::string pair = "(" + std::to_string(call.id) + "," + std::to_string(call.value) + ")";
        if (answer != call.answer) {
            faults.push_back(pair + " answered " + std::to_string(answer));
        }
        const std::string changed = changes(before, module.held());
        if (answer == 0 && !call.silent && !changed.empty()) {
            faults.push_back(pair + " answered 0 and changed " + changed);
        }
    }
    const std::map<std::string, std::string> after = module.held();
    const std::string set = apart(row, module, after);
    if (!set.empty()) {
        faults.push_back("after the sets:" + set);
    }
    const int flushed = module.controller().flush();
    for (int restart = 1; restart <= 2; ++restart) {
        const std::map<std::string, std::string> before = module.held();
        const std::string started = module.start();
        const std::string changed = changes(before, module.held());
        const std::string left = apart(row, module, after);
        const std::string at = "restart " + std::to_string(restart) + ": ";
        if (!started.empty()) {
            faults.push_back(at + started);
        }
        if (!changed.empty()) {
            faults.push_back(at + "changed " + changed);
        }
        if (!left.empty()) {
            faults.push_back(at + left);
        }
    }
    module.powerUp();
    const std::string started = module.start();
    const std::string left = apart(row, module, after);
    if (!started.empty()) {
        faults.push_back("the freshly powered module: " + started);
    }
    if (!left.empty()) {
        faults.push_back("the freshly powered module:" + left);
    }
    testing::internal::GetCapturedStdout();
    std::printf("%s: %.1f s\n", row.name,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    ASSERT_EQ(first, "");
    EXPECT_EQ(flushed, 0);
    std::string text;
    for (const std::string& fault : faults) {
        text += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << row.name << ":" << text;
}

// A switch back to a scheme whose noise reduction (5) was set after its
// shutter limit (10) leaves the noise reduction in register 0044, as the
// host's sets in that scheme did; and one whose limit was set last, the
// limit's level.
TEST(SavedSetsOverSchemeSwitches, SeawolfsLastSetOfRegister0044ComesBackWithItsScheme)
{
    testing::internal::CaptureStdout();
    ModuleUnderRestarts module(kSeawolf);
    const std::string first = module.start() + module.start();
    const auto held = [&module](const std::string& p_strKey) {
        const std::map<std::string, std::string> state = module.held();
        const auto found = state.find(p_strKey);
        return found == state.end() ? std::string("-") : found->second;
    };
    const auto cached = [&module](int p_nId) {
        int value = -1000;
        module.controller().getParameter(p_nId, value);
        return value;
    };
    ISensorController& controller = module.controller();
    const int sets0 = controller.setParameter(10, 3) + controller.setParameter(5, 110);
    const int flush0 = controller.flush();
    const int switch1 = controller.switchScheme(1);
    const int sets1 = controller.setParameter(5, 40) + controller.setParameter(10, 5);
    const int flush1 = controller.flush();
    const std::string held1 = held("register 0044");
    const int switch0 = controller.switchScheme(0);
    const std::string back0 = held("register 0044");
    const std::string limit0 = held("register 0061");
    const int noise0 = cached(5);
    const int switchAgain1 = controller.switchScheme(1);
    const std::string back1 = held("register 0044");
    const int noise1 = cached(5);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(first, "");
    EXPECT_EQ(sets0, 2);
    EXPECT_EQ(flush0, 0);
    EXPECT_EQ(switch1, 1);
    EXPECT_EQ(sets1, 2);
    EXPECT_EQ(flush1, 0);
    EXPECT_EQ(held1, "00000064");
    EXPECT_EQ(switch0, 1);
    EXPECT_EQ(back0, "0000006E");
    EXPECT_EQ(limit0, "00000003");
    EXPECT_EQ(noise0, 110);
    EXPECT_EQ(switchAgain1, 1);
    EXPECT_EQ(back1, "00000064");
    EXPECT_EQ(noise1, 100);
}

EmulatedLink* ch3310Module()
{
    return sonyBlock(0x11);
}

const Family kCH3310 = {"CH3310", 18, &ch3310Module, "RS485=%s;isInfrared=0", "RS485=9600,8,1,0", 1280, 720};

// Two ids that write one module register or state, after a scheme switch
// that stopped at its first pair (the module silent): the host's set of the
// one makes the other follow, and flush saves both, so that a start applying
// the scheme (on the same module, and on a freshly powered one) leaves what
// the set left. Each scheme holds `before` (the switch's first pair differs).
struct FollowRow {
    const char* name;
    const Family* family;
    std::vector<std::pair<int, int>> before;
    std::pair<int, int> differs;
    std::pair<int, int> set;
    // The other id and the value it follows to.
    std::pair<int, int> follows;
    // What the family's day/night switch writes at its own time (a start
    // turns it before the threads are stopped): no state the sets leave.
    std::vector<std::string> ownSwitch;
    // Whether the host's set after the switch is a whole set of the pair.
    bool whole = false;
};

const FollowRow kFollowRows[] = {
    {"SeawolfNoiseReductionMovesTheLimit", &kSeawolf, {{10, 3}}, {2, 70}, {5, 90}, {10, 4}, {"register 0021"}},
    {"CMD8300AutomaticNoiseReductionIsTheManualOne", &kCMD8300, {}, {2, 100}, {65, 0xA0}, {66, 0xA0},
     {"command 51/", "command 01/"}},
    {"CH3310BrightLevelIsItsPerCent", &kCH3310, {}, {2, 3}, {13, 10}, {50, 35}, {"command 51/", "command 01/"}},
    {"SeawolfNoiseReductionMovesTheLimitInAWholeSet", &kSeawolf, {{10, 3}}, {2, 70}, {5, 90}, {10, 4},
     {"register 0021"}, true},
    {"CMD8300AutomaticNoiseReductionIsTheManualOneInAWholeSet", &kCMD8300, {}, {2, 100}, {65, 0xA0}, {66, 0xA0},
     {"command 51/", "command 01/"}, true},
    {"CH3310BrightLevelIsItsPerCentInAWholeSet", &kCH3310, {}, {2, 3}, {13, 10}, {50, 35},
     {"command 51/", "command 01/"}, true},
};

// p_state without the keys the family's own switch writes.
std::map<std::string, std::string> withoutOwnSwitch(std::map<std::string, std::string> p_state,
                                                    const std::vector<std::string>& p_own)
{
    for (auto entry = p_state.begin(); entry != p_state.end();) {
        bool own = false;
        for (const std::string& prefix : p_own) {
            own = own || entry->first.compare(0, prefix.size(), prefix) == 0;
        }
        entry = own ? p_state.erase(entry) : std::next(entry);
    }
    return p_state;
}

class FollowedAfterAPartialSwitch : public testing::TestWithParam<int> {};

TEST_P(FollowedAfterAPartialSwitch, ComesBackAsTheSetLeftIt)
{
    const FollowRow& row = kFollowRows[GetParam()];
    testing::internal::CaptureStdout();
    ModuleUnderRestarts module(*row.family);
    const std::string first = module.start();
    ISensorController& controller = module.controller();
    int sets = 0;
    for (const std::pair<int, int>& pair : row.before) {
        sets += controller.setParameter(pair.first, pair.second);
    }
    const int flush0 = controller.flush();
    const int switch1 = controller.switchScheme(1);
    for (const std::pair<int, int>& pair : row.before) {
        sets += controller.setParameter(pair.first, pair.second);
    }
    sets += controller.setParameter(row.differs.first, row.differs.second);
    const int flush1 = controller.flush();
    const int switch0 = controller.switchScheme(0);
    module.emulator().injectFault(ModuleEmulator::Silent, -1);
    const int partial = controller.switchScheme(1);
    module.emulator().waitQuiet();
    module.emulator().clearFaults();
    const int set = row.whole ? (controller.setParameters("(" + std::to_string(row.set.first) + "," +
                                                          std::to_string(row.set.second) + ")") == 0
                                     ? 1
                                     : 0)
                              : controller.setParameter(row.set.first, row.set.second);
    int followed = -1000;
    controller.getParameter(row.follows.first, followed);
    const int flushed = controller.flush();
    const std::map<std::string, std::string> left = withoutOwnSwitch(module.held(), row.ownSwitch);
    const auto cached = [&module](int p_nId) {
        int value = -1000;
        module.controller().getParameter(p_nId, value);
        return value;
    };
    const std::string restart = module.start(1);
    const std::string restarted = changes(left, withoutOwnSwitch(module.held(), row.ownSwitch));
    const int setAfterRestart = cached(row.set.first);
    const int followsAfterRestart = cached(row.follows.first);
    module.powerUp();
    const std::string powered = module.start(1);
    const std::string fresh = changes(left, withoutOwnSwitch(module.held(), row.ownSwitch));
    const int setAfterPowerUp = cached(row.set.first);
    const int followsAfterPowerUp = cached(row.follows.first);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(first, "");
    EXPECT_EQ(sets, static_cast<int>(2 * row.before.size() + 1));
    EXPECT_EQ(flush0, 0);
    EXPECT_EQ(switch1, 1);
    EXPECT_EQ(flush1, 0);
    EXPECT_EQ(switch0, 1);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(set, 1);
    EXPECT_EQ(followed, row.follows.second);
    EXPECT_EQ(flushed, 0);
    EXPECT_EQ(restart, "") << out;
    EXPECT_EQ(restarted, "");
    EXPECT_EQ(setAfterRestart, row.set.second);
    EXPECT_EQ(followsAfterRestart, row.follows.second);
    EXPECT_EQ(powered, "") << out;
    EXPECT_EQ(fresh, "");
    EXPECT_EQ(setAfterPowerUp, row.set.second);
    EXPECT_EQ(followsAfterPowerUp, row.follows.second);
}

// Two ids with an order rule between them, and two schemes whose pairs lie
// apart: each scheme's sets (from its factory values) in an order the rule
// takes, and the values each scheme holds.
struct ApartRow {
    const char* name;
    const Family* family;
    std::vector<Call> sets0;
    std::vector<Call> sets1;
    std::map<int, int> scheme0;
    std::map<int, int> scheme1;
};

const ApartRow kApartRows[] = {
    // The day-to-night transition (12) stays above the night-to-day one (13).
    {"ITNTransitions", &kITN, {{12, 60, 1}, {13, 50, 1}}, {{13, 30, 1}, {12, 40, 1}}, {{12, 60}, {13, 50}},
     {{12, 40}, {13, 30}}},
    // The automatic day/night mode (10) sends the transitions again, before
    // the file's own.
    {"ITNTransitionsIntoAutomaticDayNight", &kITN, {{10, 0, 1}, {13, 30, 1}, {12, 40, 1}},
     {{12, 60, 1}, {13, 50, 1}, {10, 1, 1}}, {{10, 0}, {12, 40}, {13, 30}}, {{10, 1}, {12, 60}, {13, 50}}},
    // The longest automatic shutter (8) stays at or below the shortest (9).
    {"ITNShutterLimits", &kITN, {{9, 4, 1}, {8, 3, 1}}, {{9, 7, 1}, {8, 6, 1}}, {{8, 3}, {9, 4}}, {{8, 6}, {9, 7}}},
    {"EffioTransitions", &kEffio, {{9, 200, 1}, {10, 150, 1}}, {{10, 50, 1}, {9, 100, 1}}, {{9, 200}, {10, 150}},
     {{9, 100}, {10, 50}}},
    {"IT1ShutterLimits", &kIT1, {{11, 12, 1}, {8, 4, 1}}, {{8, 1, 1}, {11, 5, 1}}, {{8, 4}, {11, 12}},
     {{8, 1}, {11, 5}}},
    // The night-to-day sensitivity (31) stays 10 below the day-to-night one
    // (32).
    {"CMD8300Thresholds", &kCMD8300, {{32, 100, 1}, {31, 80, 1}}, {{32, 40, 1}, {31, 20, 1}}, {{31, 80}, {32, 100}},
     {{31, 20}, {32, 40}}},
    // The day-to-night threshold stays above the night-to-day one: the
    // pipeline's 11 above 12, IT1's 5 above 6; a scheme whose two lie below
    // the lower one of the other, and (the controls) one whose two overlap
    // the other's.
    {"DrovelISPThresholds", &kPipeline, {{11, 180, 1}, {12, 120, 1}}, {{12, 13, 1}, {11, 41, 1}},
     {{11, 180}, {12, 120}}, {{11, 41}, {12, 13}}},
    {"DrovelISPThresholdsOverlapping", &kPipeline, {{11, 180, 1}, {12, 120, 1}}, {{12, 100, 1}, {11, 150, 1}},
     {{11, 180}, {12, 120}}, {{11, 150}, {12, 100}}},
    {"IT1Thresholds", &kIT1, {{5, 184, 1}, {6, 50, 1}}, {{6, 20, 1}, {5, 30, 1}}, {{5, 184}, {6, 50}},
     {{5, 30}, {6, 20}}},
    {"IT1ZoomThresholds", &kIT1Zoom, {{5, 184, 1}, {6, 50, 1}}, {{6, 20, 1}, {5, 30, 1}}, {{5, 184}, {6, 50}},
     {{5, 30}, {6, 20}}},
    {"IT1ThresholdsOverlapping", &kIT1, {{5, 184, 1}, {6, 50, 1}}, {{6, 40, 1}, {5, 100, 1}}, {{5, 184}, {6, 50}},
     {{5, 100}, {6, 40}}},
};

class PairsApartOverSchemeSwitches : public testing::TestWithParam<int> {};

// A switch between the schemes applies every pair of the scheme it goes
// to, each way, and so does a start on a freshly powered module.
TEST_P(PairsApartOverSchemeSwitches, ComeBackWithTheirScheme)
{
    const ApartRow& row = kApartRows[GetParam()];
    const auto begun = std::chrono::steady_clock::now();
    testing::internal::CaptureStdout();
    ModuleUnderRestarts module(*row.family);
    const std::string first = module.start() + module.start();
    std::vector<std::string> faults;
    const auto setAll = [&](const std::vector<Call>& p_calls) {
        for (const Call& call : p_calls) {
            const int answer = module.controller().setParameter(call.id, call.value);
            if (answer != call.answer) {
                faults.push_back("(" + std::to_string(call.id) + "," + std::to_string(call.value) + ") answered " +
                                 std::to_string(answer));
            }
        }
        const int flushed = module.controller().flush();
        if (flushed != 0) {
            faults.push_back("flush answered " + std::to_string(flushed));
        }
    };
    const auto holds = [&](const std::string& p_strAt, const std::map<int, int>& p_values) {
        for (const auto& entry : p_values) {
            int value = -1000;
            if (module.controller().getParameter(entry.first, value) != 1 || value != entry.second) {
                faults.push_back(p_strAt + ": " + std::to_string(entry.first) + " answers " + std::to_string(value) +
                                 ", not " + std::to_string(entry.second));
            }
        }
    };
    const auto switchTo = [&](int p_nScheme, const std::map<int, int>& p_values) {
        const std::string at = "the switch to scheme " + std::to_string(p_nScheme);
        const int switched = module.controller().switchScheme(p_nScheme);
        if (switched != 1) {
            faults.push_back(at + " answered " + std::to_string(switched));
        }
        holds(at, p_values);
    };
    setAll(row.sets0);
    switchTo(1, {});
    setAll(row.sets1);
    switchTo(0, row.scheme0);
    switchTo(1, row.scheme1);
    switchTo(0, row.scheme0);
    stopFamilyThreads(module.controller(), true);
    // Left in scheme 1, a start on a freshly powered module switches to
    // scheme 0.
    if (module.controller().switchScheme(1) != 1) {
        faults.push_back("the last switch to scheme 1 failed");
    }
    stopFamilyThreads(module.controller(), true);
    module.powerUp();
    const std::string started = module.start();
    if (!started.empty()) {
        faults.push_back("the freshly powered module: " + started);
    }
    holds("the freshly powered module", row.scheme0);
    const std::string printed = testing::internal::GetCapturedStdout();
    std::printf("%s: %.1f s\n", row.name,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    ASSERT_EQ(first, "");
    std::string text;
    for (const std::string& fault : faults) {
        text += "\n  " + fault;
    }
    EXPECT_TRUE(faults.empty()) << row.name << ":" << text << "\n" << printed;
}

// A scheme file of an older version holds a value the module refuses
// (Effio's sharpness 150 in scheme 1): the switch into it stops there. The
// host's set of that id, to the value held as to another, is the host's:
// flush saves it, and starts on the scheme (on the same module and on a
// freshly powered one) apply the whole file. A set of a later id to the
// value held (the control) leaves the file as it was, the refused pair in it.
struct RefusedStoredRow {
    const char* name;
    int id;
    // The value set (-1: the value held).
    int value;
    bool ends;
};

const RefusedStoredRow kRefusedStoredRows[] = {
    {"EffioRefusedIdToTheValueHeld", 2, -1, true},
    {"EffioRefusedIdToAnotherValue", 2, 60, true},
    {"EffioLaterIdToTheValueHeld", 3, -1, false},
};

class RefusedStoredPair : public testing::TestWithParam<int> {};

TEST_P(RefusedStoredPair, EndsAtTheHostsSetOfItsId)
{
    const RefusedStoredRow& row = kRefusedStoredRows[GetParam()];
    const std::string schemeOne = "/mnt/mtd/code/config_file/sensor1.cfg";
    const int refusedId = 2;
    const int refused = 150;
    testing::internal::CaptureStdout();
    ModuleUnderRestarts module(kEffio);
    const std::string first = module.start() + module.start();
    std::map<int, int> file = parameterValues(module.rig().bed.read(schemeOne));
    file[refusedId] = refused;
    module.rig().bed.dir().writeFile(schemeOne, parameterText(file));
    const std::string started = module.start();
    ISensorController& controller = module.controller();
    const int partial = controller.switchScheme(1);
    int value = row.value;
    if (value == -1) {
        controller.getParameter(row.id, value);
    }
    const int set = controller.setParameter(row.id, value);
    const int flushed = controller.flush();
    const std::map<int, int> saved = parameterValues(module.rig().bed.read(schemeOne));
    std::map<int, int> wanted = file;
    if (row.ends) {
        wanted[row.id] = value;
    }
    const std::string restart = module.start(1);
    int restarted = -1000;
    module.controller().getParameter(row.id, restarted);
    module.powerUp();
    const std::string powered = module.start(1);
    int fresh = -1000;
    module.controller().getParameter(row.id, fresh);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(first + started, "");
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(set, 1);
    EXPECT_EQ(flushed, 0);
    EXPECT_EQ(parameterText(saved), parameterText(wanted));
    if (row.ends) {
        EXPECT_EQ(restart, "") << out;
        EXPECT_EQ(restarted, value);
        EXPECT_EQ(powered, "") << out;
        EXPECT_EQ(fresh, value);
    } else {
        EXPECT_NE(restart, "");
        EXPECT_NE(powered, "");
    }
}

INSTANTIATE_TEST_SUITE_P(OrderRules, PairsApartOverSchemeSwitches,
                         testing::Range(0, static_cast<int>(sizeof(kApartRows) / sizeof(kApartRows[0]))),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(kApartRows[p_info.param].name);
                         });

INSTANTIATE_TEST_SUITE_P(TwoIdsOneRegister, FollowedAfterAPartialSwitch,
                         testing::Range(0, static_cast<int>(sizeof(kFollowRows) / sizeof(kFollowRows[0]))),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(kFollowRows[p_info.param].name);
                         });

INSTANTIATE_TEST_SUITE_P(OlderSchemeFile, RefusedStoredPair,
                         testing::Range(0, static_cast<int>(sizeof(kRefusedStoredRows) /
                                                            sizeof(kRefusedStoredRows[0]))),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(kRefusedStoredRows[p_info.param].name);
                         });

INSTANTIATE_TEST_SUITE_P(ITNSeawolfPipeline, SavedSetsOverRestarts,
                         testing::Range(0, static_cast<int>(sizeof(kRows) / sizeof(kRows[0]))),
                         [](const testing::TestParamInfo<int>& p_info) { return std::string(kRows[p_info.param].name); });

}  // namespace
