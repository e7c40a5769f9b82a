// The keep-default-value ids (the privacy-mask region) of the families that
// have one, on their real controllers and module emulators: a read answers
// what the module holds, and the scheme file keeps the id's stored value
// through every flush, restart and start on a freshly powered module.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include "platform/sensorhost/FakeGPIO.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/TestSenseController.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ViscaEmulatedLink.h"

namespace {

const char* const kFiles[] = {"sensor_Factory.cfg", "sensor_Especial.cfg", "sensor.xml", "sensor0.cfg"};
const std::string kDir = "/mnt/mtd/code/config_file/";

struct Family {
    int moduleId;
    const char* name;
    std::function<EmulatedLink*()> makeLink;
    std::string detail;
    // The keep-default-value id and the value the host sets it to.
    int id;
    int value;
};

void PrintTo(const Family& p_family, std::ostream* p_pOut)
{
    *p_pOut << p_family.name;
}

std::map<std::string, std::string> files(SerialModuleRig& p_rig)
{
    std::map<std::string, std::string> texts;
    for (const char* name : kFiles) {
        texts[name] = p_rig.bed.exists(kDir + name) ? p_rig.bed.read(kDir + name) : "(none)";
    }
    return texts;
}

// The factory's controller brought up on the emulator with its threads
// stopped, the manual scheme mode set and scheme 0 in force.
::testing::AssertionResult start(const Family& p_family, SerialModuleRig& p_rig, ModuleEmulator& p_emulator,
                                 SafePointer<ISensorController>& p_controller)
{
    testing::internal::CaptureStdout();
    const int init =
        bringUpFamily(p_family.moduleId, p_family.detail, "RS485=9600,8,1,0", p_rig, p_emulator, p_controller);
    p_controller->stopControllerThreads();
    const int mode = p_controller->setParamMode(0);
    const int switched = p_controller->switchScheme(0);
    testing::internal::GetCapturedStdout();
    if (init != 1 || switched != 1) {
        return ::testing::AssertionFailure() << "init " << init << ", mode " << mode << ", switch " << switched;
    }
    return ::testing::AssertionSuccess();
}

// A controller of the test, gone when its holder is reset.
struct Running {
    SafePointer<ISensorController> controller;
};

void stop(std::unique_ptr<Running>& p_running)
{
    testing::internal::CaptureStdout();
    p_running->controller->stopControllerThreads();
    p_running.reset();
    testing::internal::GetCapturedStdout();
}

std::string stored(const std::map<std::string, std::string>& p_files, int p_nId)
{
    const std::map<int, int> values = parameterValues(p_files.at("sensor0.cfg"));
    const std::map<int, int>::const_iterator pair = values.find(p_nId);
    return pair == values.end() ? "(none)" : std::to_string(pair->second);
}

std::string answer(ISensorController& p_controller, int p_nId)
{
    int value = -1;
    std::string text;
    const int one = p_controller.getParameter(p_nId, value);
    const int some = p_controller.getParameters(std::to_string(p_nId), text);
    return std::to_string(one) + ":" + std::to_string(value) + " " + std::to_string(some) + ":" + text;
}

std::string answerOf(int p_nId, int p_nValue)
{
    return "1:" + std::to_string(p_nValue) + " 1:(" + std::to_string(p_nId) + "," + std::to_string(p_nValue) + ")";
}

class KeepDefaultIds : public ::testing::TestWithParam<Family> {};

TEST_P(KeepDefaultIds, AReadAnswersTheSetAndNoRestartOrPowerCycleChangesAFile)
{
    const Family& family = GetParam();
    SerialModuleRig rig;
    std::unique_ptr<ModuleEmulator> emulator(new ModuleEmulator(std::unique_ptr<EmulatedLink>(family.makeLink())));
    ASSERT_TRUE(emulator->isOpen());
    std::unique_ptr<Running> running(new Running());
    ASSERT_TRUE(start(family, rig, *emulator, running->controller));
    ISensorController* controller = &*running->controller;
    const std::map<std::string, std::string> first = files(rig);
    const std::string kept = stored(first, family.id);
    ASSERT_NE(kept, "(none)") << "the scheme file made from the module holds the id";
    EXPECT_EQ(answer(*controller, family.id), answerOf(family.id, std::stoi(kept)));

    // The host's value is what the module holds and what a read answers.
    // (The module tells no region back: its read answers 0.)
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller->setParameter(family.id, family.value), 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(answer(*controller, family.id), answerOf(family.id, family.value));

    // A flush writes the other ids and keeps the stored one.
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller->flush(), 0);
    testing::internal::GetCapturedStdout();
    const std::map<std::string, std::string> flushed = files(rig);
    EXPECT_EQ(stored(flushed, family.id), kept);
    stop(running);

    // Two restarts on the same module, each with a flush: no file changes,
    // and the start leaves the module with the stored value, which a read
    // answers.
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        running.reset(new Running());
        ASSERT_TRUE(start(family, rig, *emulator, running->controller));
        controller = &*running->controller;
        EXPECT_EQ(files(rig), flushed);
        EXPECT_EQ(answer(*controller, family.id), answerOf(family.id, std::stoi(kept)));
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller->flush(), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(files(rig), flushed);
        stop(running);
    }

    // A start on a freshly powered module with the same files.
    emulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(family.makeLink())));
    ASSERT_TRUE(emulator->isOpen());
    running.reset(new Running());
    ASSERT_TRUE(start(family, rig, *emulator, running->controller));
    controller = &*running->controller;
    EXPECT_EQ(files(rig), flushed);
    EXPECT_EQ(answer(*controller, family.id), answerOf(family.id, std::stoi(kept)));
    stop(running);
}

const std::string kRs485 = "RS485=%s;isInfrared=0";

INSTANTIATE_TEST_SUITE_P(
    EveryFamilyWithOne, KeepDefaultIds,
    ::testing::Values(Family{16, "CMD8100", [] { return new ViscaEmulatedLink(); }, kRs485 + ";generation=3", 65, 2},
                      Family{11, "EH4300", [] { return sonyBlock(0x08); }, kRs485, 65, 2},
                      // Its emulator does not answer the zoom block's region
                      // frame, which only a region other than 0 sends.
                      Family{23, "SC110N_C", [] { return new HitachiAsciiEmulatedLink(); },
                             "RS485=%s;isInfrared=0;GPIO=1,2,1", 19, 0}),
    [](const ::testing::TestParamInfo<Family>& p_info) { return std::string(p_info.param.name); });

// What the scheme file in force holds of a keep-default-value id is what
// flush leaves there, whatever the host set it to since: a pair it holds
// stays, one it lacks is not added.
TEST(KeepDefaultIdsOfTheCore, FlushLeavesTheSchemeFilesOwnPair)
{
    const struct {
        const char* name;
        std::string file;
        std::string flushed;
    } cases[] = {
        {"held", "(1,100)(40,7)(500,1)(501,0)(502,0)(503,24)(504,0)",
         "(1,101)(40,7)(500,1)(501,0)(502,0)(503,24)(504,0)"},
        {"not held", "(1,100)(500,1)(501,0)(502,0)(503,24)(504,0)",
         "(1,101)(500,1)(501,0)(502,0)(503,24)(504,0)"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        SensorTestBed bed;
        SafePointer<IGPIO> gpio(new FakeGPIO());
        SafePointer<IUARTController> uart(new ScriptedUART());
        TestSenseController controller;
        controller.addIds(1, 1, 1);
        controller.addIds(4, 40, 40);
        controller.setModuleValue(1, 100);
        controller.setModuleValue(40, 0);
        controller.setOperator(uart, gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        testing::internal::CaptureStdout();
        controller.init(0, module, VideoResolution());
        controller.stopControllerThreads();
        bed.dir().writeFile(kDir + "sensor0.cfg", entry.file);
        controller.setParamMode(0);
        const int switched = controller.switchScheme(0);
        const int first = controller.setParameter(1, 101);
        const int second = controller.setParameter(40, 9);
        const int flushed = controller.flush();
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(switched, 1);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
        EXPECT_EQ(flushed, 0);
        EXPECT_EQ(bed.read(kDir + "sensor0.cfg"), entry.flushed);
        int value = -1;
        EXPECT_EQ(controller.getParameter(40, value), 1);
        EXPECT_EQ(value, 9);
    }
}

}  // namespace
