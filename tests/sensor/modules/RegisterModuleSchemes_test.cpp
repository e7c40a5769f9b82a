#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sensorhost/DriverCallLog.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorConfigFile.h"
#include "sensor/host/SensorParameterParser.h"
#include "sensor/modules/ITNSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/IT1EmulatedLink.h"
#include "tests/sensor/support/ITNEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/SeawolfEmulatedLink.h"

// The register modules (IT1, IT1 zoom, ITN, Seawolf) and the camera's own
// image pipeline through the core, each from the state its module starts in:
// the factory file built at init, a whole switch to scheme 0, a host change
// saved, read out, reset to and kept over a restart on the same files.
namespace {

typedef std::vector<std::string> Frames;

const std::string kDir = "/mnt/mtd/code/config_file/";
const std::string kFactory = kDir + "sensor_Factory.cfg";
const std::string kSchemeZero = kDir + "sensor0.cfg";

// The parameters of a file's text, without the file versions the core
// keeps beside them.
std::map<int, int> parameters(const std::string& p_strText)
{
    std::map<int, int> values = parameterValues(p_strText);
    values.erase(SensorConfigFile::kVersionId);
    values.erase(SensorConfigFile::kVersion2Id);
    return values;
}

VideoResolution fullHd()
{
    VideoResolution resolution;
    resolution.setVideoWidth(1920);
    resolution.setVideoHeight(1080);
    return resolution;
}

// An ITN write frame of these value bytes.
std::string itnWrite(int p_nRegister, std::initializer_list<int> p_values)
{
    std::string frame = frameBytes({static_cast<int>(8 + p_values.size()), 0x01, static_cast<int>(5 + p_values.size()),
                                    0x02, (p_nRegister >> 16) & 0xFF, (p_nRegister >> 8) & 0xFF, p_nRegister & 0xFF});
    for (int value : p_values) {
        frame += static_cast<char>(value);
    }
    return ITNEmulatedLink::withSum(frame);
}

// The first of p_wanted that p_frames do not hold in this order (other
// frames between them allowed: init's, the switch thread's); empty when
// they hold them all.
std::string firstMissing(const Frames& p_frames, const Frames& p_wanted)
{
    std::size_t at = 0;
    for (const std::string& wanted : p_wanted) {
        while (at < p_frames.size() && p_frames[at] != wanted) {
            ++at;
        }
        if (at == p_frames.size()) {
            return wanted;
        }
        ++at;
    }
    return std::string();
}

class ITNUnderTest : public ITNSenseController {
public:
    using ITNSenseController::m_bResetting;
    using ITNSenseController::m_nDayNightSetup;
    using ITNSenseController::m_pSwitchThread;
};

// ITN reads a day/night mode it was never given as the factory setting's
// (automatic without infrared, external trigger with it): the factory file
// and scheme 0 hold it, and the first switch sends every id of scheme 0, id
// 10 and the ids after it included, as the frames the module got show. The
// automatic scheme switch is not held.
TEST(RegisterModuleSchemes, ITNsFactoryFileHoldsADayNightModeTheModuleTakes)
{
    // The frames of scheme 0's ids 1 to 26 from the module's start, in id
    // order (id 7 sends nothing while the shutter is automatic); id 10's
    // automatic mode writes the colour register and both transitions.
    const Frames before = {
        itnWrite(0x1F0000, {0x04}), itnWrite(0x1A0005, {0x00}), itnWrite(0x1A0006, {0x00}),
        itnWrite(0x1A0003, {0x00}), itnWrite(0x000004, {0x00}), itnWrite(0x150032, {0x00, 0x00}),
        itnWrite(0x15000E, {0x8A, 0x01}), itnWrite(0x15000C, {0x06}),
    };
    const Frames automatic = {itnWrite(0x1A0007, {0x02}), itnWrite(0x1B0558, {0x80, 0x12}),
                              itnWrite(0x1B055A, {0x40, 0x09})};
    const Frames after = {
        itnWrite(0x150010, {0x00, 0x00}), itnWrite(0x1B0558, {0x80, 0x12}), itnWrite(0x1B055A, {0x40, 0x09}),
        itnWrite(0x1A0002, {0x00}), itnWrite(0x170000, {0x00}), itnWrite(0x1500C4, {0x70}),
        itnWrite(0x13001B, {0x00}), itnWrite(0x130018, {0x00}), itnWrite(0x150002, {0x00}),
        itnWrite(0x150001, {0x0B}), itnWrite(0x17009E, {0x3F}), itnWrite(0x150025, {0x00}),
        itnWrite(0x150024, {0x1F}), itnWrite(0x150024, {0x1F}), itnWrite(0x1B0110, {0, 0, 0, 0, 0, 0}),
        itnWrite(0x1C0000, {0x80}),
    };
    for (int infrared : {0, 1}) {
        const int mode = infrared != 0 ? 2 : 1;
        SerialModuleRig rig;
        ModuleEmulator emulator(std::unique_ptr<EmulatedLink>(new ITNEmulatedLink()));
        ITNUnderTest controller;
        rig.attach(controller);
        ModuleConfigure module = rig.module(
            "RS232=" + emulator.slaveName() + ";isInfrared=" + std::to_string(infrared) + ";GPIO=1,2,1",
            "RS232=9600,8,1,0");
        module.setModuleId(15);
        testing::internal::CaptureStdout();
        const int init = controller.init(1, module, fullHd());
        // The core's automatic switch may have gone to scheme 0 already
        // (its frames are then the ones below).
        controller.stopControllerThreads();
        const int switched = controller.switchScheme(0);
        const Frames frames = emulator.frames();
        int held = -1;
        const int cached = controller.getParameter(10, held);
        const bool running = controller.m_pSwitchThread->isRunning();
        controller.stopSwitchThread();
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(init, 1) << infrared;
        const std::map<int, int> factory = parameterValues(rig.bed.read(kFactory));
        ASSERT_EQ(factory.count(10), 1u) << infrared;
        EXPECT_EQ(factory.at(10), mode) << infrared;
        EXPECT_EQ(parameterValues(rig.bed.read(kSchemeZero)).at(10), mode) << infrared;
        EXPECT_EQ(switched, 1) << infrared;
        Frames wanted = before;
        if (mode == 1) {
            wanted.insert(wanted.end(), automatic.begin(), automatic.end());
        }
        wanted.insert(wanted.end(), after.begin(), after.end());
        EXPECT_EQ(firstMissing(frames, wanted), std::string()) << infrared;
        EXPECT_TRUE(emulator.refused().empty()) << infrared;
        EXPECT_EQ(cached, 1) << infrared;
        EXPECT_EQ(held, mode) << infrared;
        EXPECT_EQ(controller.m_nDayNightSetup, mode) << infrared;
        EXPECT_TRUE(running) << infrared;
        EXPECT_FALSE(controller.m_bResetting) << infrared;
        EXPECT_EQ(rig.bed.errorLog().find("setParameterToSensor ("), std::string::npos) << infrared;
    }
}

// One family as its module starts: the module id, its emulator (none for
// the image pipeline, whose stand-in starts with the test bed), its
// description, and the host's id with two values and how the module shows it.
struct Family {
    const char* name;
    int moduleId;
    std::function<EmulatedLink*()> link;
    std::string detail;  // %s: the module's line, %p: a lens line
    std::string parameters;
    int hostId;
    int hostValue;
    int otherValue;
    // What the module holds for the host's id, on the module's scale (-1:
    // the pipeline was never given one), at start and for a host's value.
    std::function<int(EmulatedLink*)> holds;
    int startHeld;
    std::function<int(int)> scale;
};

int it1Brightness(EmulatedLink* p_pLink)
{
    return static_cast<IT1EmulatedLink*>(p_pLink)->registerValue(0x0A03);
}

int percentByte(int p_nValue)
{
    return p_nValue * 255 / 100;
}

const std::vector<Family>& families()
{
    static const std::vector<Family> list = {
        {"IT1", 2, [] { return new IT1EmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 1, 60,
         20, &it1Brightness, 0, &percentByte},
        {"IT1Zoom", 9, [] { return new IT1EmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1;RS485=%p",
         "RS232=9600,8,1,0;RS485=9600,8,1,0", 1, 60, 20, &it1Brightness, 0, &percentByte},
        {"ITN", 15, [] { return new ITNEmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1", "RS232=9600,8,1,0", 2, 60,
         20, [](EmulatedLink* p_pLink) { return static_cast<ITNEmulatedLink*>(p_pLink)->registerValue(0x1A0005); },
         0, &percentByte},
        {"Seawolf", 12, [] { return new SeawolfEmulatedLink(); }, "RS232=%s;isInfrared=0;GPIO=1,2,1",
         "RS232=9600,8,1,0", 4, 60, 30,
         [](EmulatedLink* p_pLink) { return static_cast<SeawolfEmulatedLink*>(p_pLink)->registerValue(0x0041); },
         45, [](int p_nValue) { return p_nValue; }},
        {"ImagePipeline", 5, nullptr, "isInfrared=0;autoIris=0;GPIO=1,2,1", "", 1, 60, 20,
         [](EmulatedLink*) {
             int last = -1;
             for (const DriverCallLog::Call& call : DriverCallLog::calls()) {
                 if (call.name == "DvAewb_UiSetBrtness") {
                     last = static_cast<int>(call.arguments.at(0));
                 }
             }
             return last;
         },
         -1, [](int p_nValue) { return p_nValue; }},
    };
    return list;
}

// The module behind one family's controllers: its emulator (or the
// pipeline stand-in), its line and the device tree, which outlive a
// controller.
struct FamilyModule {
    explicit FamilyModule(const Family& p_family) : family(p_family)
    {
        if (family.link) {
            emulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(family.link())));
        }
    }

    // A controller made by the factory, brought up by the core's init; its
    // controller threads stopped (the tests drive it alone).
    SafePointer<ISensorController> start(int& p_nInit)
    {
        SafePointer<ISensorController> controller = SenseControllerFactory::create(family.moduleId);
        rig.attach(*controller);
        std::string detail = family.detail;
        if (detail.find("%s") != std::string::npos) {
            detail.replace(detail.find("%s"), 2, emulator->slaveName());
        }
        if (detail.find("%p") != std::string::npos) {
            detail.replace(detail.find("%p"), 2, rig.peer.slaveName());
        }
        ModuleConfigure module = rig.module(detail, family.parameters);
        module.setModuleId(family.moduleId);
        p_nInit = controller->init(1, module, fullHd());
        controller->stopControllerThreads();
        controller->setParamMode(0);
        return controller;
    }

    // The module as it powers up again.
    void powerUp()
    {
        if (family.link) {
            emulator.reset();
            emulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(family.link())));
        } else {
            DriverCallLog::clear();
        }
    }

    int holds()
    {
        if (!emulator) {
            return family.holds(nullptr);
        }
        int value = -1;
        emulator->withLink([this, &value](EmulatedLink& p_link) { value = family.holds(&p_link); });
        return value;
    }

    std::map<int, int> schemeZero() const
    {
        return parameters(rig.bed.read(kSchemeZero));
    }

    Family family;
    SerialModuleRig rig;
    std::unique_ptr<ModuleEmulator> emulator;
};

// Every family the way the VISCA, ASCII and Sony families already run: the
// core's init builds the factory file and the scheme files from what the
// module holds at start, scheme 0 goes on whole, a host change reaches the
// module and is saved by flush, read out by getAllParameters, put back by
// resetToLastParameters after another change that was not saved; at the
// next boot, with the module started afresh, a new controller on the same
// files applies scheme 0 whole with the host's change.
class EachFamily : public ::testing::TestWithParam<std::size_t> {};

TEST_P(EachFamily, RunsItsSchemesFromTheModulesStart)
{
    const Family& family = families().at(GetParam());
    FamilyModule module(family);
    std::map<int, int> saved;
    std::string factory;
    {
        int init = 0;
        SafePointer<ISensorController> controller = module.start(init);
        ASSERT_EQ(init, 1);
        factory = module.rig.bed.read(kFactory);
        ASSERT_FALSE(parameters(factory).empty());
        EXPECT_EQ(module.schemeZero(), parameters(factory));
        EXPECT_EQ(controller->switchScheme(0), 1);

        EXPECT_EQ(controller->setParameter(family.hostId, family.hostValue), 1);
        EXPECT_EQ(module.holds(), family.scale(family.hostValue));
        EXPECT_EQ(controller->flush(), 0);
        saved = parameters(factory);
        saved[family.hostId] = family.hostValue;
        EXPECT_EQ(module.schemeZero(), saved);

        std::string text;
        EXPECT_EQ(controller->getAllParameters(text), 1);
        EXPECT_EQ(parameterValues(text)[family.hostId], family.hostValue);
        EXPECT_EQ(module.schemeZero(), saved);

        EXPECT_EQ(controller->setParameter(family.hostId, family.otherValue), 1);
        EXPECT_EQ(module.holds(), family.scale(family.otherValue));
        EXPECT_EQ(controller->resetToLastParameters(), 1);
        EXPECT_EQ(module.holds(), family.scale(family.hostValue));
        int cached = -1;
        EXPECT_EQ(controller->getParameter(family.hostId, cached), 1);
        EXPECT_EQ(cached, family.hostValue);
        EXPECT_EQ(module.schemeZero(), saved);
    }
    // The next boot: the module starts afresh, the files stay.
    module.powerUp();
    EXPECT_EQ(module.holds(), family.startHeld);
    int init = 0;
    SafePointer<ISensorController> controller = module.start(init);
    ASSERT_EQ(init, 1);
    EXPECT_EQ(parameters(module.rig.bed.read(kFactory)), parameters(factory));
    EXPECT_EQ(module.schemeZero(), saved);
    EXPECT_EQ(controller->switchScheme(0), 1);
    EXPECT_EQ(module.holds(), family.scale(family.hostValue));
    int cached = -1;
    EXPECT_EQ(controller->getParameter(family.hostId, cached), 1);
    EXPECT_EQ(cached, family.hostValue);
    EXPECT_EQ(controller->flush(), 0);
    EXPECT_EQ(module.schemeZero(), saved);
}

INSTANTIATE_TEST_SUITE_P(RegisterModuleSchemes, EachFamily, ::testing::Range<std::size_t>(0, families().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& p_info) {
                             return std::string(families().at(p_info.param).name);
                         });

}  // namespace
