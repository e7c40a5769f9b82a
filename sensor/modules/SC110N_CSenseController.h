#ifndef SENSOR_MODULES_SC110N_CSENSECONTROLLER_H
#define SENSOR_MODULES_SC110N_CSENSECONTROLLER_H

#include "sensor/modules/AsciiRegisterModule.h"
#include "sensor/modules/IKMZ368ZoomSensorController.h"

// Controller of the SC110N_C camera block (module id 23): the Hitachi
// register set over RS485 on the zoom-module base, fixed read values,
// noise reduction, privacy masks, the gain read, and the "getDN" poll of the
// module's day/night state.
class SC110N_CSenseController : public AsciiRegisterModule<IKMZ368ZoomSensorController> {
public:
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setSaturation;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setNightColor;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setCameraMode;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setMaxGain;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setWDR;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setDNSensitivity;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setBackLight;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setFocusDistance;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setPicMode;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::setHoriSharpness;
    using AsciiRegisterModule<IKMZ368ZoomSensorController>::getFixShutterValue;
    SC110N_CSenseController();
    ~SC110N_CSenseController() noexcept(false) override;

    int setParameterValue(const char* p_pFrame, int p_nLength) override;
    int getCurrentGain(int& p_nGain) override;

    int setNRMode(int p_nValue);
    int setManualNR(int p_nValue);

protected:
    int applyParameter(int p_nId, int p_nValue) override;
    int readParameter(int p_nId, int& p_nValue) override;
    int beforePoll() override;

protected:
    const std::vector<KeptGate>& keptGates() const override { return cameraModeGates(); }
};

#endif
