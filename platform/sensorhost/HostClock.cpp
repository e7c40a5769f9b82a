#include "platform/sensorhost/HostClock.h"

#include <ctime>
#include <mutex>
#include <sys/time.h>

#include "technic/DVDeviceTime.h"

namespace {

struct ClockState {
    std::mutex lock;
    bool secondsSet = false;
    double seconds = 0.0;
    bool dateSet = false;
    DVSystemTime date = DVSystemTime();
};

ClockState& state()
{
    static ClockState clock;
    return clock;
}

}  // namespace

void HostClock::setSeconds(double p_dSeconds)
{
    ClockState& clock = state();
    std::lock_guard<std::mutex> guard(clock.lock);
    clock.secondsSet = true;
    clock.seconds = p_dSeconds;
}

void HostClock::advanceSeconds(double p_dSeconds)
{
    const double now = seconds();
    setSeconds(now + p_dSeconds);
}

void HostClock::setTimeOfDay(int p_nHour, int p_nMinute)
{
    DVSystemTime time = DVSystemTime();
    time.wYear = 2024;
    time.wMonth = 3;
    time.wDayOfWeek = 5;
    time.wDay = 1;
    time.wHour = static_cast<std::uint16_t>(p_nHour);
    time.wMinute = static_cast<std::uint16_t>(p_nMinute);
    setDateTime(time);
}

void HostClock::setDateTime(const DVSystemTime& p_objTime)
{
    ClockState& clock = state();
    std::lock_guard<std::mutex> guard(clock.lock);
    clock.dateSet = true;
    clock.date = p_objTime;
}

void HostClock::release()
{
    ClockState& clock = state();
    std::lock_guard<std::mutex> guard(clock.lock);
    clock.secondsSet = false;
    clock.dateSet = false;
}

double HostClock::seconds()
{
    ClockState& clock = state();
    {
        std::lock_guard<std::mutex> guard(clock.lock);
        if (clock.secondsSet) {
            return clock.seconds;
        }
    }
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

DVSystemTime HostClock::dateTime()
{
    ClockState& clock = state();
    {
        std::lock_guard<std::mutex> guard(clock.lock);
        if (clock.dateSet) {
            return clock.date;
        }
    }
    struct timeval now;
    ::gettimeofday(&now, nullptr);
    struct tm local;
    const time_t secondsNow = now.tv_sec;
    ::localtime_r(&secondsNow, &local);
    DVSystemTime time = DVSystemTime();
    time.wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
    time.wMonth = static_cast<std::uint16_t>(local.tm_mon + 1);
    time.wDayOfWeek = static_cast<std::uint16_t>(local.tm_wday);
    time.wDay = static_cast<std::uint16_t>(local.tm_mday);
    time.wHour = static_cast<std::uint16_t>(local.tm_hour);
    time.wMinute = static_cast<std::uint16_t>(local.tm_min);
    time.wSecond = static_cast<std::uint16_t>(local.tm_sec);
    time.wMilliseconds = static_cast<std::uint16_t>(now.tv_usec / 1000);
    return time;
}

// The host process's bodies of the two DVDeviceTime calls that sensorctl uses.
double DVDeviceTime::getSeconds()
{
    return HostClock::seconds();
}

void DVDeviceTime::getCurrentTime(DVSystemTime& p_objTime)
{
    p_objTime = HostClock::dateTime();
}
