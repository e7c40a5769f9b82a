#ifndef SENSOR_CORE_NULLSENSECONTROLLER_H
#define SENSOR_CORE_NULLSENSECONTROLLER_H

#include "sensor/core/ISensorController.h"

// The controller of every module id without a class of its own: it drives
// nothing, so its init fails at the controller step.
class NullSenseController : public ISensorController {
public:
    NullSenseController();
    ~NullSenseController() noexcept(false) override;

    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int getMirrorValue(int& p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
};

#endif
