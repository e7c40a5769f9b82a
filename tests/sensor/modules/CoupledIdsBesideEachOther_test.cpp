#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/modules/AsciiRegisterModule.h"
#include "sensor/modules/HitachSenseController.h"
#include "sensor/modules/IT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// Two sets of ids whose sets read or write each other's state (a cached
// value, a member flag, one register or frame for both, a thread both start
// or stop), made at once on real module controllers brought up by the
// core's init against their emulators. A hook puts the second set on a
// thread of its own just before the first set's first frame leaves, after
// the first set read what it sends: the second waits for the first's whole
// pair. At the end the caches hold the two values, and the module holds
// what the same two sets made one after the other leave on it.
namespace {

// How long the hook lets the second set run before the first goes on. The
// second set waits for the first, so it never ends in that time; the
// verdicts do not hang on it.
const std::chrono::milliseconds kBeside(200);

// Passes every call on to the real port. A hook armed by a thread runs
// once, on that thread, just before its next write goes out.
class HookedUART : public IUARTController {
public:
    explicit HookedUART(IUARTController& p_port) : m_port(p_port) {}
    ~HookedUART() override {}

    int openPort(const char* p_szDevice) override
    {
        return m_port.openPort(p_szDevice);
    }
    int closePort(int p_nHandle) override
    {
        return m_port.closePort(p_nHandle);
    }
    int setPortAttributes(int p_nHandle, int p_nBaudRate, int p_nDataBits, int p_nParity, int p_nStopBits) override
    {
        return m_port.setPortAttributes(p_nHandle, p_nBaudRate, p_nDataBits, p_nParity, p_nStopBits);
    }
    int writePort(int p_nHandle, const char* p_pData, int p_nLength) override
    {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_hook && std::this_thread::get_id() == m_thread) {
                hook.swap(m_hook);
                m_bFired = true;
            }
        }
        if (hook) {
            hook();
        }
        return m_port.writePort(p_nHandle, p_pData, p_nLength);
    }
    int readPort(int p_nHandle, char* p_pBuffer, int p_nLength, int p_nWait) override
    {
        return m_port.readPort(p_nHandle, p_pBuffer, p_nLength, p_nWait);
    }

    void beforeNextWrite(const std::function<void()>& p_hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook = p_hook;
        m_thread = std::this_thread::get_id();
        m_bFired = false;
    }
    // Whether the hook ran; it is disarmed in any case.
    bool fired()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hook = nullptr;
        return m_bFired;
    }

private:
    IUARTController& m_port;
    std::mutex m_mutex;
    std::function<void()> m_hook;
    std::thread::id m_thread;
    bool m_bFired = false;
};

// IT1's controller with its day/night switch thread in view.
class IT1InView : public IT1SenseController {
public:
    ~IT1InView() noexcept(false) override {}
    bool switchThreadRunning()
    {
        return m_pDNSwitchThread->isRunning();
    }
};

struct Family {
    const char* name;
    int moduleId;
    std::function<SafePointer<ISensorController>()> controller;
    std::function<EmulatedLink*()> link;
    // "%s": the module's tty.
    std::string detail;
    std::string parameters;
};

SonyBlockEmulatedLink* sonyBlock(int p_nModel)
{
    SonyBlockEmulatedLink* link = new SonyBlockEmulatedLink();
    link->setRegister(0x56, 0x01);
    link->setRegister(0x72, p_nModel);
    return link;
}

SafePointer<ISensorController> fromFactory(int p_nModuleId)
{
    return SenseControllerFactory::create(p_nModuleId);
}

const std::vector<Family>& families()
{
    const std::string rs485 = "RS485=%s;isInfrared=0";
    const std::string rs232 = "RS232=%s;isInfrared=0;GPIO=1,2,1";
    static const std::vector<Family> list = {
        {"CMD7200", 22, [] { return fromFactory(22); },
         [] {
             AsciiRegisterEmulatedLink* link = new AsciiRegisterEmulatedLink();
             link->setRegister(0xFFFE, 3);
             link->setRegister(0xFFE7, 0);
             return link;
         },
         rs485, "RS485=9600,8,1,0"},
        {"Hitach", 7, [] { return fromFactory(7); }, [] { return new HitachiAsciiEmulatedLink(); }, rs485,
         "RS485=9600,8,1,0"},
        {"SC110N_C", 23, [] { return fromFactory(23); }, [] { return new HitachiAsciiEmulatedLink(); },
         "RS485=%s;isInfrared=0;GPIO=1,2,1", "RS485=9600,8,1,0"},
        {"CH3310", 18, [] { return fromFactory(18); }, [] { return sonyBlock(0x11); }, rs485, "RS485=9600,8,1,0"},
        {"CV7500", 19, [] { return fromFactory(19); }, [] { return sonyBlock(0x11); }, rs485, "RS485=9600,8,1,0"},
        {"EH4300", 11, [] { return fromFactory(11); }, [] { return sonyBlock(0x08); }, rs485, "RS485=9600,8,1,0"},
        {"CMD7300", 21, [] { return fromFactory(21); }, [] { return new ViscaEmulatedLink(); },
         rs485 + ";generation=3", "RS485=9600,8,1,0"},
        {"Seawolf", 12, [] { return fromFactory(12); }, [] { return new SeawolfEmulatedLink(); }, rs232,
         "RS232=9600,8,1,0"},
        {"IT1", 2, [] { return SafePointer<ISensorController>(new IT1InView()); }, [] { return new IT1EmulatedLink(); }, rs232, "RS232=9600,8,1,0"},
        {"ITN", 15, [] { return fromFactory(15); }, [] { return new ITNEmulatedLink(); }, rs232, "RS232=9600,8,1,0"},
    };
    return list;
}

const Family& family(const std::string& p_strName)
{
    for (const Family& entry : families()) {
        if (p_strName == entry.name) {
            return entry;
        }
    }
    throw std::runtime_error("no family " + p_strName);
}

// The family's own threads, stopped after the core's; IT1's day/night
// switch thread runs on.
void stopEveryThread(ISensorController& p_controller)
{
    stopFamilyThreads(p_controller, false);
}

std::string hex(const std::string& p_strBytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (char c : p_strBytes) {
        const unsigned char byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
        text += ' ';
    }
    return text;
}

// One module brought up through the core's init, every thread of its own
// stopped (IT1's day/night switch thread runs as its setup asks), in manual
// scheme mode on scheme 0.
struct Module {
    explicit Module(const Family& p_family)
        : emulator(std::unique_ptr<EmulatedLink>(p_family.link())),
          hooked(new HookedUART(*rig.serial)),
          uart(hooked),
          controller(p_family.controller())
    {
        controller->setOperator(uart, rig.gpio);
        std::string detail = p_family.detail;
        detail.replace(detail.find("%s"), 2, emulator.slaveName());
        ModuleConfigure module = rig.module(detail, p_family.parameters);
        module.setModuleId(p_family.moduleId);
        VideoResolution resolution;
        resolution.setVideoWidth(1280);
        resolution.setVideoHeight(720);
        init = controller->init(1, module, resolution);
        stopEveryThread(*controller);
        controller->setParamMode(0);
        controller->switchScheme(0);
    }
    ~Module() noexcept(false)
    {
        stopEveryThread(*controller);
    }

    int registerValue(int p_nRegister)
    {
        int value = -1;
        emulator.withLink([&](EmulatedLink& p_link) {
            if (AsciiRegisterEmulatedLink* ascii = dynamic_cast<AsciiRegisterEmulatedLink*>(&p_link)) {
                value = ascii->registerValue(p_nRegister);
            } else if (ITNEmulatedLink* itn = dynamic_cast<ITNEmulatedLink*>(&p_link)) {
                value = itn->registerValue(p_nRegister);
            } else if (IT1EmulatedLink* it1 = dynamic_cast<IT1EmulatedLink*>(&p_link)) {
                value = it1->registerValue(p_nRegister);
            } else if (SeawolfEmulatedLink* seawolf = dynamic_cast<SeawolfEmulatedLink*>(&p_link)) {
                value = seawolf->registerValue(p_nRegister);
            }
        });
        return value;
    }
    // The last frame accepted that starts with the bytes.
    std::string lastFrame(const std::string& p_strStart)
    {
        const std::vector<std::string> frames = emulator.frames();
        for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
            if (frame->compare(0, p_strStart.size(), p_strStart) == 0) {
                return hex(*frame);
            }
        }
        return "none";
    }
    // The value of the cache that flush saves.
    int cached(int p_nId)
    {
        std::string text;
        controller->getParameters(std::to_string(p_nId), text);
        const std::map<int, int> values = parameterValues(text);
        const std::map<int, int>::const_iterator found = values.find(p_nId);
        return found == values.end() ? -1000 : found->second;
    }

    SerialModuleRig rig;
    ModuleEmulator emulator;
    HookedUART* hooked;
    SafePointer<IUARTController> uart;
    SafePointer<ISensorController> controller;
    int init = 0;
};

// What the module holds of the state the two ids share.
typedef std::function<std::string(Module&)> Holds;

Holds registers(std::vector<int> p_registers)
{
    return [p_registers](Module& p_module) {
        std::string text;
        for (int reg : p_registers) {
            text += std::to_string(reg) + "=" + std::to_string(p_module.registerValue(reg)) + " ";
        }
        return text;
    };
}

// The last frame of each VISCA command (81 01 04 cc ...).
Holds lastCommands(std::vector<int> p_commands)
{
    return [p_commands](Module& p_module) {
        std::string text;
        for (int command : p_commands) {
            text += p_module.lastFrame(frameBytes({0x81, 0x01, 0x04, command})) + "; ";
        }
        return text;
    };
}

std::string switchThread(Module& p_module)
{
    return dynamic_cast<IT1InView&>(*p_module.controller).switchThreadRunning() ? "running" : "stopped";
}

struct Coupling {
    const char* family;
    // What they share.
    const char* shares;
    // Set one after the other before each round (the values the round
    // changes, and those that let both sets reach the module).
    std::vector<std::pair<int, int> > setup;
    int firstId;
    int firstValue;
    int secondId;
    int secondValue;
    Holds holds;
    // What the second set gives after the first: 0 where the first's value
    // makes the second's refused (its id then keeps the value of the set-up).
    int secondResult = 1;
};

const std::vector<Coupling>& couplings()
{
    static const std::vector<Coupling> list = {
        {"CMD7200", "day/night and shutter mode: register FCC8", {{4, 0}, {5, 0}}, 4, 1, 5, 1, registers({0xFCC8})},
        {"CMD7200", "shutter mode and day/night: register FCC8", {{4, 0}, {5, 0}}, 5, 1, 4, 1, registers({0xFCC8})},
        {"Hitach", "picture mode chooses the brightness register", {{15, 0}, {1, 50}}, 15, 1, 1, 80,
         registers({0xFF60, 0xFD9E, 0xFDAE})},
        {"Hitach", "picture mode chooses the maximum gain register", {{6, 0}, {15, 0}, {7, 5}}, 15, 1, 7, 10,
         registers({0xFF60, 0xFA20, 0xFF6D})},
        {"Hitach", "camera mode and day/night sensitivity: register FCC8", {{6, 0}, {9, 1}}, 6, 2, 9, 3,
         registers({0xFCC8})},
        {"Hitach", "wide dynamic range and back light: each set only while the other is off", {{8, 0}, {11, 0}}, 8, 1,
         11, 1, registers({0xFF4C, 0xFECE})},
        {"SC110N_C", "picture mode chooses the brightness register", {{15, 0}, {1, 50}}, 15, 1, 1, 80,
         registers({0xFF60, 0xFD9E, 0xFDAE})},
        {"SC110N_C", "picture mode chooses the maximum gain register", {{6, 0}, {15, 0}, {7, 5}}, 15, 1, 7, 10,
         registers({0xFF60, 0xFA20, 0xFF6D})},
        {"SC110N_C", "wide dynamic range and back light: each set only while the other is off", {{8, 0}, {11, 0}}, 8,
         1, 11, 1, registers({0xFF4C, 0xFECE})},
        {"CH3310", "spot column and row: frame 29", {{19, 1}, {20, 8}, {21, 8}}, 20, 3, 21, 5, lastCommands({0x29})},
        {"CH3310", "lens movement and interval: frame 27", {{30, 1}, {32, 1}, {45, 5}, {46, 5}}, 45, 20, 46, 30,
         lastCommands({0x27})},
        {"CH3310", "wide-dynamic sensitivity and black intensity: frame 2D", {{39, 0}, {40, 3}}, 39, 2, 40, 1,
         lastCommands({0x2D})},
        {"CH3310", "wide-dynamic display and short exposure: frame 2D", {{38, 0}, {44, 20}}, 44, 60, 38, 1,
         lastCommands({0x2D})},
        {"CH3310", "brightness stores the cache of id 13", {{10, 0}, {13, 15}, {52, 50}}, 52, 80, 13, 20,
         lastCommands({0x4D, 0x4E})},
        {"CH3310", "white balance mode sends the cached red gain, and gates its set", {{23, 5}, {24, 203}, {25, 173}},
         23, 6, 24, 150, lastCommands({0x35, 0x43})},
        {"CH3310", "exposure mode sends the cached shutter, and gates its set", {{10, 0}, {11, 5}}, 10, 1, 11, 10,
         lastCommands({0x39, 0x4A})},
        {"EH4300", "spot column and row: frame 29", {{19, 1}, {20, 8}, {21, 8}}, 21, 2, 20, 6, lastCommands({0x29})},
        {"EH4300", "wide-dynamic white intensity and sensitivity: frame 2D", {{41, 0}, {39, 0}}, 41, 2, 39, 1,
         lastCommands({0x2D})},
        {"CV7500", "compensation level and bright compensation: frame 2D", {{39, 0}, {40, 2}}, 39, 2, 40, 1,
         lastCommands({0x2D})},
        {"CV7500", "bright level and compensation level: frame 2D", {{44, 3}, {39, 0}}, 44, 5, 39, 1,
         lastCommands({0x2D})},
        {"CMD7300", "shutter priority gates the shutter's set", {{0, 1}, {7, 0}, {0, 0}}, 0, 1, 7, 1,
         lastCommands({0x39, 0x4A})},
        {"Seawolf", "fluorescent light and lens type: each set checks the other", {{29, 1}, {8, 0}}, 8, 1, 29, 0,
         registers({0x042C, 0x000F}), 0},
        {"IT1", "setup and infrared mode: the day/night switch thread", {{4, 0}, {22, 0}, {4, 1}}, 4, 0, 22, 2,
         switchThread},
        {"ITN", "spot column and row: one register", {{19, 0}, {23, 1}, {24, 1}}, 23, 5, 24, 3,
         registers({0x150024})},
        {"ITN", "automatic iris gates the iris speed's set", {{16, 1}, {18, 0}, {16, 0}}, 16, 1, 18, 1,
         registers({0x1500C4, 0x130018})},
        {"ITN", "day-to-night above night-to-day: each set checks the other", {{12, 50}, {13, 20}}, 12, 30, 13, 40,
         registers({0x1B0558, 0x1B0559, 0x1B055A, 0x1B055B}), 0},
    };
    return list;
}

// How the two sets are made: both as host sets, or one of them as a whole
// set of one pair.
struct Way {
    const char* name;
    bool firstAsText;
    bool secondAsText;
};

const Way kWays[] = {
    {"two host sets", false, false},
    {"a host set beside setParameters", false, true},
    {"setParameters beside a host set", true, false},
};

int set(ISensorController& p_controller, bool p_bAsText, int p_nId, int p_nValue)
{
    if (!p_bAsText) {
        return p_controller.setParameter(p_nId, p_nValue);
    }
    return p_controller.setParameters(parameterText({{p_nId, p_nValue}})) == 0 ? 1 : 0;
}

// The value of the second id that the set-up leaves.
int setUpValue(const Coupling& p_coupling)
{
    int value = -1000;
    for (const std::pair<int, int>& pair : p_coupling.setup) {
        if (pair.first == p_coupling.secondId) {
            value = pair.second;
        }
    }
    return value;
}

class CoupledIdsBesideEachOther : public testing::TestWithParam<int> {
};

TEST_P(CoupledIdsBesideEachOther, TheModuleHoldsWhatTheCacheHolds)
{
    const Coupling& coupling = couplings().at(static_cast<std::size_t>(GetParam()));
    const std::string name = std::string(coupling.family) + ": " + coupling.shares;
    testing::internal::CaptureStdout();
    Module module(family(coupling.family));
    ISensorController& controller = *module.controller;
    const auto setUp = [&] {
        int failed = 0;
        for (const std::pair<int, int>& pair : coupling.setup) {
            failed += controller.setParameter(pair.first, pair.second) == 1 ? 0 : 1;
        }
        return failed;
    };
    struct Round {
        int setUp;
        bool hooked;
        int first;
        int second;
        std::future_status inside;
        int firstCached;
        int secondCached;
        std::string held;
        std::string alone;
    };
    std::vector<Round> rounds;
    for (const Way& way : kWays) {
        Round round{};
        round.setUp = setUp();
        std::future<int> second;
        round.inside = std::future_status::deferred;
        module.hooked->beforeNextWrite([&] {
            second = std::async(std::launch::async, [&] {
                return set(controller, way.secondAsText, coupling.secondId, coupling.secondValue);
            });
            round.inside = second.wait_for(kBeside);
        });
        round.first = set(controller, way.firstAsText, coupling.firstId, coupling.firstValue);
        round.hooked = module.hooked->fired();
        round.second = second.valid() ? second.get() : -1;
        round.firstCached = module.cached(coupling.firstId);
        round.secondCached = module.cached(coupling.secondId);
        round.held = coupling.holds(module);
        // The same two sets, one after the other.
        round.setUp += setUp();
        controller.setParameter(coupling.firstId, coupling.firstValue);
        controller.setParameter(coupling.secondId, coupling.secondValue);
        round.alone = coupling.holds(module);
        rounds.push_back(round);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(module.init, 1) << name;
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const Round& round = rounds[i];
        const std::string what = name + ", " + kWays[i].name;
        EXPECT_EQ(round.setUp, 0) << what;
        ASSERT_TRUE(round.hooked) << what << ": the first set sent nothing";
        EXPECT_EQ(round.first, 1) << what;
        EXPECT_EQ(round.second, coupling.secondResult) << what;
        EXPECT_EQ(round.inside, std::future_status::timeout) << what << ": the second set did not wait";
        EXPECT_EQ(round.firstCached, coupling.firstValue) << what;
        EXPECT_EQ(round.secondCached, coupling.secondResult == 1 ? coupling.secondValue : setUpValue(coupling))
            << what;
        EXPECT_EQ(round.held, round.alone) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCouplingFound, CoupledIdsBesideEachOther,
                         testing::Range(0, static_cast<int>(couplings().size())),
                         [](const testing::TestParamInfo<int>& p_info) {
                             const Coupling& coupling = couplings().at(static_cast<std::size_t>(p_info.param));
                             return std::string(coupling.family) + "_" + std::to_string(coupling.firstId) + "_" +
                                    std::to_string(coupling.secondId);
                         });

}  // namespace
