#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "sensor/core/SensorCache.h"
#include "sensor/host/SensorParameterParser.h"
#include "sensor/modules/CMD7200SenseController.h"
#include "sensor/modules/CMD7300SenseController.h"
#include "sensor/modules/SONYCH3310SenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

// What the read-out of every value, the host's sets, a flush and the scheme
// switches do to one another when they run at once, on real module
// controllers brought up by the core's init against their emulators. Where
// a fault needs one step to fall between two others, a hook in the
// controller puts it there.
namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";

// How long a hook lets a step started beside it run before it goes on. A
// step that waits for the hook's caller never ends in it, and the verdicts
// do not hang on this time; a step that does not wait ends well within it.
const std::chrono::milliseconds kBeside(200);

// The hook points of a controller under test.
class Hooks {
public:
    virtual ~Hooks() noexcept(false) {}
    // p_hook runs once, on the thread about to send the pair of p_nId.
    virtual void beforePair(int p_nId, const std::function<void()>& p_hook) = 0;
    // p_hook runs once, on the thread that has just sent the pair of p_nId.
    virtual void afterPair(int p_nId, const std::function<void()>& p_hook) = 0;
    // p_hook runs once, inside the next read-out's UpdateParameters.
    virtual void duringUpdate(const std::function<void()>& p_hook) = 0;
    // The next read-out's UpdateParameters reports p_nValue for p_nId, as a
    // module would whose value changed on its own.
    virtual void reportOnUpdate(int p_nId, int p_nValue) = 0;
    virtual std::map<int, int> cached() = 0;
};

template <class C>
class Hooked : public C, public Hooks {
public:
    ~Hooked() noexcept(false) override
    {
        this->stopControllerThreads();
    }

    void beforePair(int p_nId, const std::function<void()>& p_hook) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nPairId = p_nId;
        m_pairHook = p_hook;
    }
    void afterPair(int p_nId, const std::function<void()>& p_hook) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nAfterId = p_nId;
        m_afterHook = p_hook;
    }
    void duringUpdate(const std::function<void()>& p_hook) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_updateHook = p_hook;
    }
    void reportOnUpdate(int p_nId, int p_nValue) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nReportId = p_nId;
        m_nReportValue = p_nValue;
    }
    std::map<int, int> cached() override
    {
        std::string values;
        this->m_pSensorLastValueCache->getAllSensorValues(values);
        return parameterValues(values);
    }

    int setParameterToSensor(int p_nId, int p_nValue) override
    {
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_pairHook && p_nId == m_nPairId) {
                hook.swap(m_pairHook);
            }
        }
        if (hook) {
            hook();
        }
        const int result = C::setParameterToSensor(p_nId, p_nValue);
        std::function<void()> after;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_afterHook && p_nId == m_nAfterId) {
                after.swap(m_afterHook);
            }
        }
        if (after) {
            after();
        }
        return result;
    }
    int UpdateParameters(std::string& p_strText) override
    {
        const int result = C::UpdateParameters(p_strText);
        std::function<void()> hook;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            hook.swap(m_updateHook);
            if (m_nReportId != 0) {
                this->UpdateParametersIdValue(p_strText, m_nReportId, m_nReportValue);
                m_nReportId = 0;
            }
        }
        if (hook) {
            hook();
        }
        return result;
    }

private:
    std::mutex m_mutex;
    int m_nPairId = 0;
    std::function<void()> m_pairHook;
    int m_nAfterId = 0;
    std::function<void()> m_afterHook;
    std::function<void()> m_updateHook;
    int m_nReportId = 0;
    int m_nReportValue = 0;
};

struct Kind {
    const char* name;
    int moduleId;
    std::function<ISensorController*()> controller;
    std::function<EmulatedLink*()> link;
    // What the module holds for id 2.
    std::function<int(EmulatedLink&)> holds;
    // A value of id 2 other than the factory's, and what the module holds then.
    int other;
    int otherHeld;
};

const std::vector<Kind>& kinds()
{
    static const std::vector<Kind> list = {
        {"CMD7300", 21, [] { return new Hooked<CMD7300SenseController>(); },
         [] { return new ViscaEmulatedLink(); },
         [](EmulatedLink& p_link) { return static_cast<ViscaEmulatedLink&>(p_link).value(0x42); }, 100, 14},
        {"CMD7200", 22, [] { return new Hooked<CMD7200SenseController>(); },
         [] {
             AsciiRegisterEmulatedLink* link = new AsciiRegisterEmulatedLink();
             link->setRegister(0xFFFE, 3);
             link->setRegister(0xFFE7, 0);
             return link;
         },
         [](EmulatedLink& p_link) { return static_cast<AsciiRegisterEmulatedLink&>(p_link).registerValue(0xFBF6); },
         100, 63},
        {"CH3310", 18, [] { return new Hooked<SONYCH3310SenseController>(); },
         [] {
             SonyBlockEmulatedLink* link = new SonyBlockEmulatedLink();
             link->setRegister(0x56, 0x01);
             link->setRegister(0x72, 0x11);
             return link;
         },
         [](EmulatedLink& p_link) { return static_cast<SonyBlockEmulatedLink&>(p_link).value(0x5F); }, 3, 3},
    };
    return list;
}

// One controller of the kind, brought up through the core's init, its
// threads stopped, in manual scheme mode with scheme 0 applied whole.
struct Module {
    explicit Module(const Kind& p_kind)
        : kind(p_kind), emulator(std::unique_ptr<EmulatedLink>(p_kind.link())), controller(p_kind.controller()),
          hooks(*dynamic_cast<Hooks*>(controller.get()))
    {
        rig.attach(*controller);
        std::tie(initResult, firstSwitch) = bringUpOnSchemeZero(rig, *controller, emulator.slaveName(), kind.moduleId);
    }

    int holds()
    {
        int value = -1;
        emulator.withLink([this, &value](EmulatedLink& p_link) { value = kind.holds(p_link); });
        return value;
    }
    std::map<int, int> file(int p_nScheme)
    {
        return parameterValues(rig.bed.read(kDir + "sensor" + std::to_string(p_nScheme) + ".cfg"));
    }

    // Every value the scheme's file holds is the cache's.
    void expectFileIsTheCache(int p_nScheme, const std::string& p_strName)
    {
        const std::map<int, int> cache = hooks.cached();
        for (const std::pair<const int, int>& pair : file(p_nScheme)) {
            const std::map<int, int>::const_iterator held = cache.find(pair.first);
            ASSERT_NE(held, cache.end()) << p_strName << " id " << pair.first;
            EXPECT_EQ(held->second, pair.second) << p_strName << " id " << pair.first;
        }
    }

    Kind kind;
    SerialModuleRig rig;
    ModuleEmulator emulator;
    std::unique_ptr<ISensorController> controller;
    Hooks& hooks;
    int initResult = 0;
    int firstSwitch = 0;
};

// Starts p_step on a thread of its own and lets it run for kBeside at most.
std::future<int> beside(const std::function<int()>& p_step)
{
    std::future<int> done = std::async(std::launch::async, p_step);
    done.wait_for(kBeside);
    return done;
}

// Reads every value in a loop on a thread of its own until stopped.
class Reader {
public:
    explicit Reader(ISensorController& p_controller)
        : m_thread([this, &p_controller] {
              while (m_bRunning) {
                  std::string values;
                  if (p_controller.getAllParameters(values) == 1) {
                      ++m_nReads;
                  }
              }
          })
    {
    }
    // The read-out in flight ends; the count of those that answered 1.
    int stop()
    {
        m_bRunning = false;
        m_thread.join();
        return m_nReads;
    }

private:
    std::atomic<bool> m_bRunning{true};
    std::atomic<int> m_nReads{0};
    std::thread m_thread;
};

// Each case runs on one module kind (the first parameter), the second
// choosing the variant that the test names.
class ParameterAccessBesideSwitches : public testing::TestWithParam<std::tuple<int, bool> > {
protected:
    const Kind& kind() const
    {
        return kinds().at(static_cast<std::size_t>(std::get<0>(GetParam())));
    }
    bool variant() const
    {
        return std::get<1>(GetParam());
    }
};

// A host set, by one pair or as a whole text, made while a read-out of
// every value runs: once put inside the read-out by a hook (the read-out
// reporting a new value of id 1 meanwhile), then from a loop beside a
// reader. The cache takes the reported value; the module, the cache and the
// scheme's file end with the host's last value.
TEST_P(ParameterAccessBesideSwitches, AReadOutNeverPutsBackAHostSetMadeBesideIt)
{
    const Kind& kind = this->kind();
    const bool asText = variant();
    const std::string name = std::string(kind.name) + (asText ? " setParameters" : " setParameter");
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << name;
    ASSERT_EQ(module.firstSwitch, 1) << name;
    const int factory = module.file(0).at(2);
    const int factoryHeld = module.holds();
    ASSERT_NE(factory, kind.other) << name;
    const std::function<int(int)> set = [&controller, asText](int p_nValue) {
        return asText ? (controller.setParameters(parameterText({{2, p_nValue}})) == 0 ? 1 : 0)
                      : controller.setParameter(2, p_nValue);
    };
    testing::internal::CaptureStdout();
    std::future<int> hostSet;
    const int reported = module.file(0).at(1) == 60 ? 70 : 60;
    module.hooks.reportOnUpdate(1, reported);
    module.hooks.duringUpdate([&] { hostSet = beside([&] { return set(kind.other); }); });
    std::string values;
    const int read = controller.getAllParameters(values);
    const int setInside = hostSet.get();
    const std::map<int, int> afterOne = module.hooks.cached();
    Reader reader(controller);
    int failedSets = 0;
    for (int i = 0; i < 20; ++i) {
        failedSets += set(i % 2 == 0 ? factory : kind.other) == 1 ? 0 : 1;
    }
    const int reads = reader.stop();
    const int flushed = controller.flush();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read, 1) << name;
    EXPECT_EQ(setInside, 1) << name;
    EXPECT_EQ(parameterValues(values).at(1), reported) << name;
    EXPECT_EQ(afterOne.at(1), reported) << name;
    EXPECT_EQ(afterOne.at(2), kind.other) << name;
    EXPECT_EQ(failedSets, 0) << name;
    EXPECT_GT(reads, 0) << name;
    EXPECT_EQ(flushed, 0) << name;
    EXPECT_EQ(module.hooks.cached().at(2), kind.other) << name;
    EXPECT_EQ(module.holds(), kind.otherHeld) << name;
    EXPECT_EQ(module.file(0).at(2), kind.other) << name;
    module.expectFileIsTheCache(0, name);
    EXPECT_NE(factoryHeld, kind.otherHeld) << name;
}

// Scheme 1's file with values of its own for ids 1 and 2, and what starts
// a run of its pairs on the module: a switch from scheme 0, or a reset of
// scheme 1 after the host set scheme 0's values for ids 1 and 2.
struct SchemeOne {
    SchemeOne(Module& p_module, bool p_bByReset) : module(p_module), byReset(p_bByReset)
    {
        zero = module.file(0);
        one = module.file(1);
        // Scheme 0's parameters but for ids 1 and 2 (its scheme window kept):
        // the factory's copy may hold another compensation (the module's at
        // start), where scheme 0 holds what the start's brightness in per
        // cent made of it.
        for (const auto& entry : zero) {
            if (entry.first < 500) {
                one[entry.first] = entry.second;
            }
        }
        one[1] = zero.at(1) == 60 ? 70 : 60;
        one[2] = module.kind.other;
        module.rig.bed.dir().writeFile(kDir + "sensor1.cfg", parameterText(one));
        if (byReset) {
            ISensorController& controller = *module.controller;
            prepared = controller.switchScheme(1) == 1 && controller.flush() == 0 &&
                       controller.setParameter(1, zero.at(1)) == 1 && controller.setParameter(2, zero.at(2)) == 1;
        }
    }
    // Sends scheme 1's pairs of ids 1 and 2, in this order.
    int apply()
    {
        return byReset ? module.controller->resetToLastParameters() : module.controller->switchScheme(1);
    }
    const char* name() const
    {
        return byReset ? " reset" : " switch";
    }

    Module& module;
    bool byReset;
    std::map<int, int> zero;
    std::map<int, int> one;
    bool prepared = true;
};

// A reader beside a switch or a reset of scheme 1: once a read-out put
// between its pairs by a hook, then switches (or host sets and resets) to
// and fro beside a reader. The module, the cache and the scheme's file end
// with scheme 1's values; the hooked read-out answers them.
TEST_P(ParameterAccessBesideSwitches, AReadOutNeverPutsBackWhatASwitchOrAResetChanged)
{
    const Kind& kind = this->kind();
    const bool byReset = variant();
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << kind.name;
    ASSERT_EQ(module.firstSwitch, 1) << kind.name;
    testing::internal::CaptureStdout();
    SchemeOne scheme(module, byReset);
    const std::string name = kind.name + std::string(scheme.name());
    ASSERT_TRUE(scheme.prepared) << name;
    ASSERT_NE(scheme.zero.at(2), kind.other) << name;
    std::string readValues;
    std::future<int> readOut;
    module.hooks.beforePair(2, [&] {
        std::shared_ptr<std::promise<void> > reached = std::make_shared<std::promise<void> >();
        std::future<void> inside = reached->get_future();
        module.hooks.duringUpdate([reached] { reached->set_value(); });
        readOut = std::async(std::launch::async,
                             [&controller, &readValues] { return controller.getAllParameters(readValues); });
        inside.wait_for(kBeside);
    });
    const int hooked = scheme.apply();
    const int read = readOut.get();
    module.hooks.duringUpdate(nullptr);
    const std::map<int, int> afterOne = module.hooks.cached();
    Reader reader(controller);
    int failedSteps = 0;
    for (int i = 0; i < 6; ++i) {
        const int step = byReset ? (i % 2 == 0 ? controller.setParameter(2, scheme.zero.at(2))
                                               : controller.resetToLastParameters())
                                 : controller.switchScheme(i % 2 == 0 ? 0 : 1);
        failedSteps += step == 1 ? 0 : 1;
    }
    const int reads = reader.stop();
    const int flushed = controller.flush();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(hooked, 1) << name;
    EXPECT_EQ(read, 1) << name;
    EXPECT_EQ(parameterValues(readValues).at(2), kind.other) << name;
    EXPECT_EQ(afterOne.at(2), kind.other) << name;
    EXPECT_EQ(failedSteps, 0) << name;
    EXPECT_GT(reads, 0) << name;
    EXPECT_EQ(flushed, 0) << name;
    EXPECT_EQ(module.hooks.cached().at(1), scheme.one.at(1)) << name;
    EXPECT_EQ(module.hooks.cached().at(2), kind.other) << name;
    EXPECT_EQ(module.holds(), kind.otherHeld) << name;
    EXPECT_EQ(module.file(1).at(1), scheme.one.at(1)) << name;
    EXPECT_EQ(module.file(1).at(2), kind.other) << name;
    module.expectFileIsTheCache(1, name);
    EXPECT_EQ(module.file(0), scheme.zero) << name;
}

// A host flush while a switch or a reset is between its pairs (put there
// by a hook) saves scheme 1 whole, once they are sent; the next switch to
// scheme 1 sends what the first run sent.
TEST_P(ParameterAccessBesideSwitches, AFlushWaitsForTheSwitchsOrTheResetsPairs)
{
    const Kind& kind = this->kind();
    const bool byReset = variant();
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << kind.name;
    ASSERT_EQ(module.firstSwitch, 1) << kind.name;
    testing::internal::CaptureStdout();
    ASSERT_EQ(controller.flush(), 0) << kind.name;
    SchemeOne scheme(module, byReset);
    const std::string name = kind.name + std::string(scheme.name());
    ASSERT_TRUE(scheme.prepared) << name;
    ASSERT_NE(scheme.zero.at(2), kind.other) << name;
    std::future<int> flush;
    std::map<int, int> saved;
    module.hooks.beforePair(2, [&] {
        flush = beside([&] {
            const int result = controller.flush();
            saved = module.file(1);
            return result;
        });
    });
    module.emulator.clearTranscript();
    const int hooked = scheme.apply();
    const int flushed = flush.get();
    const std::vector<std::string> first = module.emulator.frames();
    const int back = controller.switchScheme(0);
    module.emulator.clearTranscript();
    const int again = controller.switchScheme(1);
    const std::vector<std::string> second = module.emulator.frames();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(hooked, 1) << name;
    EXPECT_EQ(flushed, 0) << name;
    EXPECT_EQ(saved.at(1), scheme.one.at(1)) << name;
    EXPECT_EQ(saved.at(2), kind.other) << name;
    EXPECT_EQ(back, 1) << name;
    EXPECT_EQ(again, 1) << name;
    EXPECT_FALSE(first.empty()) << name;
    EXPECT_EQ(second, first) << name;
    EXPECT_EQ(module.holds(), kind.otherHeld) << name;
}

// Tests on each of the three families, without a variant.
class ParameterAccessOnOneFamily : public testing::TestWithParam<int> {
protected:
    const Kind& kind() const
    {
        return kinds().at(static_cast<std::size_t>(GetParam()));
    }
};

// A host flush started between the pairs of a whole set (put there by a
// hook) waits for both: the file it saves holds the two values.
TEST_P(ParameterAccessOnOneFamily, AFlushBetweenTheWholeSetsPairsWaitsForBoth)
{
    const Kind& kind = this->kind();
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << kind.name;
    ASSERT_EQ(module.firstSwitch, 1) << kind.name;
    testing::internal::CaptureStdout();
    const std::map<int, int> zero = module.file(0);
    const int first = zero.at(1) == 60 ? 70 : 60;
    ASSERT_NE(zero.at(2), kind.other) << kind.name;
    std::future<int> flush;
    std::map<int, int> saved;
    module.hooks.beforePair(2, [&] {
        flush = beside([&] {
            const int result = controller.flush();
            saved = module.file(0);
            return result;
        });
    });
    const int set = controller.setParameters(parameterText({{1, first}, {2, kind.other}}));
    const int flushed = flush.get();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(set, 0) << kind.name;
    EXPECT_EQ(flushed, 0) << kind.name;
    EXPECT_EQ(saved.at(1), first) << kind.name;
    EXPECT_EQ(saved.at(2), kind.other) << kind.name;
    EXPECT_EQ(module.holds(), kind.otherHeld) << kind.name;
}

// A read-out whose UpdateParameters changed a value saves it itself: the
// scheme's file holds it when the read-out returns.
TEST_P(ParameterAccessOnOneFamily, AReadOutSavesWhatItsUpdateChanged)
{
    const Kind& kind = this->kind();
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << kind.name;
    ASSERT_EQ(module.firstSwitch, 1) << kind.name;
    testing::internal::CaptureStdout();
    const int reported = module.file(0).at(1) == 60 ? 70 : 60;
    module.hooks.reportOnUpdate(1, reported);
    std::string values;
    const int read = controller.getAllParameters(values);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read, 1) << kind.name;
    EXPECT_EQ(parameterValues(values).at(1), reported) << kind.name;
    EXPECT_EQ(module.hooks.cached().at(1), reported) << kind.name;
    EXPECT_EQ(module.file(0).at(1), reported) << kind.name;
}

// A host set of the value that a read-out's UpdateParameters changes, made
// on a thread started inside it that nothing waits for before the read-out
// puts its change into the cache: the two meet only in the cache's own lock
// (ThreadSanitizer reports the race where it is missing). The host's value
// stays, in the cache and, after a flush, in the file.
TEST_P(ParameterAccessOnOneFamily, AReadOutsUpdateAndAHostSetMeetInTheCachesLock)
{
    const Kind& kind = this->kind();
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << kind.name;
    ASSERT_EQ(module.firstSwitch, 1) << kind.name;
    testing::internal::CaptureStdout();
    const int stored = module.file(0).at(1);
    const int host = stored == 60 ? 70 : 60;
    const int reported = host + 5;
    std::thread hostSet;
    std::atomic<int> setResult{-1};
    module.hooks.reportOnUpdate(1, reported);
    module.hooks.duringUpdate(
        [&] { hostSet = std::thread([&controller, &setResult, host] { setResult = controller.setParameter(1, host); }); });
    std::string values;
    const int read = controller.getAllParameters(values);
    hostSet.join();
    const int flushed = controller.flush();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(read, 1) << kind.name;
    EXPECT_EQ(setResult, 1) << kind.name;
    EXPECT_EQ(module.hooks.cached().at(1), host) << kind.name;
    EXPECT_EQ(flushed, 0) << kind.name;
    EXPECT_EQ(module.file(0).at(1), host) << kind.name;
}

// A flush and a switch on two threads at once, and one after the other:
// both take the parameter lock before the scheme lists (ThreadSanitizer
// reports a lock-order inversion where one does not). Each switch applies
// its scheme, each flush saves the scheme in force.
TEST_P(ParameterAccessOnOneFamily, AFlushAndASwitchTakeTheirLocksInOneOrder)
{
    const Kind& kind = this->kind();
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << kind.name;
    ASSERT_EQ(module.firstSwitch, 1) << kind.name;
    testing::internal::CaptureStdout();
    SchemeOne scheme(module, false);
    int failed = 0;
    for (int i = 0; i < 4; ++i) {
        failed += controller.switchScheme(i % 2) == 1 ? 0 : 1;
        failed += controller.flush() == 0 ? 0 : 1;
    }
    std::future<int> flushes = std::async(std::launch::async, [&controller] {
        int bad = 0;
        for (int i = 0; i < 4; ++i) {
            bad += controller.flush() == 0 ? 0 : 1;
        }
        return bad;
    });
    for (int i = 0; i < 4; ++i) {
        failed += controller.switchScheme(i % 2) == 1 ? 0 : 1;
    }
    failed += flushes.get();
    failed += controller.flush() == 0 ? 0 : 1;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(failed, 0) << kind.name;
    for (int id : {1, 2}) {
        EXPECT_EQ(module.file(0).at(id), scheme.zero.at(id)) << kind.name << " id " << id;
        EXPECT_EQ(module.file(1).at(id), scheme.one.at(id)) << kind.name << " id " << id;
        EXPECT_EQ(module.hooks.cached().at(id), scheme.one.at(id)) << kind.name << " id " << id;
    }
}

// Two steps queued behind a read-out held inside its UpdateParameters, the
// second started while the first waits; the parameter lock hands them on in
// that order (both wait in it by the time the read-out lets go). What each
// reads of the scheme in force, and a switch's text and scheme, are taken
// under the lock: the second step acts on what the first left.
struct Queued {
    const char* name;
    // Before the read-out: the host's unsaved change of id 2 to the kind's
    // other value on scheme 0.
    bool hostChange;
    std::function<int(ISensorController&)> first;
    std::function<int(ISensorController&)> second;
    // Results of the two steps.
    int firstResult;
    int secondResult;
    // Afterwards (the cache's id 2 and the module hold the other value, which
    // is scheme 1's too): the scheme whose id 1 the cache holds, whether
    // scheme 0's file has the other value; scheme 1's file is its own.
    int cachedScheme;
    bool file0Other;
};

TEST_P(ParameterAccessOnOneFamily, StepsQueuedBehindAReadOutActOnWhatTheOneBeforeLeft)
{
    const Kind& kind = this->kind();
    const std::function<int(ISensorController&)> toOne = [](ISensorController& p_c) { return p_c.switchScheme(1); };
    const std::function<int(ISensorController&)> toZero = [](ISensorController& p_c) { return p_c.switchScheme(0); };
    const std::function<int(ISensorController&)> flush = [](ISensorController& p_c) { return p_c.flush(); };
    const std::function<int(ISensorController&)> reset = [](ISensorController& p_c) {
        return p_c.resetToLastParameters();
    };
    const Queued cases[] = {
        // The flush saves scheme 1, into scheme 1's file.
        {"switch then flush", false, toOne, flush, 1, 0, 1, false},
        // The flush saves scheme 0 with the change, into scheme 0's file.
        {"flush then switch", true, flush, toOne, 0, 1, 1, true},
        // The switch reads scheme 0's file as the flush left it.
        {"flush then switch again", true, flush, toZero, 0, 1, 0, true},
        // The reset reads scheme 1's file.
        {"switch then reset", false, toOne, reset, 1, 1, 1, false},
    };
    for (const Queued& entry : cases) {
        const std::string name = kind.name + std::string(" ") + entry.name;
        Module module(kind);
        ISensorController& controller = *module.controller;
        ASSERT_EQ(module.initResult, 1) << name;
        ASSERT_EQ(module.firstSwitch, 1) << name;
        testing::internal::CaptureStdout();
        SchemeOne scheme(module, false);
        ASSERT_NE(scheme.zero.at(2), kind.other) << name;
        if (entry.hostChange) {
            ASSERT_EQ(controller.setParameter(2, kind.other), 1) << name;
        }
        std::future<int> first;
        std::future<int> second;
        module.hooks.duringUpdate([&] {
            first = beside([&] { return entry.first(controller); });
            second = beside([&] { return entry.second(controller); });
        });
        std::string values;
        const int read = controller.getAllParameters(values);
        const int firstResult = first.get();
        const int secondResult = second.get();
        const int flushed = controller.flush();
        testing::internal::GetCapturedStdout();
        const std::map<int, int>& cachedScheme = entry.cachedScheme == 0 ? scheme.zero : scheme.one;
        EXPECT_EQ(read, 1) << name;
        EXPECT_EQ(firstResult, entry.firstResult) << name;
        EXPECT_EQ(secondResult, entry.secondResult) << name;
        EXPECT_EQ(flushed, 0) << name;
        EXPECT_EQ(module.hooks.cached().at(1), cachedScheme.at(1)) << name;
        EXPECT_EQ(module.hooks.cached().at(2), kind.other) << name;
        EXPECT_EQ(module.holds(), kind.otherHeld) << name;
        EXPECT_EQ(module.file(0).at(1), scheme.zero.at(1)) << name;
        EXPECT_EQ(module.file(0).at(2), entry.file0Other ? kind.other : scheme.zero.at(2)) << name;
        EXPECT_EQ(module.file(1).at(1), scheme.one.at(1)) << name;
        EXPECT_EQ(module.file(1).at(2), scheme.one.at(2)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(OnThreeFamilies, ParameterAccessOnOneFamily, testing::Range(0, 3),
                         [](const testing::TestParamInfo<int>& p_info) {
                             return std::string(kinds().at(static_cast<std::size_t>(p_info.param)).name);
                         });

// Two host sets of id 2 at once, the second started (by a hook) once the
// first has sent its pair and before the cache took it; the second waits
// for the first's whole pair, so that the module, the cache and the
// scheme's file all end with the value of the set that came second. The
// variant sets the two values the other way round.
TEST_P(ParameterAccessBesideSwitches, TwoHostSetsOfOneIdReachTheModuleAndTheCacheInOneOrder)
{
    const Kind& kind = this->kind();
    const std::string name = std::string(kind.name) + (variant() ? " other first" : " factory first");
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << name;
    ASSERT_EQ(module.firstSwitch, 1) << name;
    const int factory = module.file(0).at(2);
    const int factoryHeld = module.holds();
    ASSERT_NE(factory, kind.other) << name;
    testing::internal::CaptureStdout();
    if (!variant()) {
        controller.setParameter(2, kind.other);
    }
    const int firstValue = variant() ? kind.other : factory;
    const int secondValue = variant() ? factory : kind.other;
    std::future<int> second;
    std::future_status inside = std::future_status::deferred;
    module.hooks.afterPair(2, [&] {
        second = std::async(std::launch::async, [&] { return controller.setParameter(2, secondValue); });
        inside = second.wait_for(kBeside);
    });
    const int first = controller.setParameter(2, firstValue);
    const int after = second.valid() ? second.get() : -1;
    const int flushed = controller.flush();
    const int held = module.holds();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(first, 1) << name;
    EXPECT_EQ(after, 1) << name;
    EXPECT_EQ(inside, std::future_status::timeout) << name;
    EXPECT_EQ(flushed, 0) << name;
    EXPECT_EQ(module.hooks.cached().at(2), secondValue) << name;
    EXPECT_EQ(held, variant() ? factoryHeld : kind.otherHeld) << name;
    EXPECT_EQ(module.file(0).at(2), secondValue) << name;
}

// A host set of id 1 started (by a hook) while a switch or a reset to
// scheme 1 holds its pair of id 1 waits for that pair, and for no other:
// it has ended before the pair of id 2 begins.
TEST_P(ParameterAccessBesideSwitches, AHostSetWaitsForOnePairOfASwitchAtMost)
{
    const Kind& kind = this->kind();
    const bool byReset = variant();
    Module module(kind);
    ISensorController& controller = *module.controller;
    ASSERT_EQ(module.initResult, 1) << kind.name;
    ASSERT_EQ(module.firstSwitch, 1) << kind.name;
    testing::internal::CaptureStdout();
    SchemeOne scheme(module, byReset);
    const std::string name = kind.name + std::string(scheme.name());
    ASSERT_TRUE(scheme.prepared) << name;
    std::future<int> hostSet;
    std::future_status inside = std::future_status::deferred;
    std::future_status beforeTheNext = std::future_status::deferred;
    module.hooks.afterPair(1, [&] {
        hostSet = std::async(std::launch::async, [&] { return controller.setParameter(1, scheme.zero.at(1)); });
        inside = hostSet.wait_for(kBeside);
    });
    module.hooks.beforePair(2, [&] { beforeTheNext = hostSet.valid() ? hostSet.wait_for(kBeside) : inside; });
    const int applied = scheme.apply();
    const int set = hostSet.valid() ? hostSet.get() : -1;
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(applied, 1) << name;
    EXPECT_EQ(set, 1) << name;
    EXPECT_EQ(inside, std::future_status::timeout) << name;
    EXPECT_EQ(beforeTheNext, std::future_status::ready) << name;
    EXPECT_EQ(module.hooks.cached().at(1), scheme.zero.at(1)) << name;
    EXPECT_EQ(module.hooks.cached().at(2), kind.other) << name;
}

// The variant is setParameters for the first test, the order of the two
// values for the two host sets of one id, a reset for the others.
INSTANTIATE_TEST_SUITE_P(OnThreeFamilies, ParameterAccessBesideSwitches,
                         testing::Combine(testing::Range(0, 3), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<int, bool> >& p_info) {
                             return std::string(kinds().at(static_cast<std::size_t>(std::get<0>(p_info.param))).name) +
                                    (std::get<1>(p_info.param) ? "_Variant" : "_Base");
                         });

}  // namespace
