#include <gtest/gtest.h>

#include <string>

#include "sensor/modules/CMD7200SenseController.h"
#include "sensor/modules/HitachCompatSenseController.h"
#include "sensor/modules/HitachSenseController.h"
#include "sensor/modules/SC110N_CSenseController.h"
#include "tests/sensor/modules/SerialModuleRig.h"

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

}  // namespace
