#ifndef TESTS_SENSOR_MODULES_FAMILYTHREADS_H
#define TESTS_SENSOR_MODULES_FAMILYTHREADS_H

#include <string>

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

// What a start does after the core's init answered p_nInit: the threads
// stopped, the manual scheme mode and the switch to p_nScheme, the threads
// stopped again (a switch may start the family's own). Empty, or what went
// wrong.
inline std::string onManualScheme(ISensorController& p_controller, int p_nInit, int p_nScheme)
{
    stopFamilyThreads(p_controller, true);
    if (p_nInit != 1) {
        return "init answered " + std::to_string(p_nInit);
    }
    p_controller.setParamMode(0);
    const int switched = p_controller.switchScheme(p_nScheme);
    stopFamilyThreads(p_controller, true);
    return switched == 1 ? std::string() : "the switch to the scheme answered " + std::to_string(switched);
}

#endif
