/*
 * Runs the zoom controller against a scripted serial port and checks the frames it sends and the
 * results it returns. Bytes queued on the port play the module's echo, and the port records writes
 * and reads for the checks. The fixture hands the controller its fake operators and an open
 * handle, so a test starts with a usable port and no region selected.
 */
#include <gtest/gtest.h>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/core/SensorLog.h"
#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "technic/FirmwarePath.h"
#include "tests/sensor/support/ScriptedUART.h"
#include "tests/sensor/support/SensorTestBed.h"

namespace {

class TestZoomBase : public IKMZ368ZoomSensorController {
public:
    TestZoomBase() : IKMZ368ZoomSensorController(16)
    {
        m_pErrorLog->init(firmwarePath(kErrorLogPath).c_str(), 1 << 20, 1);
    }
    void openHandle(int p_nHandle)
    {
        m_nUartFd = p_nHandle;
        m_bInitFinished = true;
    }
};

// Takes ints so that values above 0x7F need no cast in the list, and appends them singly so that a
// 0x00 stays inside the string instead of ending it.
std::string bytes(std::initializer_list<int> p_values)
{
    std::string text;
    for (int value : p_values) {
        text += static_cast<char>(value);
    }
    return text;
}

class ZoomBaseTest : public ::testing::Test {
protected:
    ZoomBaseTest() : m_pFake(new ScriptedUART()), m_uart(m_pFake), m_gpio(new FakeGPIO())
    {
        m_controller.setOperator(m_uart, m_gpio);
        m_controller.openHandle(m_pFake->openPort("/dev/ttyS1"));
    }
    ~ZoomBaseTest() noexcept override {}

    SensorTestBed m_bed;
    // Must stay declared before m_uart, whose initializer reads it.
    ScriptedUART* m_pFake;
    SafePointer<IUARTController> m_uart;
    SafePointer<IGPIO> m_gpio;
    TestZoomBase m_controller;
};

TEST_F(ZoomBaseTest, EchoIsComparedAndRetried)
{
    const std::string frame = bytes({0xA1, 0x00, 0x03, 0xFF});
    // A wrong echo costs a try and a drain (which takes whatever follows).
    m_pFake->queueBytes(bytes({0xA1, 0x00, 0x04, 0xFF}));
    m_pFake->queueBytes(frame);
    // Three tries: the first reads the 0x04 echo and its drain swallows the good frame, so the
    // other two receive nothing.
    EXPECT_EQ(m_controller.setRegion(3), 0);
    EXPECT_EQ(m_pFake->writes(), (std::vector<std::string>{frame, frame, frame}));
    EXPECT_NE(m_bed.errorLog().find("===check(1 times) @DVSendParam failed,send:"), std::string::npos);
    EXPECT_NE(m_bed.errorLog().find("===recv(3 times) @DVSendParam failed,send:"), std::string::npos);
    EXPECT_EQ(m_controller.showMask(), 0);  // the region stayed unselected
    m_pFake->queueBytes(frame);
    EXPECT_EQ(m_controller.setRegion(3), 1);
    // The echo read asks for the frame's length with wait 5.
    bool echoRead = false;
    for (const ScriptedUART::Read& read : m_pFake->reads()) {
        echoRead = echoRead || (read.length == 4 && read.wait == 5);
    }
    EXPECT_TRUE(echoRead);
    // The third byte is the region selected above, 3.
    m_pFake->queueBytes(bytes({0xA1, 0x04, 0x03, 0xFF}));
    EXPECT_EQ(m_controller.showMask(), 1);
}

TEST_F(ZoomBaseTest, GuardsAndDefaults)
{
    // Region 0 succeeds without a write, yet selects nothing: the mask calls below still fail.
    EXPECT_EQ(m_controller.setRegion(0), 1);
    // A region that does not fit the frame's byte (FF ends it) is refused unsent.
    EXPECT_EQ(m_controller.setRegion(0xFF), 0);
    EXPECT_EQ(m_controller.setRegion(256), 0);
    EXPECT_EQ(m_controller.setRegion(-1), 0);
    EXPECT_EQ(m_controller.hideMask(), 0);
    EXPECT_EQ(m_controller.decreaseHight(), 0);
    EXPECT_TRUE(m_pFake->writes().empty());
    const std::string big(101, 'x');
    EXPECT_EQ(m_controller.DVSendParam(big.data(), 101), 0);
    EXPECT_TRUE(m_pFake->writes().empty());
    // Needs no region, so it is sent, and the silent port uses up all three tries.
    EXPECT_EQ(m_controller.clearAllMask(), 0);  // nothing echoed
    EXPECT_EQ(m_pFake->writes().size(), 3u);
    EXPECT_NE(m_bed.errorLog().find("clearAllMask failed"), std::string::npos);
    int value = 9;
    EXPECT_EQ(m_controller.getMirrorValue(value), 1);
    EXPECT_EQ(value, 0);
    // The 9 shows whether the call writes its output: here it reports success and leaves the value
    // alone.
    value = 9;
    EXPECT_EQ(m_controller.getParameterFromSensor(1, value), 1);
    EXPECT_EQ(value, 9);
    EXPECT_EQ(m_controller.setParameterToSensor(1, 1), 1);
    EXPECT_EQ(m_controller.initController(0, ModuleConfigure()), 1);
    EXPECT_EQ(m_controller.setSensorVideoSystem(0, VideoResolution()), 1);
}

}  // namespace
