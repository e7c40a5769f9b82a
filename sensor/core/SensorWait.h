#ifndef SENSOR_CORE_SENSORWAIT_H
#define SENSOR_CORE_SENSORWAIT_H

#include "technic/DrovelTime.h"

// The one place where the controller core waits. By default a wait is
// DrovelTime::wait; tests put a function of their own in its place (to note
// the spans instead of sleeping) and take it out again with nullptr.
class SensorWait {
public:
    typedef void (*WaitFunction)(const DrovelTime& p_span);

    static void wait(const DrovelTime& p_span);
    static void setWaitFunction(WaitFunction p_function);
};

#endif
