#ifndef PLATFORM_SENSORHOST_HOSTCLOCK_H
#define PLATFORM_SENSORHOST_HOSTCLOCK_H

#include "technic/DVSystemTime.h"

// The host's device clock behind DVDeviceTime::getSeconds and
// DVDeviceTime::getCurrentTime(DVSystemTime&). Unset, they follow the
// monotonic clock and the local time; a set value stays until it is changed
// or the clock is released again.
class HostClock {
public:
    static void setSeconds(double p_dSeconds);
    static void advanceSeconds(double p_dSeconds);
    // Fixes the calendar time at hour:minute of 2024-03-01.
    static void setTimeOfDay(int p_nHour, int p_nMinute);
    static void setDateTime(const DVSystemTime& p_objTime);
    // Back to the real clocks.
    static void release();

    static double seconds();
    static DVSystemTime dateTime();
};

#endif
