#ifndef SENSOR_MODULES_NOSENSORUICONTROLLER_H
#define SENSOR_MODULES_NOSENSORUICONTROLLER_H

#include "sensor/core/ISensorController.h"
#include "sensor/modules/StoppableWait.h"

// Controller of modules without a parameter interface (module id 17): it
// opens the RS485 link, polls the module's day/night state in its "getDN"
// thread, and answers every parameter slot with success without sending.
class NoSensorUIController : public ISensorController {
public:
    NoSensorUIController();
    ~NoSensorUIController() noexcept(false) override;

    int getMirrorValue(int& p_nValue) override;
    int getParameterFromSensor(int p_nId, int& p_nValue) override;
    int setParameterToSensor(int p_nId, int p_nValue) override;
    int setSensorVideoSystem(int p_nVideoSystem, const VideoResolution& p_objResolution) override;
    int NotifySensorInitComplate() override;
    int setParameterValue(const char* p_pData, int p_nLength) override;
    int initController(int p_nVideoSystem, const ModuleConfigure& p_objModule) override;
    int initFactorySetting() override;

    // One poll cycle of the "getDN" thread.
    int getDNbody();
    void stopGetDNThread();

protected:
    SafePointer<GThread> m_pGetDNThread;
    DVMutex m_commMutex;

private:
    void drain();

    StoppableWait m_objWait;
};

#endif
