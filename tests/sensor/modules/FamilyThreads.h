#ifndef TESTS_SENSOR_MODULES_FAMILYTHREADS_H
#define TESTS_SENSOR_MODULES_FAMILYTHREADS_H

#include "sensor/core/ISensorController.h"
#include "sensor/modules/AsciiRegisterModule.h"
#include "sensor/modules/HitachSenseController.h"
#include "sensor/modules/IKMZ368ZoomSensorController.h"
#include "sensor/modules/IBaseIT1SenseController.h"
#include "sensor/modules/ITNSenseController.h"
#include "sensor/modules/NoSensorUIController.h"

// The core's threads of a module controller stopped, then the family's own;
// IT1's day/night switch thread only with p_bIT1SwitchThread (a test that
// watches it leaves it running).
inline void stopFamilyThreads(ISensorController& p_controller, bool p_bIT1SwitchThread)
{
    p_controller.stopControllerThreads();
    if (AsciiRegisterModule<ISensorController>* ascii = dynamic_cast<AsciiRegisterModule<ISensorController>*>(&p_controller)) {
        ascii->stopGetDNThread();
    }
    // The SC110N_C's ASCII module stands on the zoom base.
    if (AsciiRegisterModule<IKMZ368ZoomSensorController>* zoom =
            dynamic_cast<AsciiRegisterModule<IKMZ368ZoomSensorController>*>(&p_controller)) {
        zoom->stopGetDNThread();
    }
    if (HitachSenseController* hitachi = dynamic_cast<HitachSenseController*>(&p_controller)) {
        hitachi->stopThreads();
    }
    if (p_bIT1SwitchThread) {
        if (IBaseIT1SenseController* it1 = dynamic_cast<IBaseIT1SenseController*>(&p_controller)) {
            it1->stopSwitchThread();
        }
    }
    if (ITNSenseController* itn = dynamic_cast<ITNSenseController*>(&p_controller)) {
        itn->stopSwitchThread();
    }
    if (NoSensorUIController* noUI = dynamic_cast<NoSensorUIController*>(&p_controller)) {
        noUI->stopGetDNThread();
    }
}

#endif
