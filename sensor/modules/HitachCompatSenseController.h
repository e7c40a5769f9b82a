#ifndef SENSOR_MODULES_HITACHCOMPATSENSECONTROLLER_H
#define SENSOR_MODULES_HITACHCOMPATSENSECONTROLLER_H

#include <string>

#include "sensor/modules/AsciiRegisterModule.h"

// Controller of the Hitachi-compatible modules (module id 14): the Hitachi
// register set with its own scales and ranges, iris and lens commands, fixed
// read values, and the "getDN" poll, whose register the module version read
// at start-up chooses.
class HitachCompatSenseController : public AsciiRegisterModule<ISensorController> {
public:
    using AsciiRegisterModule<ISensorController>::getBrightness;
    using AsciiRegisterModule<ISensorController>::getSaturation;
    using AsciiRegisterModule<ISensorController>::setSaturation;
    using AsciiRegisterModule<ISensorController>::getNightColor;
    using AsciiRegisterModule<ISensorController>::setNightColor;
    using AsciiRegisterModule<ISensorController>::getCameraMode;
    using AsciiRegisterModule<ISensorController>::setCameraMode;
    using AsciiRegisterModule<ISensorController>::getMaxGain;
    using AsciiRegisterModule<ISensorController>::setMaxGain;
    using AsciiRegisterModule<ISensorController>::getDNSensitivity;
    using AsciiRegisterModule<ISensorController>::setDNSensitivity;
    using AsciiRegisterModule<ISensorController>::getFixShutter;
    using AsciiRegisterModule<ISensorController>::getMirror;
    using AsciiRegisterModule<ISensorController>::getFocusDistance;
    using AsciiRegisterModule<ISensorController>::setFocusDistance;
    using AsciiRegisterModule<ISensorController>::getHoriSharpness;
    using AsciiRegisterModule<ISensorController>::setHoriSharpness;
    HitachCompatSenseController();
    ~HitachCompatSenseController() noexcept(false) override;

    int UpdateParameters(std::string& p_strText) override;
    int getDNbody() override;

    int getVerticalSharpness(int& p_nValue);
    int setVerticalSharpness(int p_nValue);
    int getAutoIris(int& p_nValue);
    int setAutoIris(int p_nValue);
    int getIrisVoltage(int& p_nValue);
    int setIrisVoltage(int p_nValue);
    int getWBMode(int& p_nValue);
    int setAdjustLens(int p_nValue);
    int FocusUp(int p_nValue);
    int FocusDown(int p_nValue);

protected:
    int applyParameter(int p_nId, int p_nValue) override;
    int beforePoll() override;

    int m_nSensorVersion;

protected:
    const std::vector<KeptGate>& keptGates() const override { return cameraModeGates(); }
};

#endif
