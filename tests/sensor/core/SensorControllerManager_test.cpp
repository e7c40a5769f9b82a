/*
 * Exercises controller selection and the init sequence using a fake GPIO, a scripted UART and a
 * log of driver calls. Some tests go through SensorControllerManager, while others call init on a
 * TestSenseController directly to force single steps to fail. Both handles have to be set before
 * init. Results are read from return values, captured output, the log files of the test bed and
 * the controller's own fields, after its threads are stopped where init got far enough to matter.
 */
#include <gtest/gtest.h>

#include "platform/sensorhost/DriverCallLog.h"
#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/core/NullSenseController.h"
#include "sensor/core/SenseControllerFactory.h"
#include "sensor/core/SensorControllerManager.h"
#include "technic/DVRuntimeError.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"

namespace {

// The default detail is a well-formed key=value text, because a detail without an equals sign
// makes init fail.
ModuleConfigure moduleOf(int p_nId, const std::string& p_strDetail = "isInfrared=0")
{
    ModuleConfigure module;
    module.setModuleId(p_nId);
    module.setDetail(p_strDetail);
    return module;
}

class ManagerTest : public ::testing::Test {
protected:
    ManagerTest() : m_pGPIO(new FakeGPIO()), m_gpio(m_pGPIO), m_uart(new ScriptedUART()) {}
    ~ManagerTest() noexcept override {}

    // Declared first, so the test bed is set up before the handles below and torn down after them.
    SensorTestBed m_bed;
    // The same object m_gpio holds, kept by its concrete type for reading initCount(). It must
    // stay declared before m_gpio, which is initialised from it.
    FakeGPIO* m_pGPIO;
    SafePointer<IGPIO> m_gpio;
    SafePointer<IUARTController> m_uart;
    VideoResolution m_resolution;
};

TEST_F(ManagerTest, IdsWithoutAClassGetTheNullController)
{
    // The ids include zero, a negative and a large one. The factory answers them with a usable
    // object rather than an empty pointer, so callers can query type and status.
    for (int id : {0, 1, 3, 8, 20, 26, -1, 1000}) {
        SafePointer<ISensorController> controller = SenseControllerFactory::create(id);
        EXPECT_NE(dynamic_cast<NullSenseController*>(&*controller), nullptr) << id;
        EXPECT_EQ(controller->getSensorType(), 0) << id;
        EXPECT_EQ(controller->getSensorStatus(), ISensorController::NotInit) << id;
    }
}

TEST_F(ManagerTest, ModuleZeroKeepsTheNullControllerWithoutInit)
{
    SensorControllerManager manager;
    manager.setUARTController(m_uart);
    manager.setGPIO(m_gpio);
    testing::internal::CaptureStdout();
    manager.init(0, m_resolution, moduleOf(0));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "");
    EXPECT_TRUE(DriverCallLog::calls().empty());
    EXPECT_EQ(m_pGPIO->initCount(), 0);
    // Starts at 5 so that a write to the output would show: the null controller returns 0 and
    // leaves the argument untouched.
    int mirror = 5;
    EXPECT_EQ(manager.getMirrorValue(mirror), 0);
    EXPECT_EQ(mirror, 5);
    EXPECT_EQ(manager.getSensorController()->getSensorStatus(), ISensorController::NotInit);
}

TEST_F(ManagerTest, UnknownModuleFailsAtTheControllerStep)
{
    SensorControllerManager manager;
    manager.setUARTController(m_uart);
    manager.setGPIO(m_gpio);
    testing::internal::CaptureStdout();
    // Id 26 gets the null controller from the factory just as id 0 does, but here that counts as a
    // failure and is reported.
    manager.init(0, m_resolution, moduleOf(26));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("initController failed"), std::string::npos);
    EXPECT_NE(out.find("SensorControllerManager::initController error"), std::string::npos);
    EXPECT_EQ(m_pGPIO->initCount(), 0);
    // The manager still holds a controller after the failure, so this getter does not throw.
    EXPECT_EQ(manager.getSensorController()->getSensorStatus(), ISensorController::NotInit);
    EXPECT_NE(m_bed.errorLog().find("[SensorError] initController failed"), std::string::npos);
}

TEST_F(ManagerTest, WithoutControllerTheForwardersReport)
{
    // Without a call to init there is no controller at all, which differs from holding the null
    // controller.
    SensorControllerManager manager;
    int value = 9;
    testing::internal::CaptureStdout();
    EXPECT_EQ(manager.getMirrorValue(value), 0);
    EXPECT_EQ(manager.getStillImageValue(value), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(value, 9);
    EXPECT_NE(out.find("SensorControllerManager::getMirrorValue:m_pSensorController is NULL"), std::string::npos);
    EXPECT_NE(out.find("SensorControllerManager::getStillImageValue:m_pSensorController is NULL"),
              std::string::npos);
    // These two throw where the value getters above print a message and return 0.
    EXPECT_THROW(manager.getSensorController(), DVRuntimeError);
    EXPECT_THROW(manager.updateSensorVideoSystem(0, m_resolution), DVRuntimeError);
    // An empty handle is refused when it is set, before any init.
    SafePointer<IGPIO> empty;
    EXPECT_THROW(manager.setGPIO(empty), DVRuntimeError);
}

TEST_F(ManagerTest, MissingHandleFailsInSetOperatorBeforeInit)
{
    SensorControllerManager manager;
    // The GPIO is left out on purpose. With both handles set, module 26 ends in a printed message,
    // so the exception here comes from the missing handle.
    manager.setUARTController(m_uart);
    EXPECT_THROW(manager.init(0, m_resolution, moduleOf(26)), DVRuntimeError);
    EXPECT_TRUE(DriverCallLog::calls().empty());
}

// One driver step forced to fail, the message it must print, and the complete driver trace in call
// order.
struct InitFailure {
    const char* call;
    const char* message;
    std::vector<std::string> expectedCalls;
};

TEST_F(ManagerTest, DriverFailuresEndInitEarly)
{
    // The rows fail one step further each time. In the second, DRV_init has already succeeded, so
    // DRV_exit() follows the failed ALG_sysInit().
    const InitFailure cases[] = {
        {"DRV_init", "DRV_init Failed!", {"DRV_init()"}},
        {"ALG_sysInit", "ALG_sysInit Failed!", {"DRV_init()", "ALG_sysInit()", "DRV_exit()"}},
        {"dvewfi_init", "dvewfi_init Failed!", {"DRV_init()", "ALG_sysInit()", "dvewfi_init()"}},
    };
    for (const InitFailure& failure : cases) {
        // Has to drop the forced result of the previous row as well as its calls, since the second
        // row needs DRV_init to succeed again.
        DriverCallLog::clear();
        // Driver calls report failure with a nonzero result, the opposite of controller.init,
        // which returns 1 on success.
        DriverCallLog::setResult(failure.call, 1);
        TestSenseController controller;
        controller.setOperator(m_uart, m_gpio);
        testing::internal::CaptureStdout();
        EXPECT_EQ(controller.init(0, moduleOf(30), m_resolution), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(failure.message), std::string::npos) << failure.call;
        EXPECT_EQ(DriverCallLog::callTexts(), failure.expectedCalls) << failure.call;
        EXPECT_EQ(controller.getSensorStatus(), ISensorController::NotInit);
        EXPECT_FALSE(controller.m_bInitFinished);
        EXPECT_TRUE(controller.events().empty()) << failure.call;
        // Before the logs are set up nothing reaches a file.
        EXPECT_FALSE(m_bed.exists("/mnt/mtd/log/SensorError.log")) << failure.call;
    }
}

TEST_F(ManagerTest, DetailDecidesDefaultModeAndInfrared)
{
    // A number that cannot be read, as in DNDefault=abc, falls back to 0 and init goes on; a text
    // without an equals sign stops init.
    const struct {
        const char* detail;
        int dnDefault;
        int initResult;
    } cases[] = {
        {"isInfrared=2", 0, 1},
        {"DNDefault=3", 3, 1},
        {"DNDefault=abc", 0, 1},
        {"no equals sign", 0, 0},
    };
    for (const auto& entry : cases) {
        TestSenseController controller;
        TestSenseController::Equipment equipment;
        equipment.isInfrared = 2;
        controller.setEquipment(equipment);
        controller.setOperator(m_uart, m_gpio);
        testing::internal::CaptureStdout();
        const int result = controller.init(0, moduleOf(30, entry.detail), m_resolution);
        testing::internal::GetCapturedStdout();
        // Stopping the threads first keeps them from running while the fields are compared. The
        // last row gets here after a failed init, so the call must also work then.
        controller.stopControllerThreads();
        EXPECT_EQ(result, entry.initResult) << entry.detail;
        EXPECT_EQ(controller.m_nDNDefault, entry.dnDefault) << entry.detail;
        if (entry.initResult == 1) {
            // The equipment value 2 ends up as 1 here, also in the two DNDefault rows, whose
            // detail does not mention isInfrared.
            EXPECT_EQ(controller.m_nIsInfrared, 1) << entry.detail;
            EXPECT_EQ(controller.getSensorStatus(), ISensorController::InitSuccess);
        } else {
            // By the time the detail is parsed the error log exists, unlike in the driver failures
            // above.
            EXPECT_NE(m_bed.errorLog().find("parse detail failed"), std::string::npos);
        }
    }
}

TEST_F(ManagerTest, ModuleSeventeenStaysNotInitialised)
{
    TestSenseController controller(17);
    controller.setOperator(m_uart, m_gpio);
    testing::internal::CaptureStdout();
    // For id 17 init returns 1 and sets m_bInitFinished, yet the status stays NotInit, so a return
    // of 1 does not prove InitSuccess.
    EXPECT_EQ(controller.init(0, moduleOf(17), m_resolution), 1);
    testing::internal::GetCapturedStdout();
    controller.stopControllerThreads();
    EXPECT_EQ(controller.getSensorStatus(), ISensorController::NotInit);
    EXPECT_TRUE(controller.m_bInitFinished);
}

TEST_F(ManagerTest, LateStepFailuresAreLoggedAndInitSucceeds)
{
    TestSenseController controller;
    TestSenseController::Equipment equipment;
    equipment.cameraModule = true;
    controller.setEquipment(equipment);
    controller.setVideoSystemResult(0);
    // The raw pointer is kept to read writes() after init; shortWrites holds the object until the
    // test ends.
    ScriptedUART* uart = new ScriptedUART();
    // Writes report 4, fewer than the 6 characters of MENUON, the first command sent.
    uart->setWriteResult(4);
    SafePointer<IUARTController> shortWrites(uart);
    controller.setOperator(shortWrites, m_gpio);
    testing::internal::CaptureStdout();
    EXPECT_EQ(controller.init(0, moduleOf(30), m_resolution), 1);
    testing::internal::GetCapturedStdout();
    controller.stopControllerThreads();
    EXPECT_TRUE(controller.m_bInitFinished);
    const std::string initLog = m_bed.initLog();
    EXPECT_NE(initLog.find("stop PTZ @ISensorController::init failed"), std::string::npos);
    EXPECT_NE(initLog.find("init setSensorVideoSystem failed"), std::string::npos);
    // A fatal check, because front() on an empty container is undefined.
    ASSERT_FALSE(uart->writes().empty());
    EXPECT_EQ(uart->writes().front(), "MENUON");
}

TEST_F(ManagerTest, ASecondInitReplacesTheController)
{
    SensorControllerManager manager;
    manager.setUARTController(m_uart);
    manager.setGPIO(m_gpio);
    testing::internal::CaptureStdout();
    manager.init(0, m_resolution, moduleOf(0));
    // Holding the first controller matters: if it were freed, the second could be allocated at the
    // same address and the comparison below would fail by chance.
    SafePointer<ISensorController> first = manager.getSensorController();
    manager.init(0, m_resolution, moduleOf(0));
    testing::internal::GetCapturedStdout();
    SafePointer<ISensorController> second = manager.getSensorController();
    EXPECT_NE(&*first, &*second);
}

}  // namespace
