#ifndef TECHNIC_COSTTIMER_H
#define TECHNIC_COSTTIMER_H

#include <cstdint>
#include <sys/time.h>

// Wall-clock stopwatch with microsecond resolution. getCostTime is meaningful
// only after start and stop; it is negative when the clock was set back.
class CostTimer {
public:
    CostTimer();
    void start();
    void stop();
    std::int64_t getCostTime() const;

private:
    struct timeval m_start;
    struct timeval m_stop;
};

#endif
