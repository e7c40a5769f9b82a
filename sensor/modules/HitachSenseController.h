#ifndef SENSOR_MODULES_HITACHSENSECONTROLLER_H
#define SENSOR_MODULES_HITACHSENSECONTROLLER_H

#include <atomic>

#include "sensor/modules/AsciiRegisterModule.h"

// Controller of the Hitachi camera module (module id 7): the Hitachi
// register set with fixed read values, the "threadBody" thread that
// re-applies the camera mode, the video system kept in registers 1701 and
// FCC0, and the completion notice of third-generation modules.
class HitachSenseController : public AsciiRegisterModule<ISensorController> {
public:
    using AsciiRegisterModule<ISensorController>::setSaturation;
    using AsciiRegisterModule<ISensorController>::setNightColor;
    using AsciiRegisterModule<ISensorController>::setMaxGain;
    using AsciiRegisterModule<ISensorController>::setWDR;
    using AsciiRegisterModule<ISensorController>::setDNSensitivity;
    using AsciiRegisterModule<ISensorController>::setBackLight;
    using AsciiRegisterModule<ISensorController>::setFocusDistance;
    using AsciiRegisterModule<ISensorController>::setPicMode;
    using AsciiRegisterModule<ISensorController>::setHoriSharpness;
    using AsciiRegisterModule<ISensorController>::getBrightness;
    using AsciiRegisterModule<ISensorController>::getSharpness;
    using AsciiRegisterModule<ISensorController>::getSaturation;
    using AsciiRegisterModule<ISensorController>::getNightColor;
    using AsciiRegisterModule<ISensorController>::getCameraMode;
    using AsciiRegisterModule<ISensorController>::getMaxGain;
    using AsciiRegisterModule<ISensorController>::getWDR;
    using AsciiRegisterModule<ISensorController>::getDNSensitivity;
    using AsciiRegisterModule<ISensorController>::getFixShutter;
    using AsciiRegisterModule<ISensorController>::getBackLight;
    using AsciiRegisterModule<ISensorController>::getMirror;
    using AsciiRegisterModule<ISensorController>::getFocusDistance;
    using AsciiRegisterModule<ISensorController>::getPicMode;
    using AsciiRegisterModule<ISensorController>::getHoriSharpness;
    using AsciiRegisterModule<ISensorController>::getFixShutterValue;
    HitachSenseController();
    ~HitachSenseController() noexcept(false) override;

    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;

    // One pass of the "threadBody" thread; always 0. It takes the pair lock
    // for the mode's read and send, and holds no other lock then.
    int threadBody();
    void stopThreads();

    // Also keeps the mode for "threadBody".
    int setCameraMode(int p_nValue);

protected:
    int applyParameter(int p_nId, int p_nValue) override;
    int readDetail(const ModuleParameterParser& p_objDetail) override;
    int beforePoll() override;
    // Called by "threadBody" between its read of the mode and the mode's
    // send, with the pair lock held (a hook for tests; does nothing).
    virtual void cameraModeRead(int p_nMode);

    int m_nThirdGeneration;
    SafePointer<GThread> m_pCameraModeThread;
    std::atomic<int> m_nCameraMode;

protected:
    const std::vector<KeptGate>& keptGates() const override { return cameraModeGates(); }
};

#endif
