#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sensorhost/DriverCallLog.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/modules/AsciiRegisterModule.h"
#include "sensor/modules/HitachSenseController.h"
#include "sensor/modules/IBaseIT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/NoSensorUIController.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/EffioEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Every module id the factory knows, brought up through the core's init on
// its emulator at 115200 baud, its own threads running and the automatic
// scheme switch on, while three host threads call the public API in a
// seeded random mix; in turns, the sets of the mix go to the ids of one
// group that share a register, a frame or a flag, so that two of them often
// go at once, and a closing round sets the ids of each group at once. At the
// end (threads stopped, a last flush) the cache and the current scheme's
// file agree, and the module holds what the file says for every id set but
// those its family names: what the emulator holds does not change when the
// id's file value is sent once more alone. No call waited longer than four
// steps (its own, and one in flight of each other host thread and of a
// controller thread) plus 2 s for a busy machine; a step is a whole switch
// measured alone or the longest flush.
namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";
// Under ThreadSanitizer (two cores of a busy machine: the families in one
// run of the program took 80 s at 2.5 s each, beside the 90 s stuck-program
// watch) a shorter run still has the host threads meet in every group.
#if defined(__SANITIZE_THREAD__)
const std::chrono::milliseconds kRun(1000);
#else
const std::chrono::milliseconds kRun(2500);
#endif
// The module's line: fast enough for many calls to meet in a run.
const int kBaud = 115200;

struct Family {
    int moduleId;
    const char* name;
    std::function<EmulatedLink*()> link;
    // "%s": the module's tty; "%p": a second port (a peer nobody answers on).
    std::string detail;
    std::string parameters;
    // What init gives.
    int init;
    // Ids whose module state the end leaves unchecked, with the reason: a
    // value the controller keeps for itself and sends nothing of (a time, a
    // threshold its own thread reads), a set kept unsent by rule. Every
    // other id is compared.
    std::map<int, const char*> unchecked;
    // Ids that write one register or command by design: the module holds
    // the later of their sets, whichever id it was.
    std::vector<std::vector<int> > shared;
    // Ids one set of which reads or writes another's state: the cached
    // value, a flag, one register or frame for both, a thread both start.
    std::vector<std::vector<int> > coupled;
    // Ids kept unsent by rule in the module's first mode: the pair of the
    // governing id and a value of it that opens the gate, set while the
    // first sets look for what the id changes in the module.
    std::map<int, std::pair<int, int> > opens = {};
};

// Reasons of the unchecked ids.
const char* const kOwnValue = "a time, delay or threshold the controller's own switch thread reads: nothing goes out";
const char* const kDayNight = "the day/night mode: the controller's switch thread turns the module by it";
const char* const kTnf = "the noise filter mode: the core's filter thread applies it from the gain";
const char* const kLamp = "an IR lamp board setting: there is no board here (isInfrared=0), nothing goes out";
const char* const kRegion = "the mask region the mask actions work on: kept by the controller";
const char* const kCacheOnly = "taken into the cache only: the controller sends nothing of it";

const std::map<int, const char*> kOwnDayNightTimes = {
    {57, kOwnValue}, {58, kOwnValue}, {59, kOwnValue}, {60, kOwnValue}, {61, kOwnValue}};
// The VISCA rows of the lamp board and of the switch times.
const std::map<int, const char*> kViscaOwn = {{56, kLamp},     {57, kLamp},     {58, kLamp},     {59, kLamp},
                                              {60, kOwnValue}, {61, kOwnValue}, {62, kOwnValue}, {63, kOwnValue}};

std::map<int, const char*> with(std::map<int, const char*> p_base, const std::map<int, const char*>& p_more)
{
    p_base.insert(p_more.begin(), p_more.end());
    return p_base;
}

const std::vector<Family>& families()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string rs232 = "RS232=%s;isInfrared=0;GPIO=1,2,1";
    // The pipeline: the day/night thresholds check each other; the gain,
    // shutter, white balance, wide dynamic range and noise reduction modes
    // choose what their values do; the noise filter and its mode both set
    // the filter's work mode.
    const std::vector<std::vector<int> > isp = {{11, 12},     {4, 5, 6},    {7, 8, 9}, {26, 27, 28, 29},
                                                {32, 33},     {34, 35, 36}, {37, 62}};
    const std::map<int, const char*> ispUnchecked = with(
        kOwnDayNightTimes,
        {{10, kDayNight}, {11, kOwnValue}, {12, kOwnValue},
         {37, "noise filter level: the core's filter thread sets the filter too, from the gain"}, {62, kTnf}});
    // IT1: the day/night setup and the infrared start and stop the switch
    // thread and read its thresholds; the shutter mode writes the limits or
    // the fixed shutter into the registers they share.
    const std::vector<std::vector<int> > it1 = {{4, 22, 5, 6}, {8, 10, 11, 18, 19}};
    const char* const limits = "a shutter limit: writes the registers the fixed shutter (18) and the mode (19) write";
    const std::map<int, const char*> it1Unchecked = {
        {5, kOwnValue}, {6, kOwnValue}, {8, limits}, {11, limits}, {20, kTnf}};
    // Effio: the transitions check each other; the exposure, white balance,
    // backlight and gain modes choose what their values do.
    const std::vector<std::vector<int> > effio = {{4, 12, 13}, {5, 6, 7}, {9, 10}, {15, 16}, {17, 18, 19}};
    const std::map<int, const char*> effioUnchecked =
        with(kOwnDayNightTimes, {{8, kDayNight}, {9, kOwnValue}, {10, kOwnValue}, {21, kTnf}});
    // The Sony blocks: the exposure mode's plan sends the cached shutter,
    // iris, bright, gain, limits, compensation and backlight, which are
    // sent only in the modes that take them; the spot frame carries X and
    // Y, the lens frame movement and interval, the wide-dynamic frame five
    // fields; the white balance and focus modes send their cached values;
    // the brightness in per cent is the compensation.
    const std::vector<std::vector<int> > sony = {{10, 11, 12, 13, 14, 15, 16, 17, 18, 22},
                                                 {19, 20, 21},
                                                 {23, 24, 25},
                                                 {30, 32, 33, 34, 45, 46},
                                                 {38, 39, 40, 41, 44},
                                                 {10, 17, 50, 52, 56, 58}};
    const std::map<int, const char*> sonyFamily = {{26, kDayNight}, {51, kTnf}};
    // Manual exposure takes the shutter, iris and gain, the bright mode the
    // bright; the spot its place, the manual white balance its gains, the
    // automatic focus mode 1 the lens frame.
    const std::map<int, std::pair<int, int> > sonyOpens = {
        {11, {10, 1}}, {12, {10, 1}}, {13, {10, 4}}, {14, {10, 1}}, {50, {10, 4}}, {20, {19, 1}},
        {21, {19, 1}}, {24, {23, 6}}, {25, {23, 6}}, {45, {32, 1}}, {46, {32, 1}}};
    const std::map<int, const char*> ch3310Unchecked = with(sonyFamily, kViscaOwn);
    const std::map<int, const char*> eh4300Unchecked =
        with(sonyFamily, {{57, kLamp}, {58, kLamp}, {59, kLamp}, {60, kOwnValue}, {61, kOwnValue},
                          {62, kOwnValue}, {63, kOwnValue}, {64, kLamp}, {65, kRegion}});
    const std::map<int, const char*> cv7500Unchecked =
        with(sonyFamily, {{59, kLamp}, {60, kLamp}, {61, kLamp}, {62, kOwnValue}, {63, kOwnValue},
                          {64, kOwnValue}, {65, kOwnValue}, {66, kLamp}});
    // The bright and the bright in per cent write one level, as the
    // compensation and the brightness in per cent do (a compensation off
    // has no per cent: the brightness in per cent turns it on).
    const auto sonyShared = [](int p_nBrightness) {
        return std::vector<std::vector<int> >{{13, 50}, {17, p_nBrightness}};
    };
    // The ASCII register modules of the Hitachi kind: the picture mode
    // chooses the registers of brightness and maximum gain, the camera mode
    // those of gain, sensitivity and shutter, wide dynamic range and
    // backlight read each other.
    const std::vector<std::vector<int> > hitachi = {{1, 7, 15}, {6, 7, 9, 10}, {6, 8, 11}, {17, 18}};
    const std::map<int, std::pair<int, int> > hitachiOpens = {{7, {6, 0}}, {9, {6, 2}}, {10, {6, 4}}};
    // ITN: the shutter mode and the fixed shutter write one register, the
    // limits are sent in the automatic shutter mode only, the iris values
    // with the automatic iris only; the spot's column and row share one
    // register and the exposure mode.
    const std::vector<std::vector<int> > itn = {{6, 7, 8, 9}, {12, 13}, {16, 17, 18}, {15, 21}, {19, 22, 23, 24}};
    // The VISCA blocks: the exposure mode sends the cached shutter or iris,
    // which are sent only in the modes that take them.
    const std::vector<std::vector<int> > visca = {{0, 5, 7}};
    const std::map<int, const char*> viscaUnchecked = with(kViscaOwn, {{12, kDayNight}, {18, kTnf}});
    const std::map<int, std::pair<int, int> > viscaOpens = {{5, {0, 2}}, {7, {0, 1}}};
    const std::map<int, std::pair<int, int> > cmd8300Opens = {
        {11, {10, 1}}, {12, {10, 1}}, {13, {10, 4}}, {14, {10, 1}}, {19, {18, 5}}, {20, {18, 5}}};
    const std::map<int, const char*> cmd8300Unchecked = {
        {5, kCacheOnly}, {57, kLamp}, {58, kLamp}, {59, kLamp}, {60, kOwnValue}, {61, kOwnValue}, {62, kOwnValue}, {63, kOwnValue},
        {64, kLamp}};
    static const std::vector<Family> list = {
        {0, "Null", [] { return new ViscaEmulatedLink(); }, rs485, "RS485=9600,8,1,0", 0, {}, {}, {}},
        {2, "IT1", [] { return new IT1EmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1, it1Unchecked, {}, it1,
         {{18, {19, 1}}}},
        {4, "DrovelISP4", [] { return new ViscaEmulatedLink(); }, "isInfrared=0;autoIris=0;GPIO=1,2,1", "", 1,
         ispUnchecked, {}, isp},
        {5, "DrovelISP5", [] { return new ViscaEmulatedLink(); }, "isInfrared=0;autoIris=1;GPIO=1,2,1;HDR=1", "", 1,
         ispUnchecked, {}, isp},
        {6, "DrovelISP6", [] { return new ViscaEmulatedLink(); }, "isInfrared=1;autoIris=0;GPIO=1,2,1;TNF=1", "", 1,
         ispUnchecked, {}, isp},
        {7, "Hitach", [] { return new HitachiAsciiEmulatedLink(); }, rs485, "RS485=9600,8,1,0", 1,
         {{17, kTnf}}, {}, hitachi, hitachiOpens},
        {9, "IT1Zoom", [] { return new IT1EmulatedLink(); }, rs232 + ";RS485=%p", "RS232=9600,8,1,0;RS485=9600,8,1,0",
         1,
         with(it1Unchecked, {{21, "focus mode: goes to the zoom block on the second port, which nobody answers here"}}),
         {}, it1, {{18, {19, 1}}}},
        {10, "Effio10", [] { return new EffioEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1, effioUnchecked, {},
         effio},
        {11, "EH4300", [] { return sonyBlock(0x08); }, rs485, "RS485=9600,8,1,0", 1, eh4300Unchecked, sonyShared(56), sony, sonyOpens},
        // Noise reduction and the shutter speed's rows write 0x0044; the
        // lens, the fluorescent light and the exposure area write 0x042C.
        {12, "Seawolf", [] { return new SeawolfEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1,
         with(kOwnDayNightTimes, {{14, kDayNight}, {16, kOwnValue}, {17, kOwnValue}, {30, kTnf}}),
         {{5, 10, 13}, {8, 9, 20}}, {{5, 9, 10, 13}, {8, 9, 20, 29}, {12, 13}}},
        {13, "Effio13", [] { return new EffioEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1, effioUnchecked, {},
         effio},
        {14, "HitachCompat", [] { return new HitachiAsciiEmulatedLink(); }, "RS485=%s;isInfrared=1",
         "RS485=9600,8,1,0", 1, {{21, kTnf}}, {}, hitachi, hitachiOpens},
        {15, "ITN", [] { return new ITNEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1,
         {{9, "shortest shutter: at a picture size other than 1920x1080 and 2048x1536 its register takes 0 for every value"}},
         {{6, 7}}, itn},
        {16, "CMD8100", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1,
         with(viscaUnchecked, {{65, kRegion}}), {}, visca, viscaOpens},
        {17, "NoSensorUI", [] { return new ViscaEmulatedLink(); }, "RS485=%s", "RS485=9600,8,1,0", 1, {}, {}, {}},
        {18, "CH3310", [] { return sonyBlock(0x11); }, rs485, "RS485=9600,8,1,0", 1, ch3310Unchecked, sonyShared(52), sony, sonyOpens},
        {19, "CV7500", [] { return sonyBlock(0x11); }, rs485, "RS485=9600,8,1,0", 1, cv7500Unchecked, sonyShared(58), sony, sonyOpens},
        {21, "CMD7300", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1,
         viscaUnchecked, {}, visca, viscaOpens},
        // Day/night and shutter mode write one register, each with the
        // other's flag; the shutter mode sends the cached fixed shutter.
        {22, "CMD7200", [] { return asciiModule(); }, rs485, "RS485=9600,8,1,0", 1,
         {{10, kTnf}}, {},
         {{4, 5, 6}}, {{6, {5, 1}}}},
        {23, "SC110N_C", [] { return new HitachiAsciiEmulatedLink(); }, "RS485=%s;isInfrared=0;GPIO=1,2,1",
         "RS485=9600,8,1,0", 1, {{19, kRegion}}, {}, hitachi, hitachiOpens},
        {24, "CMD8100_Old", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1,
         viscaUnchecked, {}, visca, viscaOpens},
        {25, "CMD8300", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1,
         cmd8300Unchecked, {{65, 66}}, {{10, 11, 12, 13, 14}, {18, 19, 20}}, cmd8300Opens},
    };
    return list;
}

// The family's own threads, stopped after the core's.
void stopEveryThread(ISensorController& p_controller)
{
    stopFamilyThreads(p_controller, true);
}

// The longest time each kind of call took.
class Durations {
public:
    void note(const std::string& p_strCall, double p_dSeconds)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        double& longest = m_longest[p_strCall];
        longest = std::max(longest, p_dSeconds);
        ++m_nCalls;
    }
    double longest(const std::string& p_strCall) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_longest.find(p_strCall);
        return found == m_longest.end() ? 0 : found->second;
    }
    double longest() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        double result = 0;
        for (const auto& entry : m_longest) {
            result = std::max(result, entry.second);
        }
        return result;
    }
    std::string text() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::string result;
        for (const auto& entry : m_longest) {
            result += entry.first + " " + std::to_string(static_cast<int>(entry.second * 1000)) + " ms; ";
        }
        return result + std::to_string(m_nCalls) + " calls";
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, double> m_longest;
    int m_nCalls = 0;
};

template <class F>
int timed(Durations& p_durations, const std::string& p_strCall, F p_call)
{
    const auto start = std::chrono::steady_clock::now();
    const int result = p_call();
    p_durations.note(p_strCall, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return result;
}

std::string idText(const std::set<int>& p_ids)
{
    std::string text;
    for (int id : p_ids) {
        text += (text.empty() ? "" : ",") + std::to_string(id);
    }
    return text.empty() ? "none" : text;
}

class EveryFamilyBesideHostThreads : public testing::TestWithParam<int> {
};

// The factory's controller for the family on the rig's emulator, through
// the core's whole init; the result of init.
int bringUp(const Family& p_family, SerialModuleRig& p_rig, ModuleEmulator& p_emulator,
            SafePointer<ISensorController>& p_controller)
{
    return bringUpFamily(p_family.moduleId, p_family.detail, p_family.parameters, p_rig, p_emulator, p_controller);
}

TEST_P(EveryFamilyBesideHostThreads, RegistersCacheAndFileAgreeAndNoCallWaitsPastItsBound)
{
    const Family& family = families().at(static_cast<std::size_t>(GetParam()));
    const std::string name = family.name;
    SerialModuleRig rig;
    ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(family.link())};
    testing::internal::CaptureStdout();
    // A first start makes the scheme files; scheme 0's window is then the
    // whole day, so that the automatic switch goes back to it from any
    // other scheme the host switches to.
    {
        SafePointer<ISensorController> first;
        bringUp(family, rig, emulator, first);
        stopEveryThread(*first);
    }
    std::map<int, int> zero = parameterValues(rig.bed.read(kDir + "sensor0.cfg"));
    if (!zero.empty()) {
        zero[500] = 1;
        zero[501] = 0;
        zero[502] = 0;
        zero[503] = 24;
        zero[504] = 0;
        rig.bed.dir().writeFile(kDir + "sensor0.cfg", parameterText(zero));
    }
    SafePointer<ISensorController> made;
    const int init = bringUp(family, rig, emulator, made);
    ISensorController& controller = *made;
    int schemes = 0;
    if (controller.getParamSchemeNum(schemes) == 0 || schemes < 1) {
        schemes = 1;
    }
    emulator.setBaudRate(kBaud);
    controller.setParamMode(0);
    controller.switchScheme(0);

    // What each id takes: its value and its neighbours where the module
    // controller takes them, and whether its sets change what the module
    // holds. A whole switch sends at most one pair per id: its bound is the
    // sum of the longest set of each id.
    Durations alone;
    std::string all;
    timed(alone, "getAllParameters", [&] { return controller.getAllParameters(all); });
    const std::map<int, int> start = parameterValues(all);
    std::map<int, std::vector<int> > values;
    std::set<int> shown;
    double wholeSwitch = 0;
    for (const auto& entry : start) {
        if (entry.first >= 500) {
            continue;  // scheme windows and file versions
        }
        double longest = 0;
        const auto gate = family.opens.find(entry.first);
        if (gate != family.opens.end()) {
            controller.setParameter(gate->second.first, gate->second.second);
        }
        std::set<std::map<std::string, std::string> > states = {moduleState(emulator)};
        for (int value : {entry.second + 1, entry.second - 1, entry.second}) {
            const auto begun = std::chrono::steady_clock::now();
            if (controller.setParameter(entry.first, value) != 1) {
                continue;
            }
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
            values[entry.first].push_back(value);
            states.insert(moduleState(emulator));
        }
        wholeSwitch += longest;
        if (values[entry.first].size() < 2 || values[entry.first].back() != entry.second) {
            values.erase(entry.first);
            continue;
        }
        // A scaled value may keep its module value one step away: ten
        // steps; and a busy machine may lose a reply: the values once more.
        for (int value : {entry.second + 10, entry.second - 10, entry.second + 1, entry.second - 1}) {
            if (states.size() < 2 && controller.setParameter(entry.first, value) == 1) {
                states.insert(moduleState(emulator));
                controller.setParameter(entry.first, entry.second);
                states.insert(moduleState(emulator));
            }
        }
        if (states.size() > 1) {
            shown.insert(entry.first);
        }
        if (gate != family.opens.end() && start.count(gate->second.first) != 0) {
            controller.setParameter(gate->second.first, start.at(gate->second.first));
        }
    }
    alone.note("whole switch", wholeSwitch);
    timed(alone, "flush", [&] { return controller.flush(); });

    controller.setParamMode(1);
    std::vector<int> ids;
    for (const auto& entry : values) {
        ids.push_back(entry.first);
    }
    // The coupled groups of ids the family takes; each in turn for 40 ms.
    std::vector<std::vector<int> > groups;
    for (const std::vector<int>& group : family.coupled) {
        std::vector<int> taken;
        for (int id : group) {
            if (values.count(id) != 0) {
                taken.push_back(id);
            }
        }
        if (taken.size() > 1) {
            groups.push_back(taken);
        }
    }
    const auto begun = std::chrono::steady_clock::now();
    const auto groupNow = [&]() -> const std::vector<int>& {
        const auto elapsed = std::chrono::steady_clock::now() - begun;
        const long long turn = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 40;
        return groups.at(static_cast<std::size_t>(turn % static_cast<long long>(groups.size())));
    };
    Durations beside;
    std::atomic<bool> running(true);
    std::vector<std::thread> hosts;
    for (int host = 0; host < 3; ++host) {
        hosts.emplace_back([&, host] {
            std::mt19937 random(static_cast<unsigned int>(family.moduleId * 10 + host));
            const auto pick = [&random](int p_nCount) {
                return static_cast<int>(random() % static_cast<unsigned int>(p_nCount));
            };
            // Two sets in three go to the group of the turn.
            const auto pair = [&](int& p_nId, int& p_nValue) {
                if (!groups.empty() && pick(3) != 0) {
                    const std::vector<int>& group = groupNow();
                    p_nId = group.at(static_cast<std::size_t>(pick(static_cast<int>(group.size()))));
                } else {
                    p_nId = ids.at(static_cast<std::size_t>(pick(static_cast<int>(ids.size()))));
                }
                const std::vector<int>& taken = values.at(p_nId);
                p_nValue = taken.at(static_cast<std::size_t>(pick(static_cast<int>(taken.size()))));
            };
            while (running) {
                int id = 0;
                int value = 0;
                std::string text;
                // Half of the calls are sets: two host sets meet often.
                const int call = ids.empty() ? 2 + pick(6) : pick(12);
                switch (call < 8 ? call : call % 2) {
                case 0:
                    pair(id, value);
                    timed(beside, "setParameter", [&] { return controller.setParameter(id, value); });
                    break;
                case 1: {
                    std::map<int, int> pairs;
                    for (int i = 1 + pick(3); i > 0; --i) {
                        pair(id, value);
                        pairs[id] = value;
                    }
                    timed(beside, "setParameters", [&] { return controller.setParameters(parameterText(pairs)); });
                    break;
                }
                case 2:
                    timed(beside, "getAllParameters", [&] { return controller.getAllParameters(text); });
                    break;
                case 3:
                    timed(beside, "flush", [&] { return controller.flush(); });
                    break;
                case 4:
                    timed(beside, "setParamScheme", [&] { return controller.setParamScheme(pick(schemes)); });
                    break;
                case 5:
                    timed(beside, "resetToLastParameters", [&] { return controller.resetToLastParameters(); });
                    break;
                case 6:
                    timed(beside, "getParameter(s)", [&] {
                        return pick(2) == 0 || ids.empty() ? controller.getParameters(idList(start), text)
                                                           : controller.getParameter(ids.front(), value);
                    });
                    break;
                default:
                    timed(beside, "switchScheme", [&] { return controller.switchScheme(pick(schemes)); });
                    break;
                }
            }
        });
    }
    std::this_thread::sleep_for(kRun);
    running = false;
    for (std::thread& host : hosts) {
        host.join();
    }
    // A closing round: the ids of each group are set at once, one thread
    // each, to a value other than the cache's (the last one through
    // setParameters), released together; what they leave is what the end
    // compares.
    for (const std::vector<int>& group : groups) {
        std::mutex gate;
        std::condition_variable opened;
        bool go = false;
        std::vector<std::thread> setters;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const int id = group[i];
            int now = 0;
            controller.getParameter(id, now);
            const std::vector<int>& taken = values.at(id);
            const auto other =
                std::find_if(taken.begin(), taken.end(), [now](int p_nValue) { return p_nValue != now; });
            const int value = other != taken.end() ? *other : taken.front();
            const bool whole = i + 1 == group.size();
            setters.emplace_back([&, id, value, whole] {
                {
                    std::unique_lock<std::mutex> lock(gate);
                    opened.wait(lock, [&go] { return go; });
                }
                if (whole) {
                    timed(beside, "setParameters",
                          [&] { return controller.setParameters(parameterText({{id, value}})); });
                } else {
                    timed(beside, "setParameter", [&] { return controller.setParameter(id, value); });
                }
            });
        }
        {
            std::lock_guard<std::mutex> lock(gate);
            go = true;
        }
        opened.notify_all();
        for (std::thread& setter : setters) {
            setter.join();
        }
    }
    // getParameter answers from the last whole set first, even for a pair
    // of it that the module refused, and a set of one id reads its partners
    // through getParameter: an empty whole set leaves the values applied, so
    // that the sends of the end read what the module was given.
    controller.setParameters("");
    stopEveryThread(controller);
    int scheme = -1;
    const auto schemeFile = [&] {
        return parameterValues(rig.bed.read(kDir + "sensor" + std::to_string(scheme) + ".cfg"));
    };
    const auto cache = [&controller](const std::map<int, int>& p_file) {
        std::string text;
        return controller.getParameters(idList(p_file), text) == 1 ? parameterValues(text) : std::map<int, int>();
    };
    const int flushed = controller.flush();
    const int named = controller.getParamScheme(scheme);
    std::map<int, int> file = schemeFile();
    const std::map<int, int> cached = cache(file);
    // A switch or a reset that ended with a pair its module refused after
    // the others (values that each go alone, not in that order) leaves its
    // scheme partly applied: the flush saves nothing then (508), or, with
    // host sets made since, only the pairs applied and set. The same switch
    // made alone then settles the scheme, or shows that it cannot.
    const bool partial = flushed != 0 || cached != file;
    int settled = -1;
    std::map<int, int> settledCache;
    if (partial) {
        settled = controller.switchScheme(scheme < 0 ? 0 : scheme) == 1 && controller.flush() == 0 ? 1 : 0;
        controller.getParamScheme(scheme);
        file = schemeFile();
        settledCache = cache(file);
    }
    // The module holds what the file says where sending each id's file
    // value once more, alone, changes nothing the emulator holds. An id
    // that the mix left at odds is sent then, which the ids after it see.
    const bool compare = init == 1 && !zero.empty() && !values.empty() && !(partial && settled != 1);
    std::set<int> readBack;
    std::set<int> unchecked;
    std::set<int> silent;
    std::map<int, std::string> lost;
    const auto partners = [&family](int p_nId) {
        std::vector<int> result;
        for (const std::vector<int>& group : family.shared) {
            if (std::find(group.begin(), group.end(), p_nId) != group.end()) {
                std::copy_if(group.begin(), group.end(), std::back_inserter(result),
                             [p_nId](int p_nOther) { return p_nOther != p_nId; });
            }
        }
        return result;
    };
    for (int id : ids) {
        const auto inFile = file.find(id);
        if (family.unchecked.count(id) != 0) {
            unchecked.insert(id);
        } else if (shown.count(id) == 0 && partners(id).empty()) {
            silent.insert(id);
        } else if (compare && inFile != file.end()) {
            const std::map<std::string, std::string> before = moduleState(emulator);
            // A busy machine may lose a reply: a failed send goes once more.
            int sent = controller.setParameterToSensor(id, inFile->second);
            if (sent != 1) {
                sent = controller.setParameterToSensor(id, inFile->second);
            }
            std::string changed = changes(before, moduleState(emulator));
            // Held by the last set of an id that shares the register: the
            // ids of the group sent again, that one last, give back what the
            // module held.
            const std::vector<int> others = partners(id);
            for (std::size_t last = 0; sent == 1 && !changed.empty() && last < others.size(); ++last) {
                std::vector<int> order = {id};
                for (std::size_t i = 0; i < others.size(); ++i) {
                    if (i != last) {
                        order.push_back(others[i]);
                    }
                }
                order.push_back(others[last]);
                for (int member : order) {
                    const auto value = file.find(member);
                    if (value != file.end()) {
                        controller.setParameterToSensor(member, value->second);
                    }
                }
                if (moduleState(emulator) == before) {
                    changed.clear();
                }
            }
            if (sent != 1 || !changed.empty()) {
                lost[id] = "(" + std::to_string(id) + "," + std::to_string(inFile->second) + ") sent alone " +
                           (sent == 1 ? "changed " + changed : "failed");
            } else {
                readBack.insert(id);
            }
        }
    }
    testing::internal::GetCapturedStdout();

    // A call waits for its own step and at most one in flight of each of
    // the two other host threads and of a controller thread. A step sends
    // at most a whole switch (measured alone: the wire and the module's
    // pauses) and saves at most one flush's files (the disk's syncs, which
    // a shared machine makes slow at times: the longest flush of the run).
    const double step = std::max(alone.longest(), beside.longest("flush"));
    const double bound = 4 * step + 2.0;
    EXPECT_LE(beside.longest(), bound) << name << ": alone " << alone.text() << "; beside " << beside.text();
    std::string groupText;
    for (const std::vector<int>& group : groups) {
        groupText += (groupText.empty() ? "" : " ") + idText(std::set<int>(group.begin(), group.end()));
    }
    std::printf("%s: %zu ids set, %zu read back; unchecked %s; coupled %s\n", family.name, ids.size(),
                readBack.size(), idText(unchecked).c_str(), groupText.empty() ? "none" : groupText.c_str());
    std::printf("%s: alone %s; beside %s; bound %d ms\n", family.name, alone.text().c_str(), beside.text().c_str(),
                static_cast<int>(bound * 1000));
    ASSERT_EQ(init, family.init) << name;
    if (init != 1 || zero.empty() || values.empty()) {
        return;  // no module, no scheme files or no id it takes: only the bound holds
    }
    EXPECT_EQ(named, 1) << name;
    EXPECT_FALSE(file.empty()) << name << " scheme " << scheme << " of " << schemes;
    if (partial) {
        EXPECT_TRUE(flushed == 0 || flushed == 508) << name << " " << flushed;
        if (settled == 1) {
            EXPECT_EQ(settledCache, file) << name;
        }
        std::printf("%s: the run ended in a partly applied scheme; %s\n", family.name,
                    settled == 1 ? "a switch alone settled it" : "its file holds pairs its module refuses in order");
    }
    // An id whose sets the module does not show is named with its reason.
    EXPECT_TRUE(silent.empty()) << name << ": no set of " << idText(silent)
                                << " changes what the module holds; name each in the family's table";
    if (!compare) {
        return;  // the module holds part of a scheme: no change of it is lost
    }
    std::string lostText;
    for (const auto& entry : lost) {
        lostText += "\n  " + entry.second;
    }
    EXPECT_TRUE(lost.empty()) << name << ": the module held other than the file " << parameterText(file)
                              << " for " << lost.size() << " ids:" << lostText;
    EXPECT_EQ(readBack.size() + unchecked.size(), ids.size()) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryModuleId, EveryFamilyBesideHostThreads,
                         testing::Range(0, static_cast<int>(families().size())),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(families().at(static_cast<std::size_t>(p_info.param)).name);
                         });

}  // namespace
