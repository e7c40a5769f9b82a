#ifndef SENSOR_CORE_SENSECONTROLLERFACTORY_H
#define SENSOR_CORE_SENSECONTROLLERFACTORY_H

#include "sensor/core/ISensorController.h"
#include "technic/SafePointer.h"

// Creates the controller class of a module id from one table; an id without
// a class gets NullSenseController.
class SenseControllerFactory {
public:
    static SafePointer<ISensorController> create(int p_nModuleId);

private:
    SenseControllerFactory() = delete;
};

#endif
