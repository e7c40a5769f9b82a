// The application module of sensorhost: reads the module configuration
// through SensorFile, opens the configured serial device, brings the
// controller up through SensorControllerManager and sets and reads
// parameters by id. Loaded by sensorhost after libsensorctl.so.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/sensorhost/FakeGPIO.h"
#include "sensor/host/ModuleParameterParser.h"
#include "platform/sensorhost/SerialUARTController.h"
#include "records/VideoResolution.h"
#include "sensor/core/ISensorController.h"
#include "sensor/core/SensorControllerManager.h"
#include "sensor/core/SensorFile.h"

namespace {

// How long the end waits at most for the controller's first scheme switch
// to begin, in steps of kSwitchPollMs.
const int kSwitchWaitMs = 20000;
const int kSwitchPollMs = 10;
// The scheme index of a controller that has applied none yet.
const int kNoScheme = -2;

struct Options {
    std::string config;
    std::string uiDir;
    int videoSystem = 0;
    int waitUnitMs = 100;
    bool all = false;
    bool firstSwitch = false;
    std::vector<std::pair<int, int> > sets;
    std::vector<int> gets;
};

bool toInt(const char* p_szText, int& p_nValue)
{
    if (p_szText == nullptr || *p_szText == '\0') {
        return false;
    }
    char* end = nullptr;
    const long value = std::strtol(p_szText, &end, 10);
    if (*end != '\0') {
        return false;
    }
    p_nValue = static_cast<int>(value);
    return true;
}

bool readOptions(int p_nArgc, char** p_ppArgv, Options& p_options)
{
    for (int i = 1; i < p_nArgc; ++i) {
        const std::string name = p_ppArgv[i];
        const char* value = i + 1 < p_nArgc ? p_ppArgv[i + 1] : nullptr;
        if (name == "--all") {
            p_options.all = true;
            continue;
        }
        if (name == "--wait-first-switch") {
            p_options.firstSwitch = true;
            continue;
        }
        if (value == nullptr) {
            std::printf("sensorhost: %s needs a value\n", name.c_str());
            return false;
        }
        ++i;
        if (name == "--library" || name == "--app") {
            continue;
        }
        if (name == "--config") {
            p_options.config = value;
        } else if (name == "--ui-dir") {
            p_options.uiDir = value;
        } else if (name == "--video-system") {
            if (!toInt(value, p_options.videoSystem)) {
                return false;
            }
        } else if (name == "--wait-unit-ms") {
            if (!toInt(value, p_options.waitUnitMs)) {
                return false;
            }
        } else if (name == "--set") {
            const std::string pair = value;
            const std::string::size_type equals = pair.find('=');
            int id = 0;
            int number = 0;
            if (equals == std::string::npos || !toInt(pair.substr(0, equals).c_str(), id) ||
                !toInt(pair.substr(equals + 1).c_str(), number)) {
                std::printf("sensorhost: --set wants ID=VALUE, got %s\n", value);
                return false;
            }
            p_options.sets.push_back(std::make_pair(id, number));
        } else if (name == "--get") {
            int id = 0;
            if (!toInt(value, id)) {
                std::printf("sensorhost: --get wants an id, got %s\n", value);
                return false;
            }
            p_options.gets.push_back(id);
        } else {
            std::printf("sensorhost: unknown option %s\n", name.c_str());
            return false;
        }
    }
    if (p_options.config.empty()) {
        std::printf("sensorhost: --config is required\n");
        return false;
    }
    return true;
}

// Opens the serial device that the module detail names and sets its line
// from the parameter text; the controller opens its own handle later.
void openConfiguredSerial(const ModuleConfigure& p_module, SerialUARTController& p_uart)
{
    ModuleParameterParser detail;
    ModuleParameterParser parameters;
    if (detail.parse(p_module.getDetail()) == 0 || parameters.parse(p_module.getParameters()) == 0) {
        std::printf("sensorhost: module texts unreadable\n");
        return;
    }
    const char* const keys[] = {"RS232", "RS485"};
    for (const char* key : keys) {
        std::string device;
        if (detail.getValue(key, device) == 0) {
            continue;
        }
        const int handle = p_uart.openPort(device.c_str());
        if (handle < 0) {
            std::printf("sensorhost: serial %s (%s) not opened\n", key, device.c_str());
            return;
        }
        std::string line;
        int p[4] = {0, 0, 0, 0};
        int attributes = 0;
        if (parameters.getValue(key, line) != 0 &&
            std::sscanf(line.c_str(), "%d,%d,%d,%d", &p[0], &p[1], &p[2], &p[3]) == 4) {
            attributes = p_uart.setPortAttributes(handle, p[0], p[1], p[3], p[2]);
        }
        std::printf("sensorhost: serial %s (%s) open, attributes %s\n", key, device.c_str(),
                    attributes != 0 ? "set" : "not set");
        p_uart.closePort(handle);
        return;
    }
    std::printf("sensorhost: no serial device configured\n");
}

// Calls every operation of the controller interface once and prints its result.
void exerciseAll(ISensorController& p_controller)
{
    int a = 0;
    int b = 0;
    std::string text;
    char reply[8] = {0};
    VideoResolution resolution;
    const struct {
        const char* name;
        int result;
    } results[] = {
        {"updateSensorVideoSystem", p_controller.updateSensorVideoSystem(0, resolution)},
        {"getMirrorValue", p_controller.getMirrorValue(a)},
        {"set2AParam", p_controller.set2AParam(1)},
        {"getCameraVerInf", p_controller.getCameraVerInf(text)},
        {"restoreAeMode", p_controller.restoreAeMode()},
        {"setRunAutoIris", p_controller.setRunAutoIris()},
        {"IrisUp", p_controller.IrisUp()},
        {"IrisDown", p_controller.IrisDown()},
        {"FocusFar", p_controller.FocusFar(1)},
        {"FocusNear", p_controller.FocusNear(1)},
        {"ZoomIn", p_controller.ZoomIn(1)},
        {"ZoomOut", p_controller.ZoomOut(1)},
        {"getZoomValue", p_controller.getZoomValue(a, b)},
        {"setZoomValue", p_controller.setZoomValue(1)},
        {"setFocusValue", p_controller.setFocusValue(1)},
        {"getFocusValue", p_controller.getFocusValue(a)},
        {"setFocusMode", p_controller.setFocusMode(1)},
        {"getFocusMode", p_controller.getFocusMode(a)},
        {"StopZoomContrl", p_controller.StopZoomContrl()},
        {"StopFocusContrl", p_controller.StopFocusContrl()},
        {"StopIris", p_controller.StopIris()},
        {"setZoomAndFocusValue", p_controller.setZoomAndFocusValue(1, 1)},
        {"getDayNightState", p_controller.getDayNightState(a)},
        {"getCameraFocusMode", p_controller.getCameraFocusMode(a)},
        {"setNearLight", p_controller.setNearLight(50)},
        {"getNearLight", p_controller.getNearLight(a)},
        {"setMiddleLight", p_controller.setMiddleLight(50)},
        {"getMiddleLight", p_controller.getMiddleLight(a)},
        {"setFarLight", p_controller.setFarLight(50)},
        {"getFarLight", p_controller.getFarLight(a)},
        {"getStillImageValue", p_controller.getStillImageValue(a)},
        {"enterAutoMode", p_controller.enterAutoMode()},
        {"setPowerMode", p_controller.setPowerMode(0)},
        {"getPowerMode", p_controller.getPowerMode(a)},
        {"getParameterFromSensor", p_controller.getParameterFromSensor(1, a)},
        {"setParameterToSensor", p_controller.setParameterToSensor(1, 1)},
        {"setSensorVideoSystem", p_controller.setSensorVideoSystem(0, resolution)},
        {"NotifySensorInitComplate", p_controller.NotifySensorInitComplate()},
        {"UpdateParameters", p_controller.UpdateParameters(text)},
        {"getParameterValue", p_controller.getParameterValue("", 0, reply, 0)},
        {"setParameterValue", p_controller.setParameterValue("", 0)},
        {"setDayNightMode", p_controller.setDayNightMode(1)},
        {"getDayNightMode", p_controller.getDayNightMode(a)},
        {"getDNStatusFromSensor", p_controller.getDNStatusFromSensor(a)},
        {"getDNStatusFromLDR", p_controller.getDNStatusFromLDR(a)},
        {"turnPictureToDay", p_controller.turnPictureToDay()},
        {"turnPictureToNight", p_controller.turnPictureToNight()},
        {"turnToAutoDayNightMode", p_controller.turnToAutoDayNightMode()},
        {"turnToManualDayNightMode", p_controller.turnToManualDayNightMode()},
        {"SwitchInfraredIrCutToDay", p_controller.SwitchInfraredIrCutToDay()},
        {"SwitchInfraredIrCutToNight", p_controller.SwitchInfraredIrCutToNight()},
        {"initController", p_controller.initController(0, ModuleConfigure())},
        {"initFactorySetting", p_controller.initFactorySetting()},
        {"getCurrentGain", p_controller.getCurrentGain(a)},
        {"updateHDRMode", p_controller.updateHDRMode(1)},
        {"resetToLastParameters", p_controller.resetToLastParameters()},
        {"flush", p_controller.flush()},
        {"resetParameters", p_controller.resetParameters()},
    };
    p_controller.doDependOnThread();
    for (const auto& entry : results) {
        std::printf("op %s = %d\n", entry.name, entry.result);
    }
    std::printf("op doDependOnThread done\n");
}

// Waits until the controller's thread has begun its first scheme switch;
// stopping the thread at the end then waits for the switch to finish, so
// that the run makes the switch's file calls whatever the timing. False
// when no switch began.
bool waitForFirstSwitch(ISensorController& p_controller)
{
    int index = kNoScheme;
    for (int waited = 0; waited < kSwitchWaitMs; waited += kSwitchPollMs) {
        if (p_controller.getParamScheme(index) != 0 && index != kNoScheme) {
            std::printf("sensorhost: first switch to scheme %d\n", index);
            return true;
        }
        usleep(kSwitchPollMs * 1000);
    }
    std::printf("sensorhost: no scheme switch\n");
    return false;
}

}  // namespace

extern "C" int sensorhost_run(int p_nArgc, char** p_ppArgv)
{
    Options options;
    if (!readOptions(p_nArgc, p_ppArgv, options)) {
        return 1;
    }
    SensorFile sensorFile;
    sensorFile.setModuleConfigFileName(options.config);
    if (!options.uiDir.empty()) {
        sensorFile.setSensorConfigFilePath(options.uiDir);
    }
    const int fileResult = sensorFile.init("", "");
    const ModuleConfigure module = sensorFile.getModuleConfigure();
    std::printf("sensorhost: SensorFile init %d, module %d\n", fileResult, module.getModuleId());

    SerialUARTController* serial = new SerialUARTController();
    serial->setWaitUnitMs(options.waitUnitMs);
    SafePointer<IUARTController> uart(serial);
    SafePointer<IGPIO> gpio(new FakeGPIO());
    openConfiguredSerial(module, *serial);

    int result = 0;
    {
        SensorControllerManager manager;
        manager.setUARTController(uart);
        manager.setGPIO(gpio);
        VideoResolution resolution;
        manager.init(options.videoSystem, resolution, module);
        SafePointer<ISensorController> controller = manager.getSensorController();
        std::printf("sensorhost: controller type %d status %d\n", controller->getSensorType(),
                    controller->getSensorStatus());
        for (const std::pair<int, int>& set : options.sets) {
            const int done = controller->setParameter(set.first, set.second);
            std::printf("set %d=%d -> %d\n", set.first, set.second, done);
            if (done == 0) {
                result = 3;
            }
        }
        for (int id : options.gets) {
            int value = -1;
            const int done = controller->getParameter(id, value);
            std::printf("get %d -> %d value %d\n", id, done, value);
            if (done == 0) {
                result = 3;
            }
        }
        if (options.all) {
            exerciseAll(*controller);
        }
        if (options.firstSwitch && !waitForFirstSwitch(*controller)) {
            result = 4;
        }
    }
    return result;
}
