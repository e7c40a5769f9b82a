#ifndef TESTS_SENSOR_MODULES_SERIALMODULERIG_H
#define TESTS_SENSOR_MODULES_SERIALMODULERIG_H

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/host/ModuleConfigure.h"
#include "platform/sensorhost/SerialUARTController.h"
#include "sensor/core/ISensorController.h"
#include "sensor/core/SensorLog.h"
#include "sensor/host/SensorParameterParser.h"
#include "sensor/modules/CMD7200SenseController.h"
#include "technic/FirmwarePath.h"
#include "tests/sensor/support/PtyPeer.h"
#include "tests/sensor/support/SensorTestBed.h"

// What a module controller test stands on: the device tree with the wait
// seam, a module emulator behind a real pseudo-terminal and a fake GPIO,
// both handed to the controller the way the host does it.
struct SerialModuleRig {
    // Replies are waited for three to six units (the camera's unit is
    // 100 ms), and a drain waits one: 20 ms (60-120 ms a reply) leaves time
    // enough on a busy machine and under an emulator, and keeps tests of
    // silent and late modules short.
    static const int kWaitUnitMs = 20;

    explicit SerialModuleRig(int p_nWaitUnitMs = kWaitUnitMs)
        : serial(new SerialUARTController()),
          uart(serial),
          fakeGpio(new FakeGPIO()),
          gpio(fakeGpio)
    {
        serial->setWaitUnitMs(p_nWaitUnitMs);
    }
    ~SerialModuleRig() noexcept {}

    void attach(ISensorController& p_controller)
    {
        p_controller.setOperator(uart, gpio);
    }

    ModuleConfigure module(const std::string& p_strDetail, const std::string& p_strParameters) const
    {
        ModuleConfigure configure;
        configure.setDetail(p_strDetail);
        configure.setParameters(p_strParameters);
        return configure;
    }

    // Waits until the emulator holds at least this many bytes.
    std::string receivedAfter(std::size_t p_nCount, int p_nMilliseconds = 500)
    {
        peer.waitForReceived(p_nCount, p_nMilliseconds);
        return peer.received();
    }

    SensorTestBed bed;
    PtyPeer peer;
    SerialUARTController* serial;
    SafePointer<IUARTController> uart;
    FakeGPIO* fakeGpio;
    SafePointer<IGPIO> gpio;
};

// A controller with its error log open, as the core's init leaves it.
template <class C>
class WithLogs : public C {
public:
    template <class... A>
    explicit WithLogs(A... p_args)
        : C(p_args...)
    {
        this->m_pErrorLog->init(firmwarePath(ISensorController::kErrorLogPath).c_str(), 1 << 20, 1);
    }
    ~WithLogs() noexcept(false) override {}
};

// Brings a controller attached to the rig up through the core's init on the
// module behind p_strSlave (RS485 at 9600 baud), stops its threads (the test
// drives it alone), sets the manual scheme mode and switches to scheme 0.
// The results of init and of the switch.
inline std::pair<int, int> bringUpOnSchemeZero(SerialModuleRig& p_rig, ISensorController& p_controller,
                                               const std::string& p_strSlave, int p_nModuleId)
{
    ModuleConfigure module = p_rig.module("RS485=" + p_strSlave + ";isInfrared=0", "RS485=9600,8,1,0");
    module.setModuleId(p_nModuleId);
    testing::internal::CaptureStdout();
    const int init = p_controller.init(1, module, VideoResolution());
    p_controller.stopControllerThreads();
    if (CMD7200SenseController* ascii = dynamic_cast<CMD7200SenseController*>(&p_controller)) {
        ascii->stopGetDNThread();
    }
    p_controller.setParamMode(0);
    const int switched = p_controller.switchScheme(0);
    testing::internal::GetCapturedStdout();
    return {init, switched};
}

// The pairs of a parameter text ("(id,value)..."), and the text of pairs.
inline std::map<int, int> parameterValues(const std::string& p_strText)
{
    std::map<int, int> values;
    SensorParameterParser::parseSensorParameter(p_strText, values);
    return values;
}

inline std::string parameterText(const std::map<int, int>& p_values)
{
    return SensorParameterParser::createSensorParameterString(p_values);
}

// The ids of the pairs as getParameters takes them ("1,2,...").
inline std::string idList(const std::map<int, int>& p_values)
{
    std::string text;
    for (const auto& entry : p_values) {
        text += (text.empty() ? "" : ",") + std::to_string(entry.first);
    }
    return text;
}

inline std::string frameBytes(std::initializer_list<int> p_values)
{
    std::string text;
    for (int value : p_values) {
        text += static_cast<char>(value);
    }
    return text;
}

// The frame with its last byte set to the low 8 bits of the sum of the others.
inline std::string summed(std::initializer_list<int> p_values)
{
    std::string text = frameBytes(p_values);
    unsigned int sum = 0;
    for (char byte : text) {
        sum += static_cast<unsigned char>(byte);
    }
    text += static_cast<char>(sum & 0xFF);
    return text;
}

#endif
