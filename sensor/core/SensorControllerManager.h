#ifndef SENSOR_CORE_SENSORCONTROLLERMANAGER_H
#define SENSOR_CORE_SENSORCONTROLLERMANAGER_H

#include "sensor/host/IGPIO.h"
#include "sensor/host/IUARTController.h"
#include "sensor/host/ModuleConfigure.h"
#include "records/VideoResolution.h"
#include "sensor/core/ISensorController.h"
#include "technic/SafePointer.h"

// What the host uses to bring the imaging module up: it hands over the
// serial port and the GPIO, then init creates and initialises the
// controller of the configured module.
class SensorControllerManager {
public:
    SensorControllerManager();
    ~SensorControllerManager() noexcept(false);

    void setUARTController(const SafePointer<IUARTController>& p_pUART);
    void setGPIO(const SafePointer<IGPIO>& p_pGPIO);
    void init(int p_nVideoSystem, const VideoResolution& p_objResolution, const ModuleConfigure& p_objModule);
    SafePointer<ISensorController> getSensorController();
    int updateSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution);
    int getMirrorValue(int& p_nValue);
    int getStillImageValue(int& p_nValue);

private:
    SensorControllerManager(const SensorControllerManager&) = delete;
    SensorControllerManager& operator=(const SensorControllerManager&) = delete;

    SafePointer<IUARTController> m_pUARTController;
    SafePointer<IGPIO> m_pGPIO;
    SafePointer<ISensorController> m_pSensorController;
};

#endif
