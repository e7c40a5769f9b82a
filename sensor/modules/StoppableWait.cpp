#include "sensor/modules/StoppableWait.h"

#include "sensor/core/SensorWait.h"

StoppableWait::StoppableWait()
    : m_bStop(false)
{
}

bool StoppableWait::wait(const DrovelTime& p_span)
{
    long seconds = p_span.m_sec;
    long microseconds = p_span.m_usec;
    while (!m_bStop.load()) {
        if (seconds > kSliceSeconds || (seconds == kSliceSeconds && microseconds > 0)) {
            SensorWait::wait(DrovelTime(kSliceSeconds, 0));
            seconds -= kSliceSeconds;
            continue;
        }
        if (seconds > 0 || microseconds > 0) {
            SensorWait::wait(DrovelTime(seconds, microseconds));
        }
        return !m_bStop.load();
    }
    return false;
}

void StoppableWait::requestStop()
{
    m_bStop = true;
}

void StoppableWait::clearStop()
{
    m_bStop = false;
}

bool StoppableWait::stopRequested() const
{
    return m_bStop.load();
}
