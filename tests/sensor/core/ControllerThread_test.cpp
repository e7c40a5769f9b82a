/*
 * Starts the real controller thread through init() and judges its passes from outside, by the
 * driver call log, the error log, the saved scheme file and the recorded waits. Both tests poll
 * with waitUntil() for up to 5000 ms, then destroy the controller before they check the results,
 * so that no pass adds to the records while they are compared. Console output stays captured for
 * as long as the thread can print.
 */
#include <gtest/gtest.h>

#include "platform/sensorhost/DriverCallLog.h"
#include "platform/sensorhost/FakeGPIO.h"
#include "platform/sensorhost/HostClock.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"
#include "tests/sensor/support/TestSenseController.h"
#include "tests/support/Wait.h"

namespace {

// The controller thread runs its passes by itself: scheme switch,
// day/night, ISP table, each pass ended by the table's wait.
TEST(ControllerThread, PassesRunAfterInitAndStopBeforeTheControllerGoes)
{
    SensorTestBed bed(2);
    bed.writeISPTable("time=\"3\"",
                      "<Configure name=\"DN\" enable=\"true\"><Configure name=\"day\" min=\"1\" max=\"2\">"
                      "<ConfigItem name=\"DC\" value=\"9\"/></Configure></Configure>");
    FakeGPIO* pins = new FakeGPIO();
    SafePointer<IGPIO> gpio(pins);
    SafePointer<IUARTController> uart(new ScriptedUART());
    std::unique_ptr<TestSenseController> controller(new TestSenseController());
    controller->addIds(1, 1, 1);
    controller->setModuleValue(1, 4);
    TestSenseController::Equipment equipment;
    equipment.isInfrared = 1;
    equipment.isNewInfrared = true;
    controller->setEquipment(equipment);
    // The level has to be scripted before init(), because the thread may read the pin in its first
    // pass. Level 1 means day, the branch the table above fills.
    pins->scriptLevels(1, 12, {1});
    controller->setOperator(uart, gpio);
    ModuleConfigure module;
    module.setModuleId(30);
    testing::internal::CaptureStdout();
    ASSERT_EQ(controller->init(0, module, VideoResolution()), 1);
    const bool switched = waitUntil([&] { return controller->m_nCurrentParamScheme == 0; }, 5000);
    const bool applied = waitUntil([&] { return !DriverCallLog::callTexts("DRV_isif").empty(); }, 5000);
    // The table's time of 3 shows up as a wait of 3 s and 0 us; a second one proves that the
    // thread went round again.
    const bool paced = waitUntil([&] { return bed.waits().count(3, 0) >= 2; }, 5000);
    controller.reset();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(switched);
    EXPECT_TRUE(applied);
    EXPECT_TRUE(paced);
    // At least two passes have ended by now, yet the value was sent a single time.
    EXPECT_EQ(DriverCallLog::callTexts("DRV_isif"), std::vector<std::string>{"DRV_isifSetDcSub(9)"});
    EXPECT_NE(bed.errorLog().find("Auto switch  Scheme to:0"), std::string::npos);
    EXPECT_NE(bed.read("/mnt/mtd/code/config_file/sensor.xml").find("value=\"0\""), std::string::npos);
    // Nothing runs once the controller is gone.
    const std::size_t waits = bed.waits().spans().size();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(bed.waits().spans().size(), waits);
    EXPECT_EQ(DriverCallLog::callTexts("dvewfi_exit"), std::vector<std::string>{"dvewfi_exit()"});
}

// A table without a time (or with 0 or a negative one) would make every
// pass wait 0 s: the thread would spin. Each pass still waits 100 ms.
TEST(ControllerThread, ATableWithoutATimeStillPacesThePasses)
{
    for (const char* attributes : {"", "time=\"0\"", "time=\"-3\""}) {
        SensorTestBed bed(1);
        bed.writeISPTable(attributes, "");
        SafePointer<IGPIO> gpio(new FakeGPIO());
        SafePointer<IUARTController> uart(new ScriptedUART());
        std::unique_ptr<TestSenseController> controller(new TestSenseController());
        TestSenseController::Equipment equipment;
        equipment.cameraModule = true;  // no IR-cut pauses in the passes
        controller->setEquipment(equipment);
        controller->setOperator(uart, gpio);
        ModuleConfigure module;
        module.setModuleId(30);
        testing::internal::CaptureStdout();
        ASSERT_EQ(controller->init(0, module, VideoResolution()), 1);
        // Drops the waits recorded so far, since the loop below holds every remaining span to the
        // 100 ms minimum.
        bed.waits().clear();
        const bool paced = waitUntil([&] { return bed.waits().count(0, 100000) >= 5; }, 5000);
        controller.reset();
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(paced) << attributes;
        for (const WaitRecorder::Span& span : bed.waits().spans()) {
            // Both parts are joined into microseconds: 0 s and 100000 us just passes, 0 s and 0 us
            // fails.
            EXPECT_GE(span.seconds * 1000000 + span.microseconds, 100000) << attributes;
        }
    }
}

}  // namespace
