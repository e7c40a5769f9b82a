/*
 * Asks the factory for type 3, gives the resulting controller a scripted UART and a plausible
 * serial configuration, and checks that each request made of it is refused with 0 and that no
 * device gets opened.
 */
#include <gtest/gtest.h>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/core/NullSenseController.h"
#include "sensor/core/SenseControllerFactory.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"

namespace {

TEST(NullSenseController, RefusesEverythingAndOpensNothing)
{
    SensorTestBed bed;
    ScriptedUART* fake = new ScriptedUART();
    // The raw pointer stays usable for the openedDevices check only while a SafePointer still
    // holds the object.
    SafePointer<IUARTController> uart(fake);
    SafePointer<IGPIO> gpio(new FakeGPIO());
    SafePointer<ISensorController> controller = SenseControllerFactory::create(3);
    // Type 3 went in, yet the controller reports 0.
    EXPECT_EQ(controller->getSensorType(), 0);
    controller->setOperator(uart, gpio);
    ModuleConfigure module;
    module.setDetail("RS485=/dev/ttyS1;isInfrared=0");
    module.setParameters("RS485=9600,8,1,0");
    EXPECT_EQ(controller->initController(1, module), 0);
    EXPECT_EQ(controller->init(1, module, VideoResolution()), 0);
    EXPECT_NE(bed.errorLog().find("initController failed"), std::string::npos);
    EXPECT_TRUE(fake->openedDevices().empty());
    EXPECT_EQ(controller->getSensorStatus(), ISensorController::NotInit);
    // A non-zero marker: a refused getter that wrote 0, or anything but 7, into its output would
    // fail the last check.
    int value = 7;
    EXPECT_EQ(controller->setParameterToSensor(500, 1), 0);
    EXPECT_EQ(controller->setParameterToSensor(1, 1), 0);
    EXPECT_EQ(controller->getParameterFromSensor(500, value), 0);
    EXPECT_EQ(controller->getMirrorValue(value), 0);
    EXPECT_EQ(controller->setSensorVideoSystem(1, VideoResolution()), 0);
    EXPECT_EQ(value, 7);
}

}  // namespace
