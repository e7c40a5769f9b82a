#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <tuple>

#include "sensor/core/SenseControllerFactory.h"
#include "sensor/modules/CMD7200SenseController.h"
#include "sensor/modules/CMD7300SenseController.h"
#include "sensor/host/SensorParameterParser.h"
#include "sensor/modules/SONYCH3310SenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SonyBlockEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

namespace {

const std::string kDir = "/mnt/mtd/code/config_file/";

// One module controller, made by the factory and brought up through the
// core's init against its emulator, its threads stopped, scheme 0 applied.
struct RealModule {
    struct Kind {
        const char* name;
        int moduleId;
        std::function<EmulatedLink*()> link;
        // Module state the test reads back: what the module holds for the
        // host's id.
        std::function<int(EmulatedLink&)> holds;
        // The host's id and value, and what the module then holds.
        int hostId;
        int hostValue;
        int held;
    };

    explicit RealModule(const Kind& p_kind)
        : kind(p_kind), emulator(std::unique_ptr<EmulatedLink>(p_kind.link()))
    {
        controller = SenseControllerFactory::create(kind.moduleId);
        rig.attach(*controller);
        std::tie(initResult, firstSwitch) = bringUpOnSchemeZero(rig, *controller, emulator.slaveName(), kind.moduleId);
    }

    int holds()
    {
        int value = -1;
        emulator.withLink([this, &value](EmulatedLink& p_link) { value = kind.holds(p_link); });
        return value;
    }

    Kind kind;
    SerialModuleRig rig;
    ModuleEmulator emulator;
    SafePointer<ISensorController> controller;
    int initResult = 0;
    int firstSwitch = 0;
};

const std::vector<RealModule::Kind>& kinds()
{
    static const std::vector<RealModule::Kind> list = {
        {"CMD7300", 21, [] { return new ViscaEmulatedLink(); },
         [](EmulatedLink& p_link) { return static_cast<ViscaEmulatedLink&>(p_link).value(0x42); }, 2, 100, 14},
        {"CMD7200", 22,
         [] {
             AsciiRegisterEmulatedLink* link = new AsciiRegisterEmulatedLink();
             link->setRegister(0xFFFE, 3);
             link->setRegister(0xFFE7, 0);
             return link;
         },
         [](EmulatedLink& p_link) { return static_cast<AsciiRegisterEmulatedLink&>(p_link).registerValue(0xFBF6); },
         2, 100, 63},
        {"CH3310", 18,
         [] {
             SonyBlockEmulatedLink* link = new SonyBlockEmulatedLink();
             link->setRegister(0x56, 0x01);
             link->setRegister(0x72, 0x11);
             return link;
         },
         [](EmulatedLink& p_link) { return static_cast<SonyBlockEmulatedLink&>(p_link).value(0x5F); }, 2, 3, 3},
    };
    return list;
}

// Scheme 1's file holds a value of its own for id 1; the module is silent
// while the switch sends it, so the switch stops there. The host's change
// that follows reaches the module, and flush saves it with the rest of
// scheme 1's file, though the module declares no especial id. A pair of a
// host's text that holds the value already in force (scheme 0's, for id 1)
// changes nothing in the file.
TEST(PartlyAppliedSchemes, TheHostsChangeAfterAPartialSwitchIsSavedOnEveryModuleFamily)
{
    const struct {
        std::size_t kind;
        bool asText;
    } cases[] = {{0, false}, {0, true}, {1, false}, {2, false}};
    for (const auto& entry : cases) {
        const RealModule::Kind& kind = kinds().at(entry.kind);
        const bool asText = entry.asText;
        const std::string name = std::string(kind.name) + (asText ? " setParameters" : " setParameter");
        RealModule module(kind);
        ISensorController& controller = *module.controller;
        ASSERT_EQ(module.initResult, 1) << name;
        ASSERT_EQ(module.firstSwitch, 1) << name;
        const std::map<int, int> schemeZero = parameterValues(module.rig.bed.read(kDir + "sensor0.cfg"));
        std::map<int, int> schemeOne = parameterValues(module.rig.bed.read(kDir + "sensor1.cfg"));
        ASSERT_EQ(schemeOne.count(1), 1u) << name;
        schemeOne[1] = schemeOne[1] == 60 ? 70 : 60;
        module.rig.bed.dir().writeFile(kDir + "sensor1.cfg", parameterText(schemeOne));
        module.emulator.injectFault(ModuleEmulator::Silent, -1);
        testing::internal::CaptureStdout();
        const int partial = controller.switchScheme(1);
        module.emulator.clearFaults();
        const int before = controller.flush();
        const int set =
            asText ? controller.setParameters(parameterText({{1, schemeZero.at(1)}, {kind.hostId, kind.hostValue}}))
                   : controller.setParameter(kind.hostId, kind.hostValue);
        const int flushed = controller.flush();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(partial, 0) << name;
        EXPECT_EQ(before, 508) << name;  // no host change yet: the cache is no scheme's
        EXPECT_EQ(set, asText ? 0 : 1) << name;
        EXPECT_EQ(module.holds(), kind.held) << name;
        EXPECT_EQ(flushed, 0) << name;
        std::map<int, int> saved = schemeOne;
        saved[kind.hostId] = kind.hostValue;
        EXPECT_EQ(parameterValues(module.rig.bed.read(kDir + "sensor1.cfg")), saved) << name;
    }
}

// A CMD7300 whose switch lets a host's set in between two of its pairs.
class CMD7300WithHostSet : public CMD7300SenseController {
public:
    // Once the switch has sent p_nAfter, the host sets p_nId to p_nValue on
    // a thread of its own, and the switch goes on when that set has ended;
    // then the module falls silent.
    void arm(ModuleEmulator* p_pEmulator, int p_nAfter, int p_nId, int p_nValue)
    {
        m_pEmulator = p_pEmulator;
        m_nAfter = p_nAfter;
        m_nId = p_nId;
        m_nValue = p_nValue;
        m_bArmed = true;
    }
    int hostResult() const
    {
        return m_nHostResult;
    }
    bool resetting() const
    {
        return m_bResetting;
    }

protected:
    void pairApplied(int p_nId) override
    {
        if (m_bArmed && p_nId == m_nAfter) {
            m_bArmed = false;
            std::thread host([this] { m_nHostResult = setParameter(m_nId, m_nValue); });
            host.join();
            m_pEmulator->injectFault(ModuleEmulator::Silent, -1);
        }
    }

private:
    std::atomic<bool> m_bArmed{false};
    ModuleEmulator* m_pEmulator = nullptr;
    int m_nAfter = 0;
    int m_nId = 0;
    int m_nValue = 0;
    std::atomic<int> m_nHostResult{-1};
};

// The host sets id 3 while the switch to scheme 1 is under way, which then
// stops at id 2: the module and the cache hold the host's value, and that
// is what flush saves, not scheme 1's own; the automatic switch goes on.
TEST(PartlyAppliedSchemes, AHostSetWhileASwitchRunsIsSavedAsTheHosts)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    CMD7300WithHostSet controller;
    rig.attach(controller);
    ModuleConfigure module = rig.module("RS485=" + emulator.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0");
    module.setModuleId(21);
    testing::internal::CaptureStdout();
    const int init = controller.init(1, module, VideoResolution());
    controller.stopControllerThreads();
    const int first = controller.switchScheme(0);
    std::map<int, int> schemeOne = parameterValues(rig.bed.read(kDir + "sensor1.cfg"));
    schemeOne[1] = 60;
    schemeOne[2] = 41;
    schemeOne[3] = 23;
    rig.bed.dir().writeFile(kDir + "sensor1.cfg", parameterText(schemeOne));
    controller.arm(&emulator, 1, 3, 50);
    const int partial = controller.switchScheme(1);
    emulator.clearFaults();
    const int flushed = controller.flush();
    int cached = 0;
    controller.getParameter(3, cached);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(init, 1);
    ASSERT_EQ(first, 1);
    EXPECT_EQ(partial, 0);
    EXPECT_EQ(controller.hostResult(), 1);
    int held = -1;
    emulator.withLink([&held](EmulatedLink& p_link) { held = static_cast<ViscaEmulatedLink&>(p_link).value(0x49); });
    EXPECT_EQ(held, 7);  // 50 on the module's scale
    EXPECT_EQ(cached, 50);
    EXPECT_EQ(flushed, 0);
    std::map<int, int> saved = schemeOne;
    saved[3] = 50;
    EXPECT_EQ(parameterValues(rig.bed.read(kDir + "sensor1.cfg")), saved);
    EXPECT_FALSE(controller.resetting());
}

// Two switches in a row, each stopped by a silent module; the host sets a
// parameter while the first runs, not while the second does. The first's
// host value is saved; after the second, flush refuses as after any partial
// switch without a host set: what the host did during an earlier switch
// decides nothing for a later one.
TEST(PartlyAppliedSchemes, AHostSetDuringAnEarlierSwitchDoesNotCountForTheNext)
{
    SerialModuleRig rig;
    ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ViscaEmulatedLink()));
    CMD7300WithHostSet controller;
    rig.attach(controller);
    ModuleConfigure module = rig.module("RS485=" + emulator.slaveName() + ";isInfrared=0", "RS485=9600,8,1,0");
    module.setModuleId(21);
    testing::internal::CaptureStdout();
    const int init = controller.init(1, module, VideoResolution());
    controller.stopControllerThreads();
    const int first = controller.switchScheme(0);
    const std::map<int, int> schemeZero = parameterValues(rig.bed.read(kDir + "sensor0.cfg"));
    std::map<int, int> schemeOne = parameterValues(rig.bed.read(kDir + "sensor1.cfg"));
    schemeOne[1] = 60;
    schemeOne[2] = 41;
    schemeOne[3] = 23;
    rig.bed.dir().writeFile(kDir + "sensor1.cfg", parameterText(schemeOne));
    controller.arm(&emulator, 1, 3, 50);
    const int partlyOne = controller.switchScheme(1);
    emulator.clearFaults();
    const int flushedOne = controller.flush();
    const std::map<int, int> savedOne = parameterValues(rig.bed.read(kDir + "sensor1.cfg"));
    // Back to scheme 0: its id 1 differs from what the first switch applied.
    emulator.injectFault(ModuleEmulator::Silent, -1);
    const int partlyZero = controller.switchScheme(0);
    emulator.clearFaults();
    const int flushedZero = controller.flush();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(init, 1);
    ASSERT_EQ(first, 1);
    ASSERT_NE(schemeZero.at(1), 60);
    EXPECT_EQ(partlyOne, 0);
    EXPECT_EQ(controller.hostResult(), 1);
    EXPECT_EQ(flushedOne, 0);
    std::map<int, int> saved = schemeOne;
    saved[3] = 50;
    EXPECT_EQ(savedOne, saved);
    EXPECT_EQ(partlyZero, 0);
    EXPECT_EQ(flushedZero, 508);
    EXPECT_EQ(parameterValues(rig.bed.read(kDir + "sensor0.cfg")), schemeZero);
    EXPECT_EQ(parameterValues(rig.bed.read(kDir + "sensor1.cfg")), saved);
    EXPECT_TRUE(controller.resetting());  // the automatic switch waits
}

}  // namespace
