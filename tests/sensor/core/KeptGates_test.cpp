// The values a gate keeps unsent: a scripted module that, like a real one,
// drops a manual value while it is still automatic, behind a controller that
// keeps such a value until the mode's set opens its gate. The kept value must
// follow the mode's own frame, and only at the set that opens the gate; on
// the same module after a restart and on a freshly powered one.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/sensorhost/FakeGPIO.h"
#include "tests/sensor/modules/FamilyModule.h"
#include "tests/sensor/modules/FamilyThreads.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

const int kShutter = 2;  // manual shutter: held back while the mode is automatic
const int kMode = 3;     // 0 automatic, 1 and 2 manual

// The module: it powers up automatic with shutter 1 and drops a shutter
// while automatic. Every frame it is given is recorded.
struct GatedModule {
    std::mutex lock;
    int mode = 0;
    int shutter = 1;
    std::vector<std::pair<int, int> > frames;

    void take(int p_nId, int p_nValue)
    {
        std::lock_guard<std::mutex> guard(lock);
        frames.push_back(std::make_pair(p_nId, p_nValue));
        if (p_nId == kMode) {
            mode = p_nValue;
        } else if (p_nId == kShutter && mode != 0) {
            shutter = p_nValue;
        }
    }
    std::vector<std::pair<int, int> > takeFrames()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::vector<std::pair<int, int> > taken;
        taken.swap(frames);
        return taken;
    }
    std::pair<int, int> held()
    {
        std::lock_guard<std::mutex> guard(lock);
        return std::make_pair(mode, shutter);
    }
};

// The controller: the shutter goes to the module only while the mode it
// reads is manual; otherwise it is kept, and the mode's gate sends it.
class GatedController : public TestSenseController {
public:
    explicit GatedController(GatedModule& p_module) : m_module(p_module)
    {
        addIds(1, kShutter, kMode);
        m_nParamMode = 0;
    }
    ~GatedController() noexcept(false) override { stopControllerThreads(); }

    int setParameterToSensor(int p_nId, int p_nValue) override
    {
        const int base = ISensorController::setParameterToSensor(p_nId, p_nValue);
        if (base != -1) {
            return base;
        }
        if (p_nId == kShutter) {
            int mode = 0;
            if (getParameter(kMode, mode) == 0 || mode == 0) {
                return 1;  // kept
            }
        }
        m_module.take(p_nId, p_nValue);
        return 1;
    }

    int getParameterFromSensor(int p_nId, int& p_nValue) override
    {
        if (p_nId >= 500 && p_nId <= 504) {
            return ISensorController::getParameterFromSensor(p_nId, p_nValue);
        }
        const std::pair<int, int> held = m_module.held();
        p_nValue = p_nId == kMode ? held.first : held.second;
        return 1;
    }

protected:
    const std::vector<KeptGate>& keptGates() const override
    {
        static const std::vector<KeptGate> kGates = {{kMode, kShutter, openAt({1, 2})}};
        return kGates;
    }

private:
    GatedModule& m_module;
};

class KeptGatesTest : public ::testing::Test {
protected:
    KeptGatesTest() : m_gpio(new FakeGPIO()), m_uart(new ScriptedUART()), m_pModule(new GatedModule()) {}
    ~KeptGatesTest() noexcept override {}

    // A start of a new controller on the module with the files as they are,
    // scheme 0 in force.
    ::testing::AssertionResult start()
    {
        m_pController.reset();
        m_pController.reset(new GatedController(*m_pModule));
        m_pController->setOperator(m_uart, m_gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        testing::internal::CaptureStdout();
        const int init = m_pController->init(0, module, VideoResolution());
        m_pController->stopControllerThreads();
        const int switched = m_pController->switchScheme(0);
        testing::internal::GetCapturedStdout();
        if (init != 1 || switched != 1) {
            return ::testing::AssertionFailure() << "init " << init << ", switch " << switched;
        }
        return ::testing::AssertionSuccess();
    }

    int set(int p_nId, int p_nValue)
    {
        testing::internal::CaptureStdout();
        const int result = m_pController->setParameter(p_nId, p_nValue);
        testing::internal::GetCapturedStdout();
        return result;
    }

    int flush()
    {
        testing::internal::CaptureStdout();
        const int result = m_pController->flush();
        testing::internal::GetCapturedStdout();
        return result;
    }

    SensorTestBed m_bed;
    SafePointer<IGPIO> m_gpio;
    SafePointer<IUARTController> m_uart;
    std::unique_ptr<GatedModule> m_pModule;
    std::unique_ptr<GatedController> m_pController;
};

typedef std::vector<std::pair<int, int> > Frames;

TEST_F(KeptGatesTest, AKeptValueFollowsTheFrameThatOpensItsGate)
{
    ASSERT_TRUE(start());
    m_pModule->takeFrames();
    // Kept while automatic; the mode's set sends it after the mode.
    EXPECT_EQ(set(kShutter, 5), 1);
    EXPECT_EQ(m_pModule->takeFrames(), Frames());
    EXPECT_EQ(set(kMode, 1), 1);
    EXPECT_EQ(m_pModule->takeFrames(), (Frames{{kMode, 1}, {kShutter, 5}}));
    EXPECT_EQ(m_pModule->held(), std::make_pair(1, 5));
    EXPECT_EQ(flush(), 0);

    // Two restarts on the same module, then a start on a freshly powered
    // one, which drops the file's shutter that the start sends while the
    // module is still automatic: each leaves the module as the host did.
    for (int restart = 1; restart <= 2; ++restart) {
        SCOPED_TRACE("restart " + std::to_string(restart));
        ASSERT_TRUE(start());
        EXPECT_EQ(m_pModule->held(), std::make_pair(1, 5));
    }
    m_pController.reset();
    m_pModule.reset(new GatedModule());
    ASSERT_TRUE(start());
    EXPECT_EQ(m_pModule->held(), std::make_pair(1, 5)) << "a freshly powered module";
    const Frames frames = m_pModule->takeFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), std::make_pair(kShutter, 5));
}

TEST_F(KeptGatesTest, AKeptValueIsSentOnlyWhenItsGateOpens)
{
    ASSERT_TRUE(start());
    EXPECT_EQ(set(kMode, 1), 1);
    EXPECT_EQ(set(kShutter, 5), 1);
    m_pModule->takeFrames();
    // Into a gate already open, and to the value held: no kept value again.
    EXPECT_EQ(set(kMode, 2), 1);
    EXPECT_EQ(m_pModule->takeFrames(), (Frames{{kMode, 2}}));
    // Closed, then open again: sent once more, after the mode.
    EXPECT_EQ(set(kMode, 0), 1);
    EXPECT_EQ(set(kMode, 1), 1);
    EXPECT_EQ(m_pModule->takeFrames(), (Frames{{kMode, 0}, {kMode, 1}, {kShutter, 5}}));
    EXPECT_EQ(m_pModule->held(), std::make_pair(1, 5));
    EXPECT_EQ(flush(), 0);

    // A restart on the same module: the start's mode is the first set of a
    // new controller, so its gate opens and the kept shutter follows it once.
    ASSERT_TRUE(start());
    EXPECT_EQ(m_pModule->held(), std::make_pair(1, 5));
    m_pModule->takeFrames();
    EXPECT_EQ(set(kMode, 2), 1);
    EXPECT_EQ(m_pModule->takeFrames(), (Frames{{kMode, 2}}));
}

// The same on the real controllers of the register families, whose camera
// mode (6) keeps the maximum gain (7) while it is 2 or 3, against their
// module emulator: the frames of the gain follow the mode's, and only at the
// set that opens the gate.
struct GateFamily {
    int moduleId;
    const char* name;
    std::string detail;
};

void PrintTo(const GateFamily& p_family, std::ostream* p_pOut)
{
    *p_pOut << p_family.name;
}

class RegisterFamilyKeptGates : public ::testing::TestWithParam<GateFamily> {
protected:
    struct Running {
        SafePointer<ISensorController> controller;
    };

    ::testing::AssertionResult start(ModuleEmulator& p_emulator)
    {
        stop();
        m_pRunning.reset(new Running());
        testing::internal::CaptureStdout();
        const int init = bringUpFamily(GetParam().moduleId, GetParam().detail, "RS485=9600,8,1,0", m_rig, p_emulator,
                                       m_pRunning->controller);
        ISensorController& controller = *m_pRunning->controller;
        // The family's own threads' frames (the day/night poll, the Hitach
        // camera mode's turn) would come between the sets' own.
        stopFamilyThreads(controller, true);
        const int mode = controller.setParamMode(0);
        const int switched = controller.switchScheme(0);
        testing::internal::GetCapturedStdout();
        if (init != 1 || mode == 0 || switched != 1) {
            return ::testing::AssertionFailure() << "init " << init << ", mode " << mode << ", switch " << switched;
        }
        return ::testing::AssertionSuccess();
    }

    void stop()
    {
        if (m_pRunning) {
            testing::internal::CaptureStdout();
            m_pRunning->controller->stopControllerThreads();
            m_pRunning.reset();
            testing::internal::GetCapturedStdout();
        }
    }

    // The frames the set sends.
    std::vector<std::string> framesOf(ModuleEmulator& p_emulator, int p_nId, int p_nValue, int& p_nResult)
    {
        p_emulator.clearTranscript();
        testing::internal::CaptureStdout();
        p_nResult = m_pRunning->controller->setParameter(p_nId, p_nValue);
        testing::internal::GetCapturedStdout();
        return p_emulator.frames();
    }

    ~RegisterFamilyKeptGates() noexcept override { stop(); }

    SerialModuleRig m_rig;
    std::unique_ptr<Running> m_pRunning;
};

bool endsWith(const std::vector<std::string>& p_frames, const std::vector<std::string>& p_tail)
{
    return p_frames.size() >= p_tail.size() &&
           std::equal(p_tail.begin(), p_tail.end(), p_frames.end() - static_cast<std::ptrdiff_t>(p_tail.size()));
}

TEST_P(RegisterFamilyKeptGates, TheKeptGainFollowsTheModeThatOpensItsGateOnlyThen)
{
    std::unique_ptr<ModuleEmulator> emulator(
        new ModuleEmulator(std::unique_ptr<EmulatedLink>(new HitachiAsciiEmulatedLink())));
    ASSERT_TRUE(emulator->isOpen());
    ASSERT_TRUE(start(*emulator));
    int result = 0;
    // The gain's own frames, sent while the gate is open.
    framesOf(*emulator, 6, 0, result);
    ASSERT_EQ(result, 1);
    const std::vector<std::string> gain = framesOf(*emulator, 7, 3, result);
    ASSERT_EQ(result, 1);
    ASSERT_FALSE(gain.empty());
    framesOf(*emulator, 7, 1, result);
    ASSERT_EQ(result, 1);

    // Kept while the mode is 2; the mode's set to 0 sends it after its own.
    framesOf(*emulator, 6, 2, result);
    ASSERT_EQ(result, 1);
    EXPECT_TRUE(framesOf(*emulator, 7, 3, result).empty()) << "kept, not sent";
    EXPECT_EQ(result, 1);
    const std::vector<std::string> opening = framesOf(*emulator, 6, 0, result);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(endsWith(opening, gain) && opening.size() > gain.size())
        << "the mode's frames, then the kept gain's: " << ::testing::PrintToString(opening);

    // From 0 to 1 the gate stays open: the gain is not sent again.
    const std::vector<std::string> stayingOpen = framesOf(*emulator, 6, 1, result);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(endsWith(stayingOpen, gain)) << ::testing::PrintToString(stayingOpen);
    testing::internal::CaptureStdout();
    EXPECT_EQ(m_pRunning->controller->flush(), 0);
    testing::internal::GetCapturedStdout();
    const std::map<std::string, std::string> held = moduleState(*emulator);

    // A restart on the same module and a start on a freshly powered one
    // leave the module as the host did.
    ASSERT_TRUE(start(*emulator));
    EXPECT_EQ(changes(held, moduleState(*emulator)), "") << "restart on the same module";
    stop();
    emulator.reset(new ModuleEmulator(std::unique_ptr<EmulatedLink>(new HitachiAsciiEmulatedLink())));
    ASSERT_TRUE(emulator->isOpen());
    ASSERT_TRUE(start(*emulator));
    EXPECT_EQ(changes(held, moduleState(*emulator)), "") << "start on a freshly powered module";
}

INSTANTIATE_TEST_SUITE_P(
    CameraModeGates, RegisterFamilyKeptGates,
    ::testing::Values(GateFamily{7, "Hitach", "RS485=%s;isInfrared=0"},
                      GateFamily{14, "HitachCompat", "RS485=%s;isInfrared=1"},
                      GateFamily{23, "SC110N_C", "RS485=%s;isInfrared=0;GPIO=1,2,1"}),
    [](const ::testing::TestParamInfo<GateFamily>& p_info) { return std::string(p_info.param.name); });

}  // namespace
