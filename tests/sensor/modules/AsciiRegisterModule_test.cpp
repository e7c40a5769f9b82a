#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "sensor/modules/CMD7200SenseController.h"
#include "sensor/modules/HitachCompatSenseController.h"
#include "sensor/modules/HitachSenseController.h"
#include "sensor/modules/SC110N_CSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"
#include "tests/sensor/support/AsciiRegisterEmulatedLink.h"
#include "tests/sensor/support/HitachiAsciiEmulatedLink.h"
#include "tests/sensor/support/ModuleEmulator.h"
#include "tests/sensor/support/WatchedUART.h"

namespace {

// A controller whose host never handed it a serial port: start-up fails
// with the port's text and no exchange is tried.
template <class Controller>
void expectNoPortNoExchange(SerialModuleRig& p_rig, const std::string& p_strDetail)
{
    WithLogs<Controller> controller;
    EXPECT_EQ(controller.initController(0, p_rig.module("RS485=/dev/ttyS1;" + p_strDetail, "RS485=9600,8,1,0")), 0)
        << p_strDetail;
    EXPECT_NE(p_rig.bed.errorLog().find("open UART(/dev/ttyS1) failed"), std::string::npos) << p_strDetail;
    EXPECT_EQ(controller.sendData(":WFFFB01"), 0);
    int value = -1;
    EXPECT_EQ(controller.recvData(":RFFE700", 2, value), 0);
    EXPECT_EQ(value, -1);
}

TEST(AsciiRegisterModules, WithoutASerialPortNothingIsOpenedOrSent)
{
    SerialModuleRig rig;
    expectNoPortNoExchange<CMD7200SenseController>(rig, "isInfrared=0");
    expectNoPortNoExchange<HitachSenseController>(rig, "isInfrared=0");
    expectNoPortNoExchange<HitachCompatSenseController>(rig, "isInfrared=1");
    expectNoPortNoExchange<SC110N_CSenseController>(rig, "isInfrared=0;GPIO=1,2,1");
    // The base's lamp-board frames go through the SC110N_C's echo-checked slot.
    SC110N_CSenseController block;
    EXPECT_EQ(block.setParameterValue(":WFF4A00", 8), 0);
}

// Two threads on one port: register reads (as the poll and the host's
// calls make them) and the core's stop text (init, getAllParameters). The
// stop text never falls between a read's command and its reply.
//
// The line runs at 9600 baud, so a read's command and reply take 17 ms and
// a stop text 6 ms. The reply wait is raised well above that, and the stop
// thread pauses longer than its text takes, so stop texts never pile up on
// the line: a read only ever waits behind the one stop sent before it, and
// a busy machine cannot turn that into a missed reply.
template <class Controller>
void expectOneLockPerPort(EmulatedLink* p_pLink, const std::string& p_strDetail,
                          const std::function<void(Controller&)>& p_stopThreads)
{
    SerialModuleRig rig;
    rig.serial->setWaitUnitMs(25);
    ModuleEmulator emulator{std::unique_ptr<EmulatedLink>(p_pLink)};
    emulator.setBaudRate(9600);
    WithLogs<Controller> controller;
    rig.attach(controller);
    ASSERT_EQ(controller.initController(
                  0, rig.module("RS485=" + emulator.slaveName() + ";" + p_strDetail, "RS485=9600,8,1,0")),
              1)
        << p_strDetail;
    p_stopThreads(controller);
    WatchedUART* watched = new WatchedUART(*rig.serial);
    controller.setOperator(SafePointer<IUARTController>(watched), rig.gpio);
    std::atomic<bool> reading(true);
    int answered = 0;
    std::thread reader([&] {
        for (int i = 0; i < 15; ++i) {
            int value = -1;
            answered += controller.recvData(":RFFE700", 2, value);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        reading = false;
    });
    int stops = 0;
    while (reading) {
        stops += controller.stopPTZ();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_EQ(answered, 15) << p_strDetail;
    EXPECT_GT(stops, 5) << p_strDetail;
    EXPECT_EQ(watched->interleavedWrites(), 0) << p_strDetail;
    EXPECT_GE(watched->writes(), 15 + stops) << p_strDetail;
}

TEST(AsciiRegisterModules, OneLockGuardsThePortForEveryFrame)
{
    SensorTestBed bed;
    expectOneLockPerPort<HitachSenseController>(new HitachiAsciiEmulatedLink(), "isInfrared=0",
                                                [](HitachSenseController& p_c) { p_c.stopThreads(); });
    expectOneLockPerPort<HitachCompatSenseController>(new HitachiAsciiEmulatedLink(), "isInfrared=1",
                                                      [](HitachCompatSenseController& p_c) { p_c.stopGetDNThread(); });
    expectOneLockPerPort<CMD7200SenseController>(new AsciiRegisterEmulatedLink(), "isInfrared=0",
                                                 [](CMD7200SenseController& p_c) { p_c.stopGetDNThread(); });
}

}  // namespace
