#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/modules/AsciiRegisterModule.h"
#include "sensor/modules/HitachSenseController.h"
#include "sensor/modules/IBaseIT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/NoSensorUIController.h"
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
// seeded random mix. At the end (threads stopped, a last flush) the cache
// and the current scheme's file agree, every id the module reads back
// holds the file's value (or one that the same set made alone keeps too),
// and no call waited longer than four steps (its own, and one in flight of
// each other host thread and of a controller thread) plus 2 s for a busy
// machine; a step is a whole switch measured alone or the longest flush.
namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";
const std::chrono::milliseconds kRun(2500);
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
    // Ids whose module value the end leaves unchecked: a register another
    // id writes too (the module reads back the later of the two sets,
    // whichever id it was), or a set that the controller takes into the
    // cache without sending while another id's value holds it back (it then
    // differs from the module until it is set again).
    std::set<int> shared;
};

AsciiRegisterEmulatedLink* asciiModule()
{
    AsciiRegisterEmulatedLink* link = new AsciiRegisterEmulatedLink();
    link->setRegister(0xFFFE, 3);
    link->setRegister(0xFFE7, 0);
    return link;
}

SonyBlockEmulatedLink* sonyBlock(int p_nModel)
{
    SonyBlockEmulatedLink* link = new SonyBlockEmulatedLink();
    link->setRegister(0x56, 0x01);
    link->setRegister(0x72, p_nModel);
    return link;
}

const std::vector<Family>& families()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string rs232 = "RS232=%s;isInfrared=0;GPIO=1,2,1";
    static const std::vector<Family> list = {
        {0, "Null", [] { return new ViscaEmulatedLink(); }, rs485, "RS485=9600,8,1,0", 0, {}},
        {2, "IT1", [] { return new IT1EmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1, {}},
        {4, "DrovelISP4", [] { return new ViscaEmulatedLink(); }, "isInfrared=0;autoIris=0;GPIO=1,2,1", "", 1, {}},
        {5, "DrovelISP5", [] { return new ViscaEmulatedLink(); }, "isInfrared=0;autoIris=1;GPIO=1,2,1;HDR=1", "", 1, {}},
        {6, "DrovelISP6", [] { return new ViscaEmulatedLink(); }, "isInfrared=1;autoIris=0;GPIO=1,2,1;TNF=1", "", 1, {}},
        {7, "Hitach", [] { return new HitachiAsciiEmulatedLink(); }, rs485, "RS485=9600,8,1,0", 1, {}},
        {9, "IT1Zoom", [] { return new IT1EmulatedLink(); }, rs232 + ";RS485=%p", "RS232=9600,8,1,0;RS485=9600,8,1,0", 1, {}},
        {10, "Effio10", [] { return new EffioEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1, {}},
        {11, "EH4300", [] { return sonyBlock(0x08); }, rs485, "RS485=9600,8,1,0", 1, {}},
        {12, "Seawolf", [] { return new SeawolfEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1,
         {5}},  // noise reduction, 0x0044: the shutter speed's rows write it too
        {13, "Effio13", [] { return new EffioEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1, {}},
        {14, "HitachCompat", [] { return new HitachiAsciiEmulatedLink(); }, "RS485=%s;isInfrared=1",
         "RS485=9600,8,1,0", 1, {}},
        {15, "ITN", [] { return new ITNEmulatedLink(); }, rs232, "RS232=9600,8,1,0", 1,
         {17, 18}},  // voltage and iris speed: kept unsent while the automatic iris (16) is off
        {16, "CMD8100", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1, {}},
        {17, "NoSensorUI", [] { return new ViscaEmulatedLink(); }, "RS485=%s", "RS485=9600,8,1,0", 1, {}},
        {18, "CH3310", [] { return sonyBlock(0x11); }, rs485, "RS485=9600,8,1,0", 1, {}},
        {19, "CV7500", [] { return sonyBlock(0x11); }, rs485, "RS485=9600,8,1,0", 1, {}},
        {21, "CMD7300", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1, {}},
        {22, "CMD7200", [] { return asciiModule(); }, rs485, "RS485=9600,8,1,0", 1, {}},
        {23, "SC110N_C", [] { return new HitachiAsciiEmulatedLink(); }, "RS485=%s;isInfrared=0;GPIO=1,2,1",
         "RS485=9600,8,1,0", 1, {}},
        {24, "CMD8100_Old", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1, {}},
        {25, "CMD8300", [] { return new ViscaEmulatedLink(); }, rs485 + ";generation=3", "RS485=9600,8,1,0", 1, {}},
    };
    return list;
}

// The family's own threads, stopped after the core's.
void stopEveryThread(ISensorController& p_controller)
{
    p_controller.stopControllerThreads();
    if (AsciiRegisterModule<ISensorController>* ascii = dynamic_cast<AsciiRegisterModule<ISensorController>*>(&p_controller)) {
        ascii->stopGetDNThread();
    }
    if (HitachSenseController* hitachi = dynamic_cast<HitachSenseController*>(&p_controller)) {
        hitachi->stopThreads();
    }
    if (IBaseIT1SenseController* it1 = dynamic_cast<IBaseIT1SenseController*>(&p_controller)) {
        it1->stopSwitchThread();
    }
    if (ITNSenseController* itn = dynamic_cast<ITNSenseController*>(&p_controller)) {
        itn->stopSwitchThread();
    }
    if (NoSensorUIController* noUI = dynamic_cast<NoSensorUIController*>(&p_controller)) {
        noUI->stopGetDNThread();
    }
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

std::string idList(const std::map<int, int>& p_values)
{
    std::string text;
    for (const auto& entry : p_values) {
        text += (text.empty() ? "" : ",") + std::to_string(entry.first);
    }
    return text;
}

class EveryFamilyBesideHostThreads : public testing::TestWithParam<int> {
};

// The factory's controller for the family on the rig's emulator, through
// the core's whole init; the result of init.
int bringUp(const Family& p_family, SerialModuleRig& p_rig, ModuleEmulator& p_emulator,
            SafePointer<ISensorController>& p_controller)
{
    p_controller = SenseControllerFactory::create(p_family.moduleId);
    p_rig.attach(*p_controller);
    std::string detail = p_family.detail;
    if (detail.find("%s") != std::string::npos) {
        detail.replace(detail.find("%s"), 2, p_emulator.slaveName());
    }
    if (detail.find("%p") != std::string::npos) {
        detail.replace(detail.find("%p"), 2, p_rig.peer.slaveName());
    }
    ModuleConfigure module = p_rig.module(detail, p_family.parameters);
    module.setModuleId(p_family.moduleId);
    VideoResolution resolution;
    resolution.setVideoWidth(1280);
    resolution.setVideoHeight(720);
    return p_controller->init(1, module, resolution);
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
    // controller takes them, and whether the module reads back each. A
    // whole switch sends at most one pair per id: its bound is the sum of
    // the longest set of each id.
    Durations alone;
    std::string all;
    timed(alone, "getAllParameters", [&] { return controller.getAllParameters(all); });
    const std::map<int, int> start = parameterValues(all);
    std::map<int, std::vector<int> > values;
    std::set<int> readBack;
    double wholeSwitch = 0;
    for (const auto& entry : start) {
        if (entry.first >= 500) {
            continue;  // scheme windows and file versions
        }
        bool reads = true;
        double longest = 0;
        for (int value : {entry.second + 1, entry.second - 1, entry.second}) {
            const auto begun = std::chrono::steady_clock::now();
            if (controller.setParameter(entry.first, value) != 1) {
                continue;
            }
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
            values[entry.first].push_back(value);
            int held = 0;
            reads = reads && controller.getParameterFromSensor(entry.first, held) == 1 && held == value;
        }
        wholeSwitch += longest;
        if (values[entry.first].size() < 2 || values[entry.first].back() != entry.second) {
            values.erase(entry.first);
        } else if (reads) {
            readBack.insert(entry.first);
        }
    }
    alone.note("whole switch", wholeSwitch);
    timed(alone, "flush", [&] { return controller.flush(); });

    controller.setParamMode(1);
    std::vector<int> ids;
    for (const auto& entry : values) {
        ids.push_back(entry.first);
    }
    Durations beside;
    std::atomic<bool> running(true);
    std::vector<std::thread> hosts;
    for (int host = 0; host < 3; ++host) {
        hosts.emplace_back([&, host] {
            std::mt19937 random(static_cast<unsigned int>(family.moduleId * 10 + host));
            const auto pick = [&random](int p_nCount) {
                return static_cast<int>(random() % static_cast<unsigned int>(p_nCount));
            };
            const auto pair = [&](int& p_nId, int& p_nValue) {
                p_nId = ids.at(static_cast<std::size_t>(pick(static_cast<int>(ids.size()))));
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
    std::map<int, int> held;
    std::set<int> unread;
    for (int id : readBack) {
        int value = 0;
        if (controller.getParameterFromSensor(id, value) == 1) {
            held[id] = value;
        } else {
            unread.insert(id);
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
    std::printf("%s: %zu ids set, %zu read back; alone %s; beside %s; bound %d ms\n", family.name, ids.size(),
                readBack.size(), alone.text().c_str(), beside.text().c_str(), static_cast<int>(bound * 1000));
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
    EXPECT_TRUE(unread.empty()) << name;
    // A module value other than the file's is a lost change where the same
    // set made alone now reaches the module; where it does not, the set is
    // one the controller keeps in the cache only while another id's value
    // holds it back (an iris setting with the automatic iris off, ...).
    if (partial && settled != 1) {
        return;  // the module holds part of a scheme: no change of it is lost
    }
    testing::internal::CaptureStdout();
    std::map<int, int> lost;
    for (const auto& entry : held) {
        const auto inFile = file.find(entry.first);
        int again = entry.second;
        if (family.shared.count(entry.first) == 0 && inFile != file.end() && entry.second != inFile->second &&
            controller.setParameterToSensor(entry.first, inFile->second) == 1 &&
            controller.getParameterFromSensor(entry.first, again) == 1 && again == inFile->second) {
            lost[entry.first] = entry.second;
        }
    }
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(lost.empty()) << name << ": the module held " << parameterText(lost) << " where the file says "
                              << parameterText(file);
}

INSTANTIATE_TEST_SUITE_P(EveryModuleId, EveryFamilyBesideHostThreads,
                         testing::Range(0, static_cast<int>(families().size())),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(families().at(static_cast<std::size_t>(p_info.param)).name);
                         });

}  // namespace
