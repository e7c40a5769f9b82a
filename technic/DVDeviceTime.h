#ifndef TECHNIC_DVDEVICETIME_H
#define TECHNIC_DVDEVICETIME_H

#include "technic/DrovelTime.h"
#include "technic/DVSystemTime.h"

// The device clock: running time from the kernel's tick counter, 10000 s at the
// counter's origin. Only differences between two values mean anything.
class DVDeviceTime {
public:
    static DrovelTime getCurrentTime();
    // Clock ticks per second, or -1 (asked once; a failure prints "time error").
    static long getClockTicks();
    // The running time for a tick count at a tick rate: ticks / rate + 10000 s.
    static DrovelTime ticksToTime(long ticks, long ticksPerSecond);

    // Supplied by the process that loads sensorctl (its bodies are not part
    // of this library): a time in seconds of which only differences count,
    // and the local calendar date and time.
    static double getSeconds();
    static void getCurrentTime(DVSystemTime& p_objTime);
};

#endif
